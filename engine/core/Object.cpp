/*
 * Ties each object's id to its lifetime and forwards destroy and persistence requests to the
 * current engine; they do nothing for null or without an engine.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace heft {

Object::Object() : id_(ObjectTable::Register(this)) {}
Object::~Object() { ObjectTable::Unregister(id_); }

void Object::Destroy(Object* object, float seconds) {
    if (!object || !Engine::current()) return;
    Engine::current()->QueueDestroy(object, seconds);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !Engine::current()) return;
    Engine::current()->DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || !Engine::current()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    // Persistence applies to the whole hierarchy, so a child or component passes its root; other
    // objects, such as assets, are ignored.
    if (go) Engine::current()->MakePersistent(go->transform()->root()->gameObject());
}

}  // namespace heft

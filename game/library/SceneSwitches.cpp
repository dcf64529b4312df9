/*
 * Switches objects on or off, detaches them or mirrors their children when something happens in
 * the scene: start-up, a trigger contact, a timer tick or a call from outside. Each class works
 * alone and shares no state with the others. Those with an object list test each reference before
 * using it, so an entry whose object is gone is passed over.
 */
#include "game/library/SceneSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void TurnOffOnCollision::Reflect(TypeBuilder<TurnOffOnCollision>& t) { t.Base<Behaviour>(); }
// Switches off the object that came in, not the one carrying this component, and reacts to trigger
// contacts.
void TurnOffOnCollision::OnTriggerEnter(Collider& other) { other.gameObject()->SetActive(false); }

void TurnOnRandom::Reflect(TypeBuilder<TurnOnRandom>& t) {
    t.Base<Behaviour>().Field("objects", &TurnOnRandom::objects);
}

// The first switch comes 0.98 s after Start, then one follows each second.
void TurnOnRandom::Start() { InvokeRepeating(&TurnOnRandom::Switch, 0.98f, 1.0f); }

void TurnOnRandom::Switch() {
    if (objects.empty()) return;  // nothing to switch
    // The list may have become shorter since the last switch, so the old index is checked before
    // use.
    if (currentOnObject_ < static_cast<int>(objects.size())) {
        if (GameObject* o = objects[static_cast<size_t>(currentOnObject_)].Get()) o->SetActive(false);
    }
    // The draw can land on the same index again; that object was just switched off and comes
    // straight back on.
    currentOnObject_ = Random::Range(0, static_cast<int>(objects.size()));
    if (GameObject* o = objects[static_cast<size_t>(currentOnObject_)].Get()) o->SetActive(true);
}

void UnParent::Reflect(TypeBuilder<UnParent>& t) {
    t.Base<Behaviour>().Field("OnStart", &UnParent::OnStart).Method("Activate", &UnParent::Activate);
}
// Without a parent the object sits at the top of the scene and no longer moves with, or goes away
// with, its old parent.
void UnParent::Activate() { transform()->SetParent(nullptr); }
void UnParent::Start() {
    if (OnStart) Activate();
}

void EnableGameObjectsOnStart::Reflect(TypeBuilder<EnableGameObjectsOnStart>& t) {
    t.Base<Behaviour>().Field("Objects", &EnableGameObjectsOnStart::Objects);
}
void EnableGameObjectsOnStart::Awake() {
    for (const Ref<GameObject>& r : Objects) {
        if (GameObject* o = r.Get()) o->SetActive(true);
    }
}

void FlipChildrenXPosition::Reflect(TypeBuilder<FlipChildrenXPosition>& t) {
    t.Base<Behaviour>().Field("RandomFlip", &FlipChildrenXPosition::RandomFlip);
}
void FlipChildrenXPosition::Start() {
    // An integer drawn from {-1, 0}: negative flips.
    const float factor = RandomFlip ? (Random::Range(-1, 1) < 0 ? -1.0f : 1.0f) : -1.0f;
    Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        Transform* c = self->GetChild(i);
        Vector3 p = c->localPosition();
        // Mirrors about this object's local x = 0: a child at 3 goes to -3. Only direct children
        // are visited, and their rotation and scale stay as they are.
        p.x *= factor;
        c->SetLocalPosition(p);
    }
}

void GameObjectSelector::Reflect(TypeBuilder<GameObjectSelector>& t) {
    t.Base<Behaviour>().Field("objects", &GameObjectSelector::objects).Method("Select", &GameObjectSelector::Select);
}
// Leaves at most one entry on, provided no object is listed twice. An index outside the list, such
// as -1, switches them all off.
void GameObjectSelector::Select(int index) {
    for (size_t i = 0; i < objects.size(); ++i) {
        if (GameObject* o = objects[i].Get()) o->SetActive(static_cast<int>(i) == index);
    }
}

void EventOnTrigger::Reflect(TypeBuilder<EventOnTrigger>& t) { t.Base<Behaviour>(); }
void CallAnActionOnTrigger::Reflect(TypeBuilder<CallAnActionOnTrigger>& t) { t.Base<Behaviour>(); }
void EventsContainer::Reflect(TypeBuilder<EventsContainer>& t) { t.Base<Behaviour>(); }

}  // namespace heft

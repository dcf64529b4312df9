#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace heft {

Scene::~Scene() {
    // Objects still here are freed without hooks (the engine delivered them already,
    // or is shutting down). Children first keeps parent pointers valid while freeing.
    roots_.clear();
    while (!objects_.empty()) objects_.pop_back();
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneIndex_ = objects_.size();
    if (!object->transform()->parent()) roots_.push_back(object.get());
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    size_t i = object->sceneIndex_;
    if (i >= objects_.size() || objects_[i].get() != object) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(objects_[i]);
    // Keep creation order: shift the tail (destroys are rare compared to frames).
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
    for (size_t k = i; k < objects_.size(); ++k) objects_[k]->sceneIndex_ = k;
    RemoveRoot(object);
    owned->scene_ = nullptr;
    return owned;
}

void Scene::AddRoot(GameObject* object, int index) {
    // Room for 64 more roots ahead: objects moved to the root in play (the player fired
    // from a cannon, a knocked-out enemy) take no heap.
    if (roots_.capacity() < roots_.size() + 64) roots_.reserve(roots_.size() * 2 + 64);
    if (index < 0 || index > static_cast<int>(roots_.size())) roots_.push_back(object);
    else roots_.insert(roots_.begin() + index, object);
}

void Scene::RemoveRoot(GameObject* object) {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    if (it != roots_.end()) roots_.erase(it);
}

}  // namespace heft

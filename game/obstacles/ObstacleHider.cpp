#include "game/obstacles/ObstacleHider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/obstacles/Hideable.h"

namespace heft {

SessionStatic<Ref<ObstacleHider>> ObstacleHider::instance;

void ObstacleHider::Reflect(TypeBuilder<ObstacleHider>& t) {
    t.Base<Behaviour>()
        .Field("cam", &ObstacleHider::cam)
        .Field("radius", &ObstacleHider::radius)
        .Field("player", &ObstacleHider::player)
        .Field("mask", &ObstacleHider::mask)
        .Field("hideables", &ObstacleHider::hideables);
}

void ObstacleHider::Awake() {
    instance = this;
    // Room for a crowded view at load: the cast and the two lists swapped each frame then
    // grow only past it.
    hits_.reserve(kRoom);
    kept_.reserve(kRoom);
    hideables.reserve(std::max(kRoom, hideables.size()));
}

void ObstacleHider::OnDestroy() {
    if (instance == this) instance = nullptr;
}

namespace {
bool Holds(const std::vector<Ref<Hideable>>& list, const Hideable* h) {
    return std::any_of(list.begin(), list.end(), [h](const Ref<Hideable>& r) { return r.Get() == h; });
}
}  // namespace

void ObstacleHider::Update() {
    Camera* c = cam.Get();
    Transform* p = player.Get();
    kept_.clear();
    if (c && p && !Hideable::AnyExists()) {
        // Nothing the cast could find: keep the sync it would have made, so the physics world
        // sees moved transforms at the same moments as before.
        Physics::SyncTransforms();
    } else if (c && p) {
        Vector3 from = c->transform()->position();
        Vector3 to = p->position();
        Physics::SphereCastNonAlloc(from, radius, to - from, hits_, Reach, mask);
        for (const RaycastHit& hit : hits_) {
            if (!hit.collider) continue;
            Hideable* h = hit.collider->GetComponent<Hideable>();
            if (!h || Holds(kept_, h)) continue;
            if (h->transform()->position().z - to.z < AheadLimit) kept_.push_back(h);
        }
    }
    for (const Ref<Hideable>& r : kept_)
        if (Hideable* h = r.Get(); h && !Holds(hideables, h)) h->Hide();
    for (const Ref<Hideable>& r : hideables)
        if (Hideable* h = r.Get(); h && !Holds(kept_, h)) h->UnHide();
    hideables.swap(kept_);
}

}  // namespace heft

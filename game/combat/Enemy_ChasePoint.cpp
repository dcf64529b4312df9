/*
 * Works out where a chaser should stand near the player, using the scene's registered pointer and
 * its child, or plain vector math when either is absent. The pointer is moved again for each call,
 * so its pose holds only the latest answer.
 */
#include "game/combat/Enemy_ChasePoint.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

SessionStatic<Ref<Enemy_ChasePoint>> Enemy_ChasePoint::instance;

void Enemy_ChasePoint::Reflect(TypeBuilder<Enemy_ChasePoint>& t) {
    t.Base<Behaviour>().Field("ChildPoint", &Enemy_ChasePoint::ChildPoint);
}

void Enemy_ChasePoint::Awake() { instance = Ref<Enemy_ChasePoint>(this); }

void Enemy_ChasePoint::OnDestroy() {
    // Clears the reference only if it is still this object, so a pointer that woke later stays
    // registered.
    if (instance.Get() == this) instance = Ref<Enemy_ChasePoint>();
}

Vector3 Enemy_ChasePoint::ChaseTarget(Vector3 player, Vector3 chaser, float distance) {
    Enemy_ChasePoint* p = instance.Get();
    Transform* child = p ? p->ChildPoint.Get() : nullptr;
    if (!child) {
        Vector3 toward = chaser - player;
        // Points this close give no usable direction to normalize.
        if (toward.magnitude() < 1e-5f) return player;
        return player + toward.normalized() * distance;
    }
    Transform* t = p->transform();
    t->SetPosition(player);
    if ((chaser - player).magnitude() > 1e-5f) t->LookAt(chaser);
    child->SetLocalPosition(Vector3(0, 0, distance));
    return child->position();
}

}  // namespace heft

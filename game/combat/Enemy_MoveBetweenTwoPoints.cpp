#include "game/combat/Enemy_MoveBetweenTwoPoints.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void Enemy_MoveBetweenTwoPoints::Reflect(TypeBuilder<Enemy_MoveBetweenTwoPoints>& t) {
    t.Base<Behaviour>()
        .Field("From", &Enemy_MoveBetweenTwoPoints::From)
        .Field("To", &Enemy_MoveBetweenTwoPoints::To)
        .Field("MovementTransform", &Enemy_MoveBetweenTwoPoints::MovementTransform)
        .Field("MovementLerp", &Enemy_MoveBetweenTwoPoints::MovementLerp)
        .Method("StartMoving", &Enemy_MoveBetweenTwoPoints::StartMoving);
}

void Enemy_MoveBetweenTwoPoints::Start() { StartMoving(); }

void Enemy_MoveBetweenTwoPoints::StartMoving() {
    Transform* moved = MovementTransform.Get();
    Transform* end = goTo ? To.Get() : From.Get();
    if (!moved || !end) {
        Debug::LogError("Enemy_MoveBetweenTwoPoints on '" + gameObject()->name() + "': no MovementTransform, From or To");
        activated = false;
        return;
    }
    const Vector3 endPoint = end->position();
    MovementLerp.Start(moved->position(), endPoint, [self = Ref<Enemy_MoveBetweenTwoPoints>(this)] {
        if (Enemy_MoveBetweenTwoPoints* p = self.Get()) p->StartMoving();
    });
    activated = true;
    moved->LookAt(endPoint);
    goTo = !goTo;
}

void Enemy_MoveBetweenTwoPoints::Update() {
    if (!activated) return;
    Transform* moved = MovementTransform.Get();
    if (!moved) return;
    // Reading the lerp at the end of a leg starts the next one inside the read, and the
    // value then belongs to the new leg's end: stand at the finished leg's end instead.
    const Vector3 legEnd = MovementLerp.To;
    const bool legBefore = goTo;
    Vector3 v = MovementLerp.GetValue();
    if (goTo != legBefore) v = legEnd;
    moved->SetPosition(v);
}

}  // namespace heft

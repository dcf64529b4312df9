#include "engine/physics/CharacterController.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace heft {

namespace {
constexpr int kSlideIterations = 4;

struct MoveResult {
    Vector3 center;
    int flags = CollisionFlags::None;
    bool grounded = false;
    bool steepGround = false;
};
}  // namespace

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(Vector3 scale) const {
    float across = std::max(std::fabs(scale.x), std::fabs(scale.z));
    float r = std::max(radius_ * across, 0.001f);
    float cylinder = std::max(height_ * std::fabs(scale.y) - 2.0f * r, 0.0f);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

void CharacterController::SetDetectCollisions(bool d) {
    if (detectCollisions_ == d) return;
    detectCollisions_ = d;
    ShapeChanged();
}

bool CharacterController::SimpleMove(Vector3 speed) {
    Vector3 g = PhysicsWorld::current() ? PhysicsWorld::current()->gravity() : Vector3{0, -9.81f, 0};
    float dt = Time::deltaTime();
    Move(Vector3{speed.x, 0.0f, speed.z} * dt + g * dt);
    return grounded_;
}

int CharacterController::Move(Vector3 motion) {
    Transform* t = transform();
    Vector3 scaledCenter = Vector3::Scale(center_, t->lossyScale());
    Vector3 start = t->position() + scaledCenter;
    PhysicsWorld* w = registeredWorld();
    if (motion.magnitude() < minMoveDistance_) return flags_;
    if (!w || !detectCollisions_ || !isActiveAndEnabled()) {
        t->SetPosition(t->position() + motion);
        velocity_ = Time::deltaTime() > 0.0f ? motion / Time::deltaTime() : Vector3{};
        flags_ = CollisionFlags::None;
        grounded_ = false;
        return flags_;
    }
    w->Sync();
    Vector3 up = Vector3::up();
    const float skin = skinWidth_;
    const float cosLimit = std::cos(slopeLimit_ * Mathf::Deg2Rad);
    auto walkable = [&](Vector3 n) { return Vector3::Dot(n, up) >= cosLimit - 1e-4f; };
    auto bodyRadius = [&]() {
        return std::max(radius_ * std::max(std::fabs(t->lossyScale().x), std::fabs(t->lossyScale().z)), 0.001f);
    };
    auto halfHeight = [&]() {
        return std::max(height_ * std::fabs(t->lossyScale().y) * 0.5f, bodyRadius());
    };

    Vector3 from = w->RecoverController(this, start);

    // Collide and slide: walls and steep slopes stop the motion across them, walkable
    // surfaces take it along their plane.
    // Contacts above the feet plus the step offset are walls, however their normal leans:
    // the rounded capsule would otherwise ride up over any edge.
    const float climbTop = from.y - halfHeight() + std::max(motion.y, 0.0f) + stepOffset_ + skin;
    auto slide = [&](Vector3 pos, Vector3 delta, int& flags, bool horizontal) {
        Vector3 original = delta;
        for (int i = 0; i < kSlideIterations; ++i) {
            float len = delta.magnitude();
            if (len < 1e-5f) break;
            Vector3 dir = delta / len;
            PhysicsWorld::SweepHit hit;
            if (!w->SweepController(this, pos, pos + delta, hit)) {
                pos += delta;
                break;
            }
            float travel = std::max(0.0f, hit.fraction * len - skin);
            pos += dir * travel;
            w->NoteControllerHit(this, hit.collider, hit.point, hit.normal);
            Vector3 n = hit.normal;
            if (n.y > 0.7f) flags |= CollisionFlags::Below;
            else if (n.y < -0.7f) flags |= CollisionFlags::Above;
            else flags |= CollisionFlags::Sides;
            if (horizontal && (!walkable(n) || hit.point.y > climbTop)) {
                Vector3 flat{n.x, 0.0f, n.z};
                if (flat.sqrMagnitude() > 1e-8f) n = flat.normalized();
            }
            Vector3 left = dir * (len - travel);
            delta = left - n * Vector3::Dot(left, n);
            if (Vector3::Dot(delta, original) <= 0.0f) break;
        }
        return pos;
    };

    auto attempt = [&](float stepOffset) {
        MoveResult r;
        Vector3 pos = from;
        Vector3 horizontal{motion.x, 0.0f, motion.z};
        float rise = std::max(motion.y, 0.0f);
        float fall = std::max(-motion.y, 0.0f);
        float step = horizontal.sqrMagnitude() > 1e-10f ? stepOffset : 0.0f;
        // Up: the wanted rise plus room for a step.
        float stepTaken = 0.0f;
        if (rise + step > 0.0f) {
            PhysicsWorld::SweepHit hit;
            float want = rise + step;
            float moved = want;
            if (w->SweepController(this, pos, pos + up * want, hit)) {
                moved = std::max(0.0f, hit.fraction * want - skin);
                if (moved < rise) r.flags |= CollisionFlags::Above;
            }
            pos += up * moved;
            stepTaken = std::max(0.0f, moved - rise);
        }
        pos = slide(pos, horizontal, r.flags, true);
        // Down: the wanted fall plus the step back, probing a little further for ground.
        float down = fall + stepTaken;
        float probe = 2.0f * skin;
        PhysicsWorld::SweepHit hit;
        if (w->SweepController(this, pos, pos - up * (down + probe), hit)) {
            float d = hit.fraction * (down + probe);
            pos -= up * std::min(down, std::max(0.0f, d - skin));
            w->NoteControllerHit(this, hit.collider, hit.point, hit.normal);
            // Ground higher than a step is no ground to land on from a step.
            bool ok = hit.point.y <= climbTop + 1e-3f && walkable(hit.normal);
            if (!ok && hit.point.y <= climbTop + 1e-3f) {
                // Resting on an edge gives a slanted normal: look at what lies beneath.
                Vector3 n;
                Vector3 foot = pos - up * (halfHeight() - bodyRadius());
                ok = w->ControllerGroundRay(this, foot, bodyRadius() + stepOffset_ + probe + skin, n) && walkable(n);
            }
            if (!ok) {
                // Touching an edge while walkable ground lies right under the capsule.
                Vector3 n;
                Vector3 foot = pos - up * (halfHeight() - bodyRadius());
                ok = w->ControllerGroundRay(this, foot, bodyRadius() + probe + skin, n) && walkable(n);
            }
            if (ok) {
                r.grounded = true;
                r.flags |= CollisionFlags::Below;
            } else {
                r.steepGround = true;
                r.flags |= CollisionFlags::Sides;
                // Steep ground lets us slide down along it, never up.
                float remaining = down - std::min(down, std::max(0.0f, d - skin));
                if (remaining > 0.0f) pos = slide(pos, up * -remaining, r.flags, false);
            }
        } else {
            pos -= up * down;
        }
        r.center = pos;
        return r;
    };

    MoveResult result = attempt(stepOffset_);
    bool stepped = stepOffset_ > 0.0f && (motion.x != 0.0f || motion.z != 0.0f);
    if (stepped && (result.center.y > from.y + 1e-4f || result.steepGround)) {
        // A step must earn its height: one that lands on ground too steep to stand on (a
        // steep slope climbed in small steps) or that gets no further than walking
        // (perched on the edge of a step that is too high) is not taken.
        MoveResult flat = attempt(0.0f);
        auto progress = [&](const MoveResult& r) {
            Vector3 d = r.center - from;
            return std::sqrt(d.x * d.x + d.z * d.z);
        };
        if (result.steepGround || progress(flat) >= progress(result) - 1e-4f) result = flat;
    }

    t->SetPosition(result.center - scaledCenter);
    w->SettleController(this, result.center);
    float dt = Time::deltaTime();
    velocity_ = dt > 0.0f ? (result.center - start) / dt : Vector3{};
    flags_ = result.flags;
    grounded_ = result.grounded;
    return flags_;
}

}  // namespace heft

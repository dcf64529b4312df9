/*
 * Connects a game object to an agent in the Detour crowd. OnEnable registers it with the
 * navigation system, and crowdIndex_ is its slot in the crowd, negative while it is not on a mesh.
 * Destination requests and state queries go through that slot, so each checks it first and has a
 * fallback value. hasPath_ and destination_ record the last request on this side.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCrowd.h>

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

namespace {
// Reach per axis of the mesh search in SetDestination and Warp, larger vertically so that a point
// well above or below the surface can still find it.
const Vector3 kTargetExtents{2.0f, 4.0f, 2.0f};
Vector3 V(const float* a) { return {a[0], a[1], a[2]}; }
}  // namespace

// The strings are the names these members are registered under, so renaming one changes what is
// looked up. The private crowd state is not registered.
void NavMeshAgent::Reflect(TypeBuilder<NavMeshAgent>& t) {
    t.Base<Behaviour>()
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

void NavMeshAgent::OnEnable() {
    if (!system_) system_ = NavigationSystem::Find();
    if (system_) system_->AddAgent(this);
}

// system_ is kept, so enabling again uses the same system without a new lookup.
void NavMeshAgent::OnDisable() {
    if (system_) system_->RemoveAgent(this);
}

// Snaps the target to the mesh before asking the crowd to go there. destination() therefore
// returns the snapped point, not the one passed in. A failed call leaves the earlier destination
// and path flag alone.
bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!system_ || crowdIndex_ < 0) {
        Debug::LogWarning(Str("NavMeshAgent on '", gameObject()->name(),
                              "': SetDestination needs an active agent placed on a navigation mesh"));
        return false;
    }
    Vector3 onMesh;
    unsigned int ref = 0;
    if (!system_->Nearest(target, kTargetExtents, onMesh, &ref)) return false;
    float pos[3] = {onMesh.x, onMesh.y, onMesh.z};
    if (!system_->crowd()->requestMoveTarget(crowdIndex_, ref, pos)) return false;
    destination_ = onMesh;
    hasPath_ = true;
    if (isStopped) stoppedApplied_ = false;  // the move request replaced the stop
    return true;
}

// destination_ stays, which is why remainingDistance can still measure to it afterwards.
void NavMeshAgent::ResetPath() {
    if (system_ && crowdIndex_ >= 0) system_->crowd()->resetMoveTarget(crowdIndex_);
    hasPath_ = false;
}

// The mesh point is looked up before anything changes, so a failed search leaves the agent where
// it was. The old crowd slot is then given up and the transform moved before PlaceAgent runs; the
// final check tells whether the agent has a slot again.
bool NavMeshAgent::Warp(Vector3 position) {
    if (!system_) return false;
    Vector3 onMesh;
    if (!system_->Nearest(position, kTargetExtents, onMesh)) return false;
    if (crowdIndex_ >= 0) system_->crowd()->removeAgent(crowdIndex_);
    crowdIndex_ = -1;
    hasPath_ = false;
    transform()->SetPosition(onMesh + Vector3{0, baseOffset, 0});
    system_->PlaceAgent(this);
    return crowdIndex_ >= 0;
}

// True while the crowd has accepted a target but is still working out the route; the three states
// are the request, its place in the queue and the search itself.
bool NavMeshAgent::pathPending() const {
    if (!system_ || crowdIndex_ < 0) return false;
    const auto s = system_->crowd()->getAgent(crowdIndex_)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavMeshAgent::remainingDistance() const {
    if (!system_ || crowdIndex_ < 0) return std::numeric_limits<float>::infinity();
    const dtCrowdAgent* a = system_->crowd()->getAgent(crowdIndex_);
    const Vector3 pos = V(a->npos);
    // Without a usable route the straight distance has to do. When there is no path, a
    // destination_ of zero counts as none set and gives 0.
    if (!hasPath_ || a->targetState != DT_CROWDAGENT_TARGET_VALID) return hasPath_ || destination_ != Vector3::zero()
                                                                              ? Vector3::Distance(pos, destination_)
                                                                              : 0.0f;
    if (a->ncorners == 0) return Vector3::Distance(pos, V(a->targetPos));
    float d = 0.0f;
    Vector3 prev = pos;
    for (int i = 0; i < a->ncorners; ++i) {
        const Vector3 c = V(&a->cornerVerts[i * 3]);
        d += Vector3::Distance(prev, c);
        prev = c;
    }
    // The crowd holds only the next few corners. If the last one is not the end of the path, the
    // rest is taken as a straight line: legs of 3 and 4 plus 6 to the target give 13, which may be
    // less than the real route.
    if (!(a->cornerFlags[a->ncorners - 1] & DT_STRAIGHTPATH_END)) d += Vector3::Distance(prev, V(a->targetPos));
    return d;
}

Vector3 NavMeshAgent::velocity() const {
    if (!system_ || crowdIndex_ < 0) return {};
    return V(system_->crowd()->getAgent(crowdIndex_)->vel);
}

// Off the mesh this is the transform's own position; on it, the crowd's position as held there,
// without adding baseOffset.
Vector3 NavMeshAgent::nextPosition() const {
    if (!system_ || crowdIndex_ < 0) return transform()->position();
    return V(system_->crowd()->getAgent(crowdIndex_)->npos);
}

}  // namespace heft

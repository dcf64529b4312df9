/*
 * Answers point and path queries on the mesh of the current navigation system. No state is kept
 * here: each call looks the system up again and returns false when there is none. Path queries
 * first snap both ends to the mesh, then find a chain of polygons, then reduce it to corner
 * points.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMeshQuery.h>

#include "engine/nav/NavigationSystem.h"

namespace heft {

bool NavMesh::isBuilt() {
    NavigationSystem* s = NavigationSystem::Find();
    return s && s->built();
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) {
    hit = {};
    NavigationSystem* s = NavigationSystem::Find();
    Vector3 p;
    if (!s || maxDistance <= 0.0f || !s->Nearest(source, {maxDistance, maxDistance, maxDistance}, p)) return false;
    // The search reaches maxDistance on each axis, so its corners lie farther out: with 2, an
    // offset of (2, 0, 2) is 2.83 away and is rejected here.
    const float d = Vector3::Distance(source, p);
    if (d > maxDistance) return false;
    hit.position = p;
    hit.distance = d;
    hit.hit = true;
    return true;
}

// corners is emptied first. For a target that cannot be reached it still receives the partial
// route, though the result is false.
bool NavMesh::CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
    corners.clear();
    NavigationSystem* s = NavigationSystem::Find();
    if (!s || !s->built()) return false;
    const Vector3 ext{2.0f, 4.0f, 2.0f};
    Vector3 a, b;
    unsigned int ra = 0, rb = 0;
    if (!s->Nearest(from, ext, a, &ra) || !s->Nearest(to, ext, b, &rb)) return false;
    constexpr int kMax = 256;
    dtPolyRef path[kMax];
    int n = 0;
    dtQueryFilter filter;
    const float pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
    // Detour reports success for a partial path too, so a good status does not prove that the end
    // was reached.
    if (dtStatusFailed(s->query()->findPath(ra, rb, pa, pb, &filter, path, &n, kMax)) || n == 0) return false;
    float straight[kMax * 3];
    int count = 0;
    if (dtStatusFailed(s->query()->findStraightPath(pa, pb, path, n, straight, nullptr, nullptr, &count, kMax)))
        return false;
    for (int i = 0; i < count; ++i) corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    // A partial path ends short of the target.
    return count > 0 && Vector3::Distance(corners.back(), b) < 0.01f;
}

}  // namespace heft

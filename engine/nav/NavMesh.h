#pragma once
// Queries on the current navigation mesh.
#include <vector>

#include "engine/math/Vector3.h"

namespace heft {

struct NavMeshHit {
    Vector3 position{};
    float distance = 0.0f;
    bool hit = false;
};

class NavMesh {
public:
    static bool isBuilt();
    // The nearest mesh point within maxDistance of source.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance);
    // Corner points of the shortest path from one point to another; false when none.
    static bool CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners);
};

}  // namespace heft

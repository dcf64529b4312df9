#pragma once
// A designer-set ray probe: its length and the layers it sees.
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace heft {

template <class T>
class TypeBuilder;
struct Ray;

struct Raycaster {
    static void Reflect(TypeBuilder<Raycaster>& t);

    int layerMask = Physics::DefaultRaycastLayers;
    float distance = 1.0f;

    // True on a hit, which is written to `hit`.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit) const;
    bool Raycast(const Ray& ray, RaycastHit& hit) const;
    // From the main camera through the pointer; false without a main camera.
    bool Raycast(RaycastHit& hit) const;

    // The same with a callback run on a hit. The pointer form runs it on a miss as well.
    template <class F>
    bool Raycast(Vector3 origin, Vector3 direction, F&& onHit) const {
        RaycastHit hit;
        const bool got = Raycast(origin, direction, hit);
        if (got) onHit(hit);
        return got;
    }
    template <class F>
    bool Raycast(const Ray& ray, F&& onHit) const {
        RaycastHit hit;
        const bool got = Raycast(ray, hit);
        if (got) onHit(hit);
        return got;
    }
    template <class F>
    bool RaycastFromPointer(F&& onHit) const {
        RaycastHit hit;
        const bool got = Raycast(hit);
        onHit(hit);
        return got;
    }
};

}  // namespace heft

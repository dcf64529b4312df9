#pragma once
// Moves its object round a circle in the x-z plane and faces along the path; showcase
// scenes use it to keep trails and lights in motion.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;

class Orbiter : public Behaviour {
public:
    static void Reflect(TypeBuilder<Orbiter>& t);
    Vector3 center;
    float radius = 2.0f;
    float degreesPerSecond = 90.0f;
    float phase = 0.0f;        // degrees
    float bobHeight = 0.0f;    // up and down, metres
    float bobPerSecond = 1.0f; // cycles

    void Update() override;

private:
    float time_ = 0;
};

}  // namespace heft

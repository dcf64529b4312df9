#pragma once
// The wheel's charge bar: a row of segments that light up in order as the charge grows,
// and all turn to the active look once the wheel is charged.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Renderer;
class Material;

class HamsterWheel_Filler final : public Behaviour {
public:
    static void Reflect(TypeBuilder<HamsterWheel_Filler>& t);

    std::vector<Ref<Renderer>> fillers;  // in order along the bar
    Material* fillMaterial = nullptr;
    Material* emptyMaterial = nullptr;
    Material* activeMaterial = nullptr;

    // The first floor(value x segments) segments filled, the rest empty.
    void Fill(float value);
    void Activate();

    void Start() override;
};

}  // namespace heft

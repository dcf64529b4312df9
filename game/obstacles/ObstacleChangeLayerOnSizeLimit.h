#pragma once
// Moves its object to one physics layer at or below a size and to another above it, from
// the first slider change on (the designer's layer stands until then). The layers'
// collision rules, such as letting a thin body through, are level data.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class ObstacleChangeLayerOnSizeLimit final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ObstacleChangeLayerOnSizeLimit>& t);

    float Limit = 0.0f;
    int belowLimitLayer = 0;
    int aboveLimitLayer = 0;

    void OnSliderChanged(float value);
    void Start() override;
};

}  // namespace heft

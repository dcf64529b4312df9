#pragma once
// The main size slider: a normal slider that also buzzes briefly when pressed and released.
#include "engine/ui/Slider.h"

namespace heft {

template <class T>
class TypeBuilder;

class Slider_Custom final : public Slider {
public:
    static void Reflect(TypeBuilder<Slider_Custom>& t);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
};

}  // namespace heft

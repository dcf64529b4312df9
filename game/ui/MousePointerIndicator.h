#pragma once
// A marker that follows the pointer (for capture footage and tutorials); with
// ClickEnabled its image blends towards ClickClickColor while the button is down and
// back to ClickNormalColor when it is released.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace heft {

template <class T>
class TypeBuilder;

class Image;
class RectTransform;

class MousePointerIndicator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<MousePointerIndicator>& t);

    Ref<RectTransform> myTransform;
    Ref<Image> image;
    bool ClickEnabled = true;
    Color ClickNormalColor = Color::white();
    Color ClickClickColor{0.8f, 0.8f, 0.8f, 1.0f};
    float ClickColorChangeSpeed = 10.0f;  // per second

    void Start() override;
    void Update() override;

private:
    Color ClickCurrentColor_ = Color::white();
    Color ClickTargetColor_ = Color::white();
};

}  // namespace heft

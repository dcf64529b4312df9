#pragma once
// The drag arrow: a two-point line from under the finger's start towards where it is
// now, at most maxScale pixels long on the screen, drawn 1 m in front of the camera.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class LineRenderer;
class Camera;

class TouchInput final : public Behaviour {
public:
    static void Reflect(TypeBuilder<TouchInput>& t);

    static constexpr float LineDepth = 1.0f;  // metres in front of the camera

    float maxScale = 100.0f;  // pixels
    Ref<LineRenderer> lineRenderer;

    Vector2 touchStartPos() const { return touchStartPos_; }
    Vector2 touchEndPos() const { return touchEndPos_; }

    // The arrow's screen-space end for a drag from start to end, capped at maxLength.
    static Vector2 ArrowEnd(Vector2 start, Vector2 end, float maxLength);

    void Update() override;

private:
    void ReadPointer();

    Vector2 touchStartPos_;
    Vector2 touchEndPos_;
};

}  // namespace heft

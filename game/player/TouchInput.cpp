/*
 * Follows the first finger or the left mouse button and draws the drag as a line in the world.
 * Each Update first reads the pointer into the start and end positions, then caps the arrow in
 * screen pixels and converts both ends to world points. A zero start position doubles as the "not
 * pressed" state, in which both line points collapse to the world origin.
 */
#include "game/player/TouchInput.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace heft {

void TouchInput::Reflect(TypeBuilder<TouchInput>& t) {
    t.Base<Behaviour>().Field("maxScale", &TouchInput::maxScale).Field("lineRenderer", &TouchInput::lineRenderer);
}

Vector2 TouchInput::ArrowEnd(Vector2 start, Vector2 end, float maxLength) {
    const Vector2 d = end - start;
    const float m = d.magnitude();
    // Equal points have no direction and would divide by zero; written this way the test also
    // catches NaN.
    if (!(m > 0.0f)) return start;
    const float length = m < maxLength ? m : maxLength;
    // From (0, 0) to (300, 400) with a cap of 100, m is 500 and the result is (60, 80).
    return start + d / m * length;
}

void TouchInput::ReadPointer() {
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        switch (t.phase) {
            // The end is reset too, so a new touch does not start with an arrow to where the last
            // one finished.
            case TouchPhase::Began: touchStartPos_ = t.position; touchEndPos_ = t.position; break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: touchEndPos_ = t.position; break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: touchStartPos_ = Vector2(); break;
        }
    }
    // Read after the touch, so the mouse has the last word when both report in one frame.
    const Vector3 mp = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) touchStartPos_ = {mp.x, mp.y};
    if (Input::GetMouseButton(0)) touchEndPos_ = {mp.x, mp.y};
    if (Input::GetMouseButtonUp(0)) touchStartPos_ = Vector2();
}

void TouchInput::Update() {
    ReadPointer();
    LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    if (line->positionCount() != 2) line->SetPositionCount(2);
    const Camera* camera = Camera::main();
    // A start at the origin means no finger is down (a touch there draws nothing).
    if (touchStartPos_.sqrMagnitude() < 1e-10f || !camera) {
        line->SetPosition(0, Vector3());
        line->SetPosition(1, Vector3());
        return;
    }
    const Vector2 end = ArrowEnd(touchStartPos_, touchEndPos_, maxScale);
    line->SetPosition(0, camera->ScreenToWorldPoint({touchStartPos_.x, touchStartPos_.y, LineDepth}));
    line->SetPosition(1, camera->ScreenToWorldPoint({end.x, end.y, LineDepth}));
}

}  // namespace heft

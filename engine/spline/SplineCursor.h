#pragma once
// A marker on a BezierSpline, read and set as arc length or as ratio of the length.
// With autoAdvance it moves itself each frame at speed x the points' "speed" field
// (interpolated along each segment; speed alone when the spline has no such field),
// and keeps its followers' transforms at its position (and along the tangent).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/spline/BezierSpline.h"

namespace heft {

class Transform;
template <class T>
class TypeBuilder;

enum class CursorEndMode { Stop = 0, Loop = 1 };

class SplineCursor : public Behaviour {
public:
    static void Reflect(TypeBuilder<SplineCursor>& t);

    Ref<BezierSpline> spline;
    bool autoAdvance = false;
    float speed = 1.0f;
    CursorEndMode endMode = CursorEndMode::Stop;
    bool alignFollowers = true;
    std::vector<Ref<Transform>> followers;

    float distance() const { return distance_; }
    void SetDistance(float distance);
    float ratio() const;
    void SetRatio(float ratio);
    // Moves by an arc length (negative goes back).
    void Advance(float delta) { SetDistance(distance_ + delta); }
    bool atEnd() const { return ratio() >= 1.0f; }

    Vector3 position() const;
    Vector3 tangent() const;
    Quaternion rotation() const;
    // The speed the cursor moves at here, in metres per second.
    float currentSpeed() const;
    void UpdateFollowers();

    void Update() override;

private:
    float distance_ = 0.0f;
};

}  // namespace heft

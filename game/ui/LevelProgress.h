#pragma once
// A fill bar of how far the tracked object has come towards the finish: full when the
// distance between them is gone, empty at (or beyond) the distance they started at.
// Inert until both transforms are known; they may arrive in either order, and a later
// message of either kind replaces its transform and measures the start again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Image;
class Transform;
struct Progress_TrackingTransformMsg;
struct Progress_EndTransformMsg;

class LevelProgress final : public Behaviour {
public:
    static void Reflect(TypeBuilder<LevelProgress>& t);

    Ref<Image> fillImage;

    void Start() override;
    void Update() override;
    void OnTrackingTransform(Progress_TrackingTransformMsg& message);
    void OnEndTransform(Progress_EndTransformMsg& message);

    float initialDistance() const { return initialDistance_; }
    bool tracking() const { return track_ && end_; }

private:
    void Measure();

    Ref<Transform> TrackingTransform_;
    Ref<Transform> EndTransform_;
    float initialDistance_ = 0.0f;
    bool track_ = false;
    bool end_ = false;
};

}  // namespace heft

#include "game/ui/LevelProgress.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/Msg.h"
#include "game/ui/ProgressMessages.h"

namespace heft {

void LevelProgress::Start() {
    Msg::AddListener<Progress_TrackingTransformMsg>(this, &LevelProgress::OnTrackingTransform);
    Msg::AddListener<Progress_EndTransformMsg>(this, &LevelProgress::OnEndTransform);
}

void LevelProgress::OnTrackingTransform(Progress_TrackingTransformMsg& message) {
    TrackingTransform_ = message.trackingTransform;
    track_ = true;
    if (end_) Measure();
}

void LevelProgress::OnEndTransform(Progress_EndTransformMsg& message) {
    EndTransform_ = message.endTransform;
    end_ = true;
    if (track_) Measure();
}

void LevelProgress::Measure() {
    Transform* a = TrackingTransform_.Get();
    Transform* b = EndTransform_.Get();
    initialDistance_ = a && b ? Vector3::Distance(a->position(), b->position()) : 0.0f;
}

void LevelProgress::Update() {
    if (!track_ || !end_) return;
    Transform* a = TrackingTransform_.Get();
    Transform* b = EndTransform_.Get();
    Image* image = fillImage.Get();
    // A transform destroyed mid-run (a dead player) leaves the bar where it was.
    if (!a || !b || !image) return;
    // Starting at the finish means there is nothing left to cover: a full bar.
    const float fill =
        initialDistance_ > 0.0f ? 1.0f - Vector3::Distance(a->position(), b->position()) / initialDistance_ : 1.0f;
    image->SetFillAmount(fill);  // the image keeps it within 0..1
}

void LevelProgress::Reflect(TypeBuilder<LevelProgress>& t) {
    t.Base<Behaviour>().Field("fillImage", &LevelProgress::fillImage);
}

}  // namespace heft

#pragma once
// The shape of the workers that walk a list at a fixed time per segment, independent
// of the life time: each tick writes the blend of the current segment's ends, then the
// segment timer advances; past the segment time the index moves on and the remainder
// is kept. Play rewinds the index only, so the timer's remainder carries into the next
// run. Past the last segment the worker stops its sequence when StopOnEnd.
#include "game/manipulators/Manipulator.h"
#include "game/manipulators/M_TargetBases.h"

namespace heft {

class M_SegmentFollower : public M_TransformBase {
public:
    bool StopOnEnd = false;
    float TimeBetweenSegmants = 0.0f;

    void Play() override { CurrentIndex_ = 0; }
    void DoUpdate() override {
        if (CurrentIndex_ > SegmentEndCount() - 2) {
            Manipulator* m = settings.Get();
            // Only a running sequence is stopped: its finish callbacks run once.
            if (StopOnEnd && m && m->IsPlaying()) m->Stop(true);
            return;
        }
        // A segment time of zero or less jumps one segment per tick.
        const float segment = TimeBetweenSegmants;
        const float f = segment > 0.0f ? Mathf::Clamp01(CurrentTimer_ / segment) : 1.0f;
        if (!Apply(CurrentIndex_, f)) return;
        CurrentTimer_ += GetDTime() * TimerMultiplier();
        if (CurrentTimer_ > segment) {
            CurrentTimer_ = segment > 0.0f ? CurrentTimer_ - segment : 0.0f;
            CurrentIndex_ += IndexStep();
        }
    }

protected:
    // Number of list entries (segment ends).
    virtual int SegmentEndCount() const = 0;
    // Writes the blend between entries index and index + 1; false (after Fail) when a
    // target or entry is missing.
    virtual bool Apply(int index, float f) = 0;
    virtual float TimerMultiplier() const { return 1.0f; }
    virtual int IndexStep() const { return 1; }

    int CurrentIndex_ = 0;
    float CurrentTimer_ = 0.0f;
};

}  // namespace heft

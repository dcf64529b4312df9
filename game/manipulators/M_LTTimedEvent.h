#pragma once
// Fires DoEvent when the relative life time passes AtTime (strictly), and with
// MoreThanOnce at every further multiple of AtTime. At most one event per tick; marks
// passed in one step are caught up one per tick. A mark at exactly 1 never fires.
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

class M_LTTimedEvent : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_LTTimedEvent>& t);

    float AtTime = 0.5f;
    bool MoreThanOnce = false;

    void Play() override {
        finished_ = false;
        NextTimer_ = AtTime;
        OnPlay();
    }
    void DoUpdate() override {
        if (finished_ || GetRLifeTime() <= NextTimer_) return;
        DoEvent();
        // A spacing of zero or less would fire on every tick forever.
        if (MoreThanOnce && AtTime > 0.0f) NextTimer_ += AtTime;
        else finished_ = true;
    }
    virtual void DoEvent() = 0;
    virtual void OnPlay() {}

private:
    float NextTimer_ = 0.0f;
    bool finished_ = false;
};

}  // namespace heft

#pragma once
// Fires TimedEvent once per run, on the first tick at or past the mark `At` (a fraction
// of the life time): At 0 fires on the first tick, At 1 in the tick that ends the run.
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

class ManipulatorTimedWorker : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<ManipulatorTimedWorker>& t);

    float At = 0.0f;

    void Play() override { done_ = false; }
    void DoUpdate() override {
        if (!done_ && GetRLifeTime() >= At) {
            TimedEvent();
            done_ = true;
        }
    }
    virtual void TimedEvent() = 0;

private:
    bool done_ = false;
};

}  // namespace heft

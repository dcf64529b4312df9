#pragma once
// Moves the SDK stand-ins' simulated clock with the frame and stamps SdkEventLog rows
// with the frame number. Add it before MainThreadDispatcherSystem, so callbacks due in
// a frame are dispatched in that same frame.
#include "engine/core/EngineSystem.h"

namespace heft {

class SdkScheduler;

class SdkSystem final : public EngineSystem {
public:
    explicit SdkSystem(SdkScheduler& scheduler) : scheduler_(scheduler) {}
    const char* Name() const override { return "Sdk"; }
    void FrameBegin() override;

private:
    SdkScheduler& scheduler_;
};

}  // namespace heft

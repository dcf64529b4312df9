/*
 * Starts a frame by giving the event log its frame number before advancing the scheduler, so that
 * rows written by tasks run in that advance carry this frame's number.
 */
#include "sdk/SdkSystem.h"

#include "engine/core/Time.h"
#include "engine/platform/SdkEventLog.h"
#include "sdk/SdkScheduler.h"

namespace heft {

void SdkSystem::FrameBegin() {
    SdkEventLog::SetFrame(Time::frameCount());
    scheduler_.Advance(Time::unscaledDeltaTime());
}

}  // namespace heft

/*
 * Requests a device vibration at a chosen moment of a worker's run: in Play, in Stop, at a timed
 * event, or throughout a window of relative life time. The window worker makes a new request on
 * each tick inside it, so their number depends on the tick rate.
 */
#include "game/manipulators/workers/M_VibrateWorkers.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/utility/Vibrator.h"

namespace heft {

void M_VibrateOnPlay::Reflect(TypeBuilder<M_VibrateOnPlay>& t) {
    t.Base<ManipulatorWorker>().Field("Vibration", &M_VibrateOnPlay::Vibration);
}
void M_VibrateOnPlay::Play() { Vibrator::Vibrate(Vibration); }

void M_VibrateOnStop::Reflect(TypeBuilder<M_VibrateOnStop>& t) {
    t.Base<ManipulatorWorker>().Field("Vibration", &M_VibrateOnStop::Vibration);
}
void M_VibrateOnStop::Stop() { Vibrator::Vibrate(Vibration); }

void M_VibrateAt::Reflect(TypeBuilder<M_VibrateAt>& t) { t.Base<ManipulatorTimedWorker>().Field("Vibration", &M_VibrateAt::Vibration); }
void M_VibrateAt::TimedEvent() { Vibrator::Vibrate(Vibration); }

void M_VibrateFromTo::Reflect(TypeBuilder<M_VibrateFromTo>& t) {
    t.Base<ManipulatorWorker>().Field("From", &M_VibrateFromTo::From).Field("To", &M_VibrateFromTo::To).Field("Vibration", &M_VibrateFromTo::Vibration);
}
void M_VibrateFromTo::DoUpdate() {
    const float rl = GetRLifeTime();
    // Both ends count. A window narrower than a tick can be missed: 0.50 to 0.51 gets nothing from
    // ticks at 0.48 and 0.53.
    if (From <= rl && rl <= To) Vibrator::Vibrate(Vibration);
}

}  // namespace heft

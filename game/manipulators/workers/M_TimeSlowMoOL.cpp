/*
 * Applies each blended value to the global time scale and, if asked, to the fixed step.
 */
#include "game/manipulators/workers/M_TimeSlowMoOL.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void M_TimeSlowMoOL::Reflect(TypeBuilder<M_TimeSlowMoOL>& t) {
    using W = M_TimeSlowMoOL;
    t.Base<ManipulatorWorker>()
        .Field("From", &W::From)
        .Field("To", &W::To)
        .Field("ChangeFixedDeltaTime", &W::ChangeFixedDeltaTime)
        .Field("Curve", &W::Curve);
}

void M_TimeSlowMoOL::Write(const float& scale) {
    Time::SetTimeScale(scale);
    // Uses the scale Time now holds, not the argument; 0.5 gives a 0.01 s step.
    if (ChangeFixedDeltaTime) Time::SetFixedDeltaTime(Time::timeScale() * 0.02f);
}

}  // namespace heft

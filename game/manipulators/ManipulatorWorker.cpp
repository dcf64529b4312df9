/*
 * Forwards timing queries from a worker to its sequence and limits its error logging. Without a
 * sequence the times read as 0, so a worker need not check settings before asking.
 */
#include "game/manipulators/ManipulatorWorker.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/ValueOps.h"
#include "game/manipulators/Manipulator.h"

namespace heft {

void ManipulatorWorker::Reflect(TypeBuilder<ManipulatorWorker>& t) {
    t.Base<Behaviour>().Field("settings", &ManipulatorWorker::settings);
}

float ManipulatorWorker::GetRLifeTime() const {
    const Manipulator* m = settings.Get();
    return m ? m->GetRLifeTime() : 0.0f;
}

float ManipulatorWorker::GetDTime() const {
    const Manipulator* m = settings.Get();
    return m ? m->GetDTime() : 0.0f;
}

float ManipulatorWorker::GetTime() const {
    const Manipulator* m = settings.Get();
    return m ? m->GetTime() : 0.0f;
}

void ManipulatorWorker::Fail(std::string_view operation, std::string_view reason) {
    // Manipulator::Play clears the flag for each run. Until then, a second failure is dropped even
    // if its operation or reason differs from the first.
    if (failLogged_) return;
    failLogged_ = true;
    Debug::LogError(detail::DynamicTypeName(*this) + " on '" + gameObject()->name() + "' skipped in " +
                    std::string(operation) + ": " + std::string(reason));
}

}  // namespace heft

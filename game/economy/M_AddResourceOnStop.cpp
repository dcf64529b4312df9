/*
 * Play arms the worker and Stop pays through the scene's ResourceManager.
 */
#include "game/economy/M_AddResourceOnStop.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/ResourceManager.h"

namespace heft {

void M_AddResourceOnStop::Reflect(TypeBuilder<M_AddResourceOnStop>& t) {
    t.Base<ManipulatorWorker>().Field("type", &M_AddResourceOnStop::type).Field("Amount", &M_AddResourceOnStop::Amount);
}

void M_AddResourceOnStop::Stop() {
    if (!running_) return;
    // Cleared before the manager is checked, so a run that fails for want of one is used up and a
    // second Stop does not retry.
    running_ = false;
    if (!ResourceManager::instance) return Fail("Stop", "no ResourceManager in the scene");
    ResourceManager::instance->AddResource(type, Amount.value);
}

}  // namespace heft

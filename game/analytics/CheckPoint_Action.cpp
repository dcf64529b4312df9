#include "game/analytics/CheckPoint_Action.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/analytics/CheckPointManager.h"

namespace heft {

void CheckPoint_Action::SendCheckPoint() {
    if (isDone) return;
    isDone = true;
    CheckPointManager::SendCheckpoint(msg);
}

void CheckPoint_Trigger::OnTriggerEnter(Collider& other) { EnteredBy(*other.gameObject()); }

void CheckPoint_Trigger::EnteredBy(const GameObject& other) {
    if (isDone || !other.CompareTag("Player")) return;
    isDone = true;
    CheckPointManager::SendCheckpoint(msg);
}

}  // namespace heft

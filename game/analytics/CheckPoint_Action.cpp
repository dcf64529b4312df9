/*
 * Both components send their configured name through CheckPointManager and then stay silent,
 * because each instance's done flag is never reset here.
 */
#include "game/analytics/CheckPoint_Action.h"

#include "engine/reflect/TypeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/analytics/CheckPointManager.h"

namespace heft {

void CheckPoint_Action::SendCheckPoint() {
    if (isDone) return;
    // Set before sending, so a repeated call during the send would find it done.
    isDone = true;
    CheckPointManager::SendCheckpoint(msg);
}

void CheckPoint_Trigger::OnTriggerEnter(Collider& other) { EnteredBy(*other.gameObject()); }

void CheckPoint_Trigger::EnteredBy(const GameObject& other) {
    // Objects without the Player tag leave the flag alone, so they cannot use up the checkpoint.
    if (isDone || !other.CompareTag("Player")) return;
    isDone = true;
    CheckPointManager::SendCheckpoint(msg);
}

void CheckPoint_Action::Reflect(TypeBuilder<CheckPoint_Action>& t) {
    t.Field("msg", &CheckPoint_Action::msg).Method("SendCheckPoint", &CheckPoint_Action::SendCheckPoint);
}
void CheckPoint_Trigger::Reflect(TypeBuilder<CheckPoint_Trigger>& t) { t.Field("msg", &CheckPoint_Trigger::msg); }

}  // namespace heft

/*
 * Runs the magnet pickup: at Start it either hides itself or connects its stay-in-zone item to
 * OnCollected. Collecting goes through the manager, whose queued message comes back as
 * OnActivated, so any other pickup listening hides too.
 */
#include "game/powerups/PowerUps_Magnet_Prefab.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/analytics/CheckPointManager.h"
#include "game/core/Msg.h"
#include "game/economy/CollectibleItem.h"
#include "game/powerups/PowerUps_MagnetMessages.h"
#include "game/powerups/PowerUps_Magnet_Manager.h"

namespace heft {

void PowerUps_Magnet_Prefab::Reflect(TypeBuilder<PowerUps_Magnet_Prefab>& t) {
    t.Base<Behaviour>().Field("collectibleItem", &PowerUps_Magnet_Prefab::collectibleItem);
}

void PowerUps_Magnet_Prefab::Start() {
    Msg::AddListener<PowerUps_Magnet_Msg_Activated>(this, &PowerUps_Magnet_Prefab::OnActivated);
    if (!PowerUps_Magnet_Manager::ShouldShowPrefab()) {
        gameObject()->SetActive(false);
        return;
    }
    // Announces the pickup after a delay of one frame's length, and only if it passed the check
    // above.
    Invoke(&PowerUps_Magnet_Prefab::ReportSpawned, Time::deltaTime());
    if (CollectibleItem* item = collectibleItem.Get()) {
        Ref<PowerUps_Magnet_Prefab> self(this);
        // The item keeps this callback, so it tests the Ref before calling into the pickup.
        item->Initialize([self] { if (auto* p = self.Get()) p->OnCollected(); });
    } else {
        Debug::LogError("PowerUps_Magnet_Prefab on '" + gameObject()->name() + "': no collectibleItem");
    }
}

void PowerUps_Magnet_Prefab::ReportSpawned() { Msg::Queue<PowerUps_Magnet_Msg_Spawned>(); }

void PowerUps_Magnet_Prefab::OnActivated(PowerUps_Magnet_Msg_Activated&) { gameObject()->SetActive(false); }

void PowerUps_Magnet_Prefab::OnCollected() {
    CheckPointManager::SendCheckpoint("Magnet_Activated");
    PowerUps_Magnet_Manager::Activate();
    // Hides the pickup at once instead of waiting for the queued message; OnActivated later sets
    // the same state again.
    gameObject()->SetActive(false);
}

}  // namespace heft

#include "game/economy/CollectibleItem.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GamePrefs.h"

namespace heft {

void CollectibleItem::Reflect(TypeBuilder<CollectibleItem>& t) {
    t.Base<Behaviour>()
        .Field("FreeFirstTime", &CollectibleItem::FreeFirstTime)
        .Field("FreeFirstTimeName", &CollectibleItem::FreeFirstTimeName)
        .Field("FullTime", &CollectibleItem::FullTime);
}

bool CollectibleItem::FirstTime() const { return FreeFirstTime && GamePrefs::GetBool(FreeFirstTimeName, true); }

void CollectibleItem::SetFirstTime(bool value) { GamePrefs::SetBool(FreeFirstTimeName, value); }

void CollectibleItem::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    OnEnterArea();
    if (CanActivate()) activated = true;
}

void CollectibleItem::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player")) return;
    OnExitArea();
    ResetProgress();
}

void CollectibleItem::ResetProgress() {
    timer = 0.0f;
    activated = false;
}

void CollectibleItem::Update() {
    if (!activated) return;
    timer += Time::deltaTime();
    if (timer >= FullTime) TimerComplete();
}

}  // namespace heft

/*
 * Runs a one-time lesson when a chaser first announces itself. The message starts a delay,
 * StopTime hands the lesson to the player's guided control and freezes time, and that control's
 * callback reaches OnFinishHandler, which lets time run again and queues the praise.
 */
#include "game/combat/Enemy_MeleeEnemyTut.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/EnemyMessages.h"
#include "game/core/Msg.h"
#include "game/player/Player.h"
#include "game/player/PlayerSlider.h"
#include "game/setpieces/FtueType.h"
#include "game/utility/PosFeedbackManager.h"

namespace heft {

void Enemy_MeleeEnemyTut::Reflect(TypeBuilder<Enemy_MeleeEnemyTut>& t) {
    t.Base<Behaviour>()
        .Field("OnSlowTime", &Enemy_MeleeEnemyTut::OnSlowTime)
        .Field("onResetTime", &Enemy_MeleeEnemyTut::onResetTime);
}

void Enemy_MeleeEnemyTut::Start() { Msg::AddListener<Enemy_Melee_Activated>(this, &Enemy_MeleeEnemyTut::OnMeleeActivated); }

void Enemy_MeleeEnemyTut::OnMeleeActivated(Enemy_Melee_Activated&) {
    // The flag is never cleared, so later announcements, even during the delay, do not schedule a
    // second stop.
    if (activated) return;
    activated = true;
    Invoke(&Enemy_MeleeEnemyTut::StopTime, StopDelay);
}

void Enemy_MeleeEnemyTut::StopTime() {
    Player* p = Player::instance.Get();
    const Ref<PlayerUtility>* found = p ? p->Utilities.Find(std::string("PlayerUtility_FtueControl")) : nullptr;
    PlayerUtility* utility = found ? found->Get() : nullptr;
    if (!utility) {
        // Without the guided control the lesson cannot be finished: do not stop the game.
        Debug::LogWarning("Enemy_MeleeEnemyTut on '" + gameObject()->name() + "': the player has no PlayerUtility_FtueControl");
        return;
    }
    UtilityData_FtueControl data;
    data.ftueType = FtueType::GoBig;
    // The callback keeps a Ref and checks it, because this component may be gone by the time the
    // lesson finishes.
    utility->Activate(data, [self = Ref<Enemy_MeleeEnemyTut>(this)] {
        if (Enemy_MeleeEnemyTut* t = self.Get()) t->OnFinishHandler();
    });
    Time::SetTimeScale(0.0f);
    if (PlayerSlider* s = p->slider.Get()) s->ShowFTUE(1.0f);  // the hint loops toward big
    OnSlowTime.Invoke();
}

void Enemy_MeleeEnemyTut::OnFinishHandler() {
    // The scale becomes 1 whatever it was before the lesson.
    Time::SetTimeScale(1.0f);
    onResetTime.Invoke();
    Msg::Queue<PosFeedbackManager_DoSpecificFeedBack>(FeedBackTypes::SmashEnemies);
}

}  // namespace heft

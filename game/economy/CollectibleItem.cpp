/*
 * Turns the player's stay in a trigger into a single TimerComplete call. Entering sets activated
 * if the variant's CanActivate agrees, Update runs the timer while it is set, and leaving clears
 * the timer, the fill and both flags.
 */
#include "game/economy/CollectibleItem.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GamePrefs.h"
#include "game/economy/CollectibleItem_View.h"

namespace heft {

void CollectibleItem::Reflect(TypeBuilder<CollectibleItem>& t) {
    t.Base<Behaviour>()
        .Field("FreeFirstTime", &CollectibleItem::FreeFirstTime)
        .Field("FreeFirstTimeName", &CollectibleItem::FreeFirstTimeName)
        .Field("UseView", &CollectibleItem::UseView)
        .Field("view", &CollectibleItem::view)
        .Field("FullTime", &CollectibleItem::FullTime);
}

// With FreeFirstTime off the stored flag is not read at all.
bool CollectibleItem::FirstTime() const { return FreeFirstTime && GamePrefs::GetBool(FreeFirstTimeName, true); }

void CollectibleItem::SetFirstTime(bool value) { GamePrefs::SetBool(FreeFirstTimeName, value); }

void CollectibleItem::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Runs before CanActivate is asked, so a variant can prepare its answer here.
    OnEnterArea();
    CollectibleItem_View* v = UseView ? view.Get() : nullptr;
    // Asked once per entry: a player who can pay only later has to leave and come back in.
    if (CanActivate()) {
        activated = true;
        if (v) v->TurnWhite();
    } else if (v) {
        v->TurnRed();  // the player cannot afford it
    }
}

void CollectibleItem::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Comes before the reset, so the variant can still read the progress of this stay.
    OnExitArea();
    ResetProgress();
}

void CollectibleItem::ResetProgress() {
    timer = 0.0f;
    activated = false;
    completed_ = false;
    if (UseView)
        if (CollectibleItem_View* v = view.Get()) v->SetFill(0.0f);
}

// Unlike ResetProgress it leaves activated alone, so the next Update counts up from zero again.
void CollectibleItem::RestartProgress() {
    timer = 0.0f;
    completed_ = false;
    if (UseView)
        if (CollectibleItem_View* v = view.Get()) v->SetFill(0.0f);
}

void CollectibleItem::Update() {
    if (!activated || completed_) return;
    timer += Time::deltaTime();
    // A FullTime of zero or less shows a full bar instead of dividing by it, and completes in this
    // same update.
    if (UseView)
        if (CollectibleItem_View* v = view.Get()) v->SetFill(FullTime > 0.0f ? timer / FullTime : 1.0f);
    if (timer >= FullTime) {
        // Set before the call, so that a RestartProgress made inside TimerComplete is not
        // overwritten.
        completed_ = true;
        TimerComplete();
    }
}

}  // namespace heft

/*
 * Runs groups of child animations as one. Menu gives each entry its own clock: opening or closing
 * first puts the children in the opposite state, then Update advances the entries until all have
 * finished. MenuConsecutivePlay has no clock; each child's completion callback steps an index to
 * the next child until it leaves the list. Both report their end through Finished().
 */
#include "game/ui/Menu.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void MenuEntry::Reflect(TypeBuilder<MenuEntry>& t) {
    t.Field("animation", &MenuEntry::animation)
        .Field("StartTime", &MenuEntry::StartTime)
        .Field("FinishTime", &MenuEntry::FinishTime)
        .Field("Done", &MenuEntry::Done)
        .Field("Finished", &MenuEntry::Finished)
        .Field("UseUnscaled", &MenuEntry::UseUnscaled);
}

void MenuEntry::Reset() {
    timer_ = 0.0f;
    open_ = false;
    Done = false;
    Finished = false;
}

float MenuEntry::GetTime() const { return UseUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime(); }

void MenuEntry::Start() {
    // Done marks that the child was triggered, not that its transition has ended.
    if (Done) return;
    Done = true;
    UIAnimation* a = animation.Get();
    if (!a) return;  // a missing child only keeps its place in the timetable
    if (open_) a->Open();
    else a->Close();
}

void MenuEntry::Update() {
    timer_ += GetTime();
    // The comparison is strict: with StartTime 0.5 the child starts on the first update that takes
    // the timer past 0.5.
    if (!Done && timer_ > StartTime) Start();
    if (timer_ > FinishTime) Finished = true;
}

void Menu::Reflect(TypeBuilder<Menu>& t) { t.Base<UIAnimation>().Field("animations", &Menu::animations); }

void Menu::ResetMenu() {
    for (MenuEntry& e : animations) e.Reset();
    activated_ = false;
}

void Menu::OnOpen() {
    ResetMenu();
    for (MenuEntry& e : animations) {
        if (UIAnimation* a = e.animation.Get()) {
            // Sets the child back to closed first, so the later Open has a transition to play even
            // if the child was left open.
            a->isOpen = false;
            a->OnForceClose();
        }
    }
    for (MenuEntry& e : animations) e.Open();
    activated_ = true;
}

void Menu::OnClose() {
    ResetMenu();
    for (MenuEntry& e : animations) {
        if (UIAnimation* a = e.animation.Get()) {
            a->isOpen = true;
            a->OnForceOpen();
        }
    }
    for (MenuEntry& e : animations) e.Close();
    activated_ = true;
}

void Menu::OnForceOpen() {
    for (MenuEntry& e : animations) {
        if (UIAnimation* a = e.animation.Get()) a->ForceOpen();
    }
}

void Menu::OnForceClose() {
    for (MenuEntry& e : animations) {
        if (UIAnimation* a = e.animation.Get()) a->ForceClose();
    }
}

void Menu::Update() {
    if (!activated_) return;
    bool all = true;
    for (MenuEntry& e : animations) {
        // Updated before the flags are combined, so an unfinished entry does not stop the clocks
        // of those after it.
        e.Update();
        all = all && e.Finished;
    }
    if (!all) return;
    // Cleared before Finished(), so a new pass begun from inside that call stays active.
    activated_ = false;
    Finished();
}

void MenuConsecutivePlay::Reflect(TypeBuilder<MenuConsecutivePlay>& t) {
    t.Base<UIAnimation>().Field("Animations", &MenuConsecutivePlay::Animations);
}

void MenuConsecutivePlay::OnOpen() {
    open_ = true;
    currentIndex_ = -1;
    increase_ = 1;
    StepChain();
}

void MenuConsecutivePlay::OnClose() {
    open_ = false;
    increase_ = -1;
    // Starts one past the end because StepChain moves before it looks: three children close as 2,
    // 1, 0, and index -1 ends the chain. An empty list finishes at once.
    currentIndex_ = static_cast<int>(Animations.size());
    StepChain();
}

void MenuConsecutivePlay::StepChain() {
    currentIndex_ += increase_;
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(Animations.size())) {
        Finished();
        return;
    }
    UIAnimation* a = Animations[static_cast<size_t>(currentIndex_)].Get();
    // Holds a handle, since a child may complete after this object is gone.
    Action next = [self = Ref<MenuConsecutivePlay>(this)] {
        if (MenuConsecutivePlay* m = self.Get()) m->StepChain();
    };
    if (!a) {
        next();  // a missing child is passed over
        return;
    }
    if (open_) a->Open(std::move(next));
    else a->Close(std::move(next));
}

void MenuConsecutivePlay::OnForceOpen() {
    for (const Ref<UIAnimation>& r : Animations) {
        if (UIAnimation* a = r.Get()) a->ForceOpen();
    }
}

void MenuConsecutivePlay::OnForceClose() {
    for (const Ref<UIAnimation>& r : Animations) {
        if (UIAnimation* a = r.Get()) a->ForceClose();
    }
}

void OpenMenuOnEnable::Reflect(TypeBuilder<OpenMenuOnEnable>& t) {
    t.Base<Behaviour>().Field("uIAnimation", &OpenMenuOnEnable::uIAnimation);
}

void OpenMenuOnEnable::OnEnable() {
    if (UIAnimation* a = uIAnimation.Get()) a->Open();
}

}  // namespace heft

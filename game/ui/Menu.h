#pragma once
// Composite screen animations. A Menu opens or closes its children on a timetable
// (each entry starts its child at StartTime and counts as finished at FinishTime, in
// seconds since the pass began) and reports completion by that clock, whatever its
// children's own transitions still do. MenuConsecutivePlay opens its children one after
// another, each on the previous one's completion, and closes them last to first.
// Both are UIAnimations, so they nest.
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UIAnimation.h"

namespace heft {

template <class T>
class TypeBuilder;

struct MenuEntry {
    static void Reflect(TypeBuilder<MenuEntry>& t);

    Ref<UIAnimation> animation;
    float StartTime = 0.0f;
    float FinishTime = 0.0f;
    bool Done = false;
    bool Finished = false;
    bool UseUnscaled = false;

    void Open() { open_ = true; }
    void Close() { open_ = false; }
    void Reset();
    void Start();
    void Update();
    float GetTime() const;
    float Timer() const { return timer_; }

private:
    float timer_ = 0.0f;
    bool open_ = false;
};

class Menu final : public UIAnimation {
public:
    static void Reflect(TypeBuilder<Menu>& t);

    std::vector<MenuEntry> animations;

    bool activated() const { return activated_; }
    void ResetMenu();
    void OnOpen() override;
    void OnClose() override;
    void OnForceOpen() override;
    void OnForceClose() override;
    void Update() override;

private:
    bool activated_ = false;
};

class MenuConsecutivePlay final : public UIAnimation {
public:
    static void Reflect(TypeBuilder<MenuConsecutivePlay>& t);

    std::vector<Ref<UIAnimation>> Animations;

    void OnOpen() override;
    void OnClose() override;
    void OnForceOpen() override;
    void OnForceClose() override;
    int CurrentIndex() const { return currentIndex_; }

private:
    void StepChain();
    int currentIndex_ = -1;
    int increase_ = 1;
    bool open_ = false;
};

// Opens its animation every time its object becomes active (an open one stays open).
class OpenMenuOnEnable final : public Behaviour {
public:
    static void Reflect(TypeBuilder<OpenMenuOnEnable>& t);
    Ref<UIAnimation> uIAnimation;
    void OnEnable() override;
};

}  // namespace heft

#pragma once
// Base of the stay-in-zone pickups on the track: the player unlocks the item by staying
// inside its trigger while a fill timer runs; what completing it costs and gives is up to
// the variant (free, coins, video, repeated pop-up) and to the owner's callback.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Collider;
class CollectibleItem_View;

class CollectibleItem : public Behaviour {
public:
    static void Reflect(TypeBuilder<CollectibleItem>& t);

    bool FreeFirstTime = false;
    std::string FreeFirstTimeName;  // stored flag shared by the items using the same key
    bool UseView = false;           // the item drives `view`
    Ref<CollectibleItem_View> view;
    float FullTime = 1.0f;          // seconds inside the zone

    // Stores the callback the owner wants run when the item is taken.
    virtual void Initialize(Action onCollected) = 0;
    virtual bool CanActivate() { return true; }
    virtual void OnEnterArea() {}
    virtual void OnExitArea() {}
    virtual void TimerComplete() = 0;

    bool FirstTime() const;
    void SetFirstTime(bool value);
    bool IsActivated() const { return activated; }
    float Progress() const { return FullTime > 0.0f ? timer / FullTime : 1.0f; }

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void ResetProgress();
    // The fill starts over, still running while the player stays in the zone.
    void RestartProgress();

private:
    bool activated = false;
    float timer = 0.0f;
    // Completion runs once until progress is reset: an owner that leaves the item standing
    // complete must not be paid (or charge) again every frame.
    bool completed_ = false;
};

}  // namespace heft

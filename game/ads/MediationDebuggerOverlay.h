#pragma once
// The local ad network's mediation debugger, drawn with the game's UI while the SDK shows
// it: the SDK and network state, every ad unit with its state and last load answer, and the
// fill settings per ad kind. Its close button hides it. Opened from the debug menu.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

class GameObject;
class Text;

class MediationDebuggerOverlay final : public Behaviour {
public:
    static constexpr float RefreshSeconds = 0.25f;  // real time between text refreshes while shown

    void Awake() override;
    void Update() override;

    GameObject* panel() const { return panel_.Get(); }
    Text* units() const { return units_.Get(); }
    Text* settings() const { return settings_.Get(); }

private:
    void Refresh();

    Ref<GameObject> panel_;
    Ref<Text> status_;
    Ref<Text> units_;
    Ref<Text> settings_;
    float sinceRefresh_ = 0;
};

}  // namespace heft

#pragma once
// What the local ad network shows, drawn with the game's UI: a full-screen test ad
// ("Test advertisement", its countdown, a close button) on top of everything, taking all
// pointer input while it is up, and the banner strip at the bottom of the screen.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

class GameObject;
class Text;

class TestAdOverlay final : public Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    void Close();

    Ref<GameObject> fullScreen_;
    Ref<GameObject> banner_;
    Ref<Text> title_;
    Ref<Text> countdown_;
    int shownSeconds_ = -1;
    std::string countdownText_;  // rebuilt in place once a second
};

}  // namespace heft

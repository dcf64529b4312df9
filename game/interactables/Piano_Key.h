#pragma once
// One key of a piano: the player stepping on it presses it (the key tips to
// PressedRotation and its note plays when it is down), stepping off releases it. The key
// pressed last cannot sound again until another key has been pressed.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector3.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

template <class T>
class TypeBuilder;
class AudioClip;
class Piano;

class Piano_Key final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Piano_Key>& t);

    Ref<heft::Piano> piano;
    AudioClip* Clip = nullptr;  // an asset: lives for the run
    Vector3 NormalRotation;
    Vector3 PressedRotation{3, 0, 0};
    TwoVector3Lerp lerper;
    static SessionStatic<Ref<Piano_Key>> lastPressed;

    void Press();
    void UnPress();
    bool isPressed() const { return pressed; }
    bool isMoving() const { return activated; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(Collision& other) override;
    void OnCollisionExit(Collision& other) override;

private:
    void DoneAndPlayNote();
    void Done() { activated = false; }
    bool activated = false;
    bool pressed = false;
    bool unpressOnDone = false;
};

}  // namespace heft

/*
 * Turns the player's steps on a key into a press, a note and a release. The collision calls lead
 * to Press and UnPress, which each start a rotation lerp; Update copies the lerp's value to the
 * transform while `activated` is set, and the lerp's callback clears that flag. The note is played
 * by the callback of the downward move, not by the touch itself. The keys share `lastPressed`, so
 * a press on one key decides whether another may sound.
 */
#include "game/interactables/Piano_Key.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/interactables/Piano.h"

namespace heft {

SessionStatic<Ref<Piano_Key>> Piano_Key::lastPressed;

void Piano_Key::Reflect(TypeBuilder<Piano_Key>& t) {
    t.Base<Behaviour>()
        .Field("piano", &Piano_Key::piano)
        .Field("Clip", &Piano_Key::Clip)
        .Field("NormalRotation", &Piano_Key::NormalRotation)
        .Field("PressedRotation", &Piano_Key::PressedRotation)
        .Field("lerper", &Piano_Key::lerper)
        .Method("Press", &Piano_Key::Press)
        .Method("UnPress", &Piano_Key::UnPress);
}

void Piano_Key::Start() { transform()->SetLocalEulerAngles(NormalRotation); }

void Piano_Key::OnCollisionEnter(Collision& other) {
    if (other.gameObject() && other.gameObject()->CompareTag("Player")) Press();
}

void Piano_Key::OnCollisionExit(Collision& other) {
    if (other.gameObject() && other.gameObject()->CompareTag("Player")) UnPress();
}

void Piano_Key::Press() {
    // `lastPressed` is not cleared on release: stepping on A, A, B, A sounds A, B, A. A refused
    // press leaves `pressed` false, so stepping off then does nothing.
    if (pressed || lastPressed.Get() == this) return;
    lastPressed = Ref<Piano_Key>(this);
    lerper.Start(NormalRotation, PressedRotation, [this] { DoneAndPlayNote(); });
    activated = true;
    pressed = true;
}

void Piano_Key::UnPress() {
    if (!pressed) return;
    if (activated) {  // still going down: come back up once the note has played
        // `pressed` stays true here, so the later call from Update gets past the first check.
        unpressOnDone = true;
        return;
    }
    lerper.Start(PressedRotation, NormalRotation, [this] { Done(); });
    activated = true;
    pressed = false;
}

void Piano_Key::DoneAndPlayNote() {
    if (Piano* p = piano.Get()) p->PlayAudio(Clip, this);
    activated = false;
}

void Piano_Key::Update() {
    if (activated) transform()->SetLocalEulerAngles(lerper.GetValue());
    // The release waits for the end of the press; it starts here, outside the lerp's call.
    if (!activated && unpressOnDone) {
        // Cleared before the call, so the release is started once.
        unpressOnDone = false;
        UnPress();
    }
}

}  // namespace heft

/*
 * Counts noise messages while the rat sleeps and, once enough have come, sets it running along a
 * spline. OnNoise does the counting and calls Run, which starts the cursor, hangs the rat under
 * PathPoint and swaps the particles; from then on Update turns the rat and watches for the end of
 * the path. `activated` divides the two phases and is not cleared again, so a rat runs once.
 */
#include "game/interactables/Rat.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/spline/SplineCursor.h"
#include "game/analytics/CheckPointManager.h"
#include "game/core/Configs.h"
#include "game/core/Msg.h"
#include "game/utility/Noice_Msg.h"

namespace heft {

void Rat::Reflect(TypeBuilder<Rat>& t) {
    t.Base<Behaviour>()
        .Field("myAnimator", &Rat::myAnimator)
        .Field("path", &Rat::path)
        .Field("PathPoint", &Rat::PathPoint)
        .Field("sleepParticle", &Rat::sleepParticle)
        .Field("scareParticle", &Rat::scareParticle)
        .Field("OnRun", &Rat::OnRun);
}

void Rat::Start() { Msg::AddListener<Noice_Msg>(this, &Rat::OnNoise); }

// Undoes the registration made in Start, so no message is sent to a destroyed rat.
void Rat::OnDestroy() { Msg::RemoveListener<Noice_Msg>(this, &Rat::OnNoise); }

void Rat::OnNoise(Noice_Msg&) {
    if (activated) return;
    // Compared before counting: noises one to three see 0, 1 and 2 and are slept through, and the
    // fourth sees 3 and wakes the rat.
    const bool wakes = counter >= NoisesSleptThrough;
    ++counter;
    if (wakes) Run();
}

void Rat::Run() {
    // Set first, so a noise raised by the steps below is ignored by OnNoise and cannot start a
    // second run.
    activated = true;
    if (Animator* a = myAnimator.Get()) a->SetBool("Walk", true);
    if (SplineCursor* c = path.Get()) {
        c->speed = RunSpeed;
        c->autoAdvance = true;
    }
    if (Transform* p = PathPoint.Get()) transform()->SetParent(p, true);
    if (ParticleSystem* s = sleepParticle.Get()) s->Stop();
    if (ParticleSystem* s = scareParticle.Get()) s->Play();
    CheckPointManager::SendCheckpoint("Rat_Run");
    OnRun.Invoke();
}

void Rat::Update() {
    if (!activated) {
        if (Configs::DebugBuild() && Input::GetKey(KeyCode::LeftShift) && Input::GetKey(KeyCode::LeftControl) &&
            Input::GetKeyDown(KeyCode::R)) {
            Noice_Msg noise;
            OnNoise(noise);
        }
        return;
    }
    Transform* t = transform();
    // Turns the rat until it lines up with its parent, PathPoint. At 360 degrees a second a frame
    // of 0.02 s turns it by up to 7.2 degrees, and the turn stops at identity without
    // overshooting.
    t->SetLocalRotation(Quaternion::RotateTowards(t->localRotation(), Quaternion::identity(),
                                                  TurnDegreesPerSecond * Time::deltaTime()));
    // Without a path this test is never true, and the rat stays in the scene.
    if (SplineCursor* c = path.Get(); c && c->ratio() >= 1.0f) gameObject()->SetActive(false);
}

}  // namespace heft

/*
 * Runs a timed sequence over the workers on one object. Awake gathers targets, workers and data
 * fields; Play saves the transform, starts the workers and picks the one engine callback that will
 * tick. Each tick advances Timer_, ends the run when LifeTime is reached, and then updates the
 * workers. They read the timer back through their settings reference, which Validate sets.
 */
#include "game/manipulators/Manipulator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

void Manipulator::Reflect(TypeBuilder<Manipulator>& t) {
    t.Base<Behaviour>()
        .Field("PlayOnStart", &Manipulator::PlayOnStart)
        .Field("TransformToManipulate", &Manipulator::TransformToManipulate)
        .Field("RigidbodyToManipulate", &Manipulator::RigidbodyToManipulate)
        .Field("RendererToManipulate", &Manipulator::RendererToManipulate)
        .Field("LifeTime", &Manipulator::LifeTime)
        .Field("updateMode", &Manipulator::updateMode)
        .Field("OnFinished", &Manipulator::OnFinished)
        .Method("Play", &Manipulator::Play)
        .Method("Stop", &Manipulator::Stop)
        .Method("OnReset", &Manipulator::OnReset);
}

void Manipulator::Awake() { Validate(); }

void Manipulator::Start() {
    if (PlayOnStart) Play();
}

// Ends a current run silently: neither the workers' Stop nor OnFinished is called.
void Manipulator::Validate() {
    activated_ = false;
    // The three targets are filled in together. When a transform is already set, a null rigidbody
    // or renderer stays null.
    if (!TransformToManipulate) {
        TransformToManipulate = transform();
        RigidbodyToManipulate = gameObject()->GetComponent<Rigidbody>();
        RendererToManipulate = gameObject()->GetComponent<Renderer>();
    }
    Manipulaters.clear();
    for (ManipulatorWorker* w : gameObject()->GetComponents<ManipulatorWorker>()) {
        w->settings = this;
        Manipulaters.push_back(w);
    }
    // Has to come after the loop, since the table is built from the list just gathered.
    data.FillData(Manipulaters, gameObject()->name());
}

// Ignores null and duplicates. It sets no settings and adds no data fields, and the next Validate
// rebuilds the list from the object's components.
void Manipulator::AddManipulater(ManipulatorWorker* worker) {
    if (!worker) return;
    for (const Ref<ManipulatorWorker>& w : Manipulaters)
        if (w.Get() == worker) return;
    Manipulaters.push_back(worker);
}

void Manipulator::Play() {
    // The callback is fixed for the run here; a later change of updateMode moves the ticking only
    // at the next Play.
    fixedUpdate_ = updateMode == UpdateMode::FixedUpdate;
    lateUpdate_ = updateMode == UpdateMode::LateUpdate;
    update_ = updateMode == UpdateMode::Update || updateMode == UpdateMode::UnscaledUpdate;
    Timer_ = 0.0f;
    // Saved before the workers' Play hooks, so a hook that moves the target does not alter the
    // state OnReset returns to.
    CashData();
    // Index loop: a worker may play or stop sequences (this one too) from its hook.
    for (size_t i = 0; i < Manipulaters.size(); ++i)
        if (ManipulatorWorker* w = Manipulaters[i].Get()) {
            w->failLogged_ = false;
            w->Play();
        }
    activated_ = true;
}

void Manipulator::Stop(bool invokeEvent) {
    // Cleared before the hooks and the event: a Play called from OnFinished sets it again, and the
    // new run stays active.
    activated_ = false;
    for (size_t i = 0; i < Manipulaters.size(); ++i)
        if (ManipulatorWorker* w = Manipulaters[i].Get()) w->Stop();
    if (invokeEvent) OnFinished.Invoke();
}

// Leaves activated_ alone, so a running sequence carries on from 0. The transform is restored
// first, and worker hooks see it in place.
void Manipulator::OnReset() {
    if (casher.dataCashed) ResetData();
    Timer_ = 0.0f;
    for (size_t i = 0; i < Manipulaters.size(); ++i)
        if (ManipulatorWorker* w = Manipulaters[i].Get()) w->OnReset();
}

void Manipulator::CashData() { casher.CashData(TransformToManipulate.Get()); }

void Manipulator::ResetData() { casher.ResetData(TransformToManipulate.Get()); }

float Manipulator::GetRLifeTime() const {
    // A zero life time is over at once.
    if (LifeTime <= 0.0f) return 1.0f;
    // With LifeTime 5, a timer of 2 gives 0.4 and a timer of 5.01 gives 1.
    return std::clamp(Timer_ / LifeTime, 0.0f, 1.0f);
}

float Manipulator::GetDTime() const {
    switch (updateMode) {
        case UpdateMode::UnscaledUpdate: return Time::unscaledDeltaTime();
        case UpdateMode::FixedUpdate: return Time::fixedDeltaTime();
        case UpdateMode::Update:
        case UpdateMode::LateUpdate: break;
    }
    return Time::deltaTime();
}

void Manipulator::Tick() {
    if (!activated_) return;
    Timer_ += GetDTime();
    // No return after Stop: with LifeTime 5, a step from 4.99 to 5.01 stops the run and the loop
    // below still updates the workers at 1. If OnFinished called Play, Timer_ is 0 again and this
    // pass sees the new run's start.
    if (Timer_ >= LifeTime) Stop(true);
    for (size_t i = 0; i < Manipulaters.size(); ++i)
        if (ManipulatorWorker* w = Manipulaters[i].Get()) w->DoUpdate();
}

void Manipulator::Update() {
    if (update_) Tick();
}

void Manipulator::LateUpdate() {
    if (lateUpdate_) Tick();
}

void Manipulator::FixedUpdate() {
    if (fixedUpdate_) Tick();
}

}  // namespace heft

/*
 * Lets a sequence act on the world outside it: its workers call actions and events, play, stop or
 * reset other sequences, or store a scene value in their own. Since a called sequence may lead
 * back to the caller, each outgoing call to an action, event or sequence is made under the
 * worker's guard_. A call that comes back while the guard is held is reported with kLoop and goes
 * no further. Apart from that, workers differ in whether an empty reference is reported or passed
 * over.
 */
#include "game/manipulators/workers/M_SequenceWorkers.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/manipulators/Manipulator.h"
#include "game/utility/ListUtility.h"

namespace heft {

namespace {
// If A plays B and B plays A, the call arriving back at A's worker ends with this message instead
// of recursing until the stack runs out.
constexpr const char* kLoop = "the sequences it calls call it again (a loop); the inner call is skipped";
}  // namespace

void M_ActionInvokeOnStop::Reflect(TypeBuilder<M_ActionInvokeOnStop>& t) {
    t.Base<ManipulatorWorker>().Field("ActionToInvoke", &M_ActionInvokeOnStop::ActionToInvoke);
}
void M_ActionInvokeOnStop::Stop() {
    // The scope has to be a named local: it must last until the action returns, and a temporary
    // would be gone at the end of its own statement.
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("Stop", kLoop);
    // An unset action is passed over without a report.
    if (ActionToInvoke.value) ActionToInvoke.value();
}

void M_EventInvokeOnPlay::Reflect(TypeBuilder<M_EventInvokeOnPlay>& t) {
    t.Base<ManipulatorWorker>().Field("EventToInvoke", &M_EventInvokeOnPlay::EventToInvoke);
}
void M_EventInvokeOnPlay::Play() {
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("Play", kLoop);
    EventToInvoke.Invoke();
}

void M_EventInvokeOnStop::Reflect(TypeBuilder<M_EventInvokeOnStop>& t) {
    t.Base<ManipulatorWorker>().Field("EventToInvoke", &M_EventInvokeOnStop::EventToInvoke);
}
void M_EventInvokeOnStop::Stop() {
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("Stop", kLoop);
    EventToInvoke.Invoke();
}

void M_EventInvokeEvery::Reflect(TypeBuilder<M_EventInvokeEvery>& t) {
    t.Base<M_LTTimedEvent>().Field("Event", &M_EventInvokeEvery::Event);
}
// The base class decides when this runs; only the effect is defined here.
void M_EventInvokeEvery::DoEvent() {
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("DoUpdate", kLoop);
    Event.Invoke();
}

void M_ManipulatorPlayer::Reflect(TypeBuilder<M_ManipulatorPlayer>& t) {
    t.Base<ManipulatorWorker>().Field("manipulators", &M_ManipulatorPlayer::manipulators).Field("StopOnStop", &M_ManipulatorPlayer::StopOnStop);
}
// Index loops: a played sequence may change this one's state re-entrantly.
void M_ManipulatorPlayer::Play() {
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("Play", kLoop);
    // Entries are played in list order, and empty ones are skipped without a report.
    for (size_t i = 0; i < manipulators.size(); ++i)
        if (Manipulator* m = manipulators[i].Get()) m->Play();
}
void M_ManipulatorPlayer::Stop() {
    // Tested ahead of the guard, so a worker that stops nothing never reports a loop from here.
    if (!StopOnStop) return;
    // Play, Stop and OnReset share one guard, so a Stop that arrives while Play is still going
    // through the list is refused as well.
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("Stop", kLoop);
    for (size_t i = 0; i < manipulators.size(); ++i)
        if (Manipulator* m = manipulators[i].Get()) m->Stop(true);
}
// The reset is passed on whatever StopOnStop says.
void M_ManipulatorPlayer::OnReset() {
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("OnReset", kLoop);
    for (size_t i = 0; i < manipulators.size(); ++i)
        if (Manipulator* m = manipulators[i].Get()) m->OnReset();
}

void M_ManipulatorPlayOnStop::Reflect(TypeBuilder<M_ManipulatorPlayOnStop>& t) {
    t.Base<ManipulatorWorker>().Field("manipulators", &M_ManipulatorPlayOnStop::manipulators);
}
void M_ManipulatorPlayOnStop::Stop() {
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("Stop", kLoop);
    for (size_t i = 0; i < manipulators.size(); ++i)
        if (Manipulator* m = manipulators[i].Get()) m->Play();
}

void M_ManipulatorPlayRandom::Reflect(TypeBuilder<M_ManipulatorPlayRandom>& t) {
    t.Base<ManipulatorWorker>().Field("Manipulators", &M_ManipulatorPlayRandom::Manipulators);
}
void M_ManipulatorPlayRandom::Play() {
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("Play", kLoop);
    // The draw needs at least one entry, so an empty list is reported before it.
    if (Manipulators.empty()) return Fail("Play", "Manipulators is empty");
    // If the entry drawn is an empty reference, nothing plays and nothing is reported.
    if (Manipulator* m = ListUtility::GetRandom(Manipulators).Get()) m->Play();
}

void M_ManipulatorStopOnPlay::Reflect(TypeBuilder<M_ManipulatorStopOnPlay>& t) {
    t.Base<ManipulatorWorker>().Field("manipulator", &M_ManipulatorStopOnPlay::manipulator).Field("InvokeEvent", &M_ManipulatorStopOnPlay::InvokeEvent);
}
void M_ManipulatorStopOnPlay::Play() {
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("Play", kLoop);
    Manipulator* m = manipulator.Get();
    if (!m) return Fail("Play", "no manipulator");
    // InvokeEvent is handed on as the argument for which the other stopping workers here pass
    // true.
    m->Stop(InvokeEvent);
}

void M_ManipulatorStopOnStop::Reflect(TypeBuilder<M_ManipulatorStopOnStop>& t) {
    t.Base<ManipulatorWorker>().Field("manipulator", &M_ManipulatorStopOnStop::manipulator);
}
void M_ManipulatorStopOnStop::Stop() {
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("Stop", kLoop);
    Manipulator* m = manipulator.Get();
    if (!m) return Fail("Stop", "no manipulator");
    m->Stop(true);
}

void M_PlayManipulatorAfter::Reflect(TypeBuilder<M_PlayManipulatorAfter>& t) {
    t.Base<ManipulatorWorker>().Field("manipulator", &M_PlayManipulatorAfter::manipulator).Field("After", &M_PlayManipulatorAfter::After);
}
void M_PlayManipulatorAfter::DoUpdate() {
    // Ticks rarely hit After exactly, so the first one at or past it counts: with After at 2 and
    // ticks at 1.9 and 2.1, the second one plays.
    if (done_ || GetTime() < After) return;
    // Set before the checks and the call, so a loop or an empty manipulator is reported once and
    // not on each later tick, and a tick reached from inside the call does not play again.
    done_ = true;
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("DoUpdate", kLoop);
    Manipulator* m = manipulator.Get();
    if (!m) return Fail("DoUpdate", "no manipulator");
    m->Play();
}

void M_PlayManipulatorAt::Reflect(TypeBuilder<M_PlayManipulatorAt>& t) {
    t.Base<M_LTTimedEvent>().Field("manipulator", &M_PlayManipulatorAt::manipulator);
}
void M_PlayManipulatorAt::DoEvent() {
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("DoUpdate", kLoop);
    Manipulator* m = manipulator.Get();
    if (!m) return Fail("DoUpdate", "no manipulator");
    m->Play();
}
void M_PlayManipulatorAt::OnReset() {
    M_CallGuard::Scope in(guard_);
    if (!in) return Fail("OnReset", kLoop);
    // Unlike DoEvent, a reset accepts an empty manipulator quietly, as there is nothing to put
    // back.
    if (Manipulator* m = manipulator.Get()) m->OnReset();
}

void M_SetTransformValueFromSceneOnPlay::Reflect(TypeBuilder<M_SetTransformValueFromSceneOnPlay>& t) {
    t.Base<ManipulatorWorker>()
        .Field("FieldName", &M_SetTransformValueFromSceneOnPlay::FieldName)
        .Field("valueGetter", &M_SetTransformValueFromSceneOnPlay::valueGetter);
}
void M_SetTransformValueFromSceneOnPlay::Play() {
    // No value source exists in the game's content yet, so an empty one is the normal
    // case and not an error.
    Manipulator* m = settings.Get();
    ManipulatorValueGetter<Ref<Transform>>* source = valueGetter.Get();
    if (!m || !source) return;
    // The value is read once per Play and stored under FieldName in the worker's own sequence; a
    // later change at the source shows only after another Play.
    m->Set<Ref<Transform>>(FieldName, source->GetValue());
}

}  // namespace heft

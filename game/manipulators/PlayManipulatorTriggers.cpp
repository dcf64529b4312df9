/*
 * Starts manipulators in answer to engine callbacks, key presses, bus messages and trigger
 * contacts. Each component waits for its own event and then passes its references to PlayIfSet,
 * which plays those that are set and skips the rest. Most components keep no state between events:
 * only the stepping one remembers an index and the trigger one a finished flag. The message
 * component needs its Start to run before it can react, because that is where it subscribes.
 */
#include "game/manipulators/PlayManipulatorTriggers.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"
#include "game/manipulators/Manipulator.h"

namespace heft {

namespace {
void PlayIfSet(const Ref<Manipulator>& m) {
    // The reference is resolved at the moment of the event, so an empty one is simply passed over,
    // with no error logged.
    if (Manipulator* p = m.Get()) p->Play();
}
}  // namespace

void PlayManipulatorOnEnable::Reflect(TypeBuilder<PlayManipulatorOnEnable>& t) {
    t.Base<Behaviour>().Field("manipulator", &PlayManipulatorOnEnable::manipulator);
}
void PlayManipulatorOnEnable::OnEnable() { PlayIfSet(manipulator); }

void PlayManipulatorOnStart::Reflect(TypeBuilder<PlayManipulatorOnStart>& t) {
    t.Base<Behaviour>().Field("manipulator", &PlayManipulatorOnStart::manipulator);
}
void PlayManipulatorOnStart::Start() { PlayIfSet(manipulator); }

void PlayManipulatorOnKeyDown::Reflect(TypeBuilder<PlayManipulatorOnKeyDown>& t) {
    t.Base<Behaviour>().Field("key", &PlayManipulatorOnKeyDown::key).Field("manipulators", &PlayManipulatorOnKeyDown::manipulators);
}
void PlayManipulatorOnKeyDown::Update() {
    if (!Input::GetKeyDown(key)) return;
    // One press starts the whole list in index order within the same update; an empty entry does
    // not hold up those after it.
    for (size_t i = 0; i < manipulators.size(); ++i) PlayIfSet(manipulators[i]);
}

void PlayNextManipulatorOnKeyDown::Reflect(TypeBuilder<PlayNextManipulatorOnKeyDown>& t) {
    t.Base<Behaviour>()
        .Field("keyCode", &PlayNextManipulatorOnKeyDown::keyCode)
        .Field("manipulators", &PlayNextManipulatorOnKeyDown::manipulators)
        .Method("PlayNext", &PlayNextManipulatorOnKeyDown::PlayNext);
}
void PlayNextManipulatorOnKeyDown::Update() {
    if (Input::GetKeyDown(keyCode)) PlayNext();
}
void PlayNextManipulatorOnKeyDown::PlayNext() {
    // Besides having nothing to play, an empty list would make the modulo below divide by zero.
    // The index is left as it was.
    if (manipulators.empty()) return;
    // Adding one first turns the initial -1 into 0. With three entries the index runs 0, 1, 2,
    // then 3 % 3 = 0. The modulo also brings the index back into range if the list has shrunk. An
    // empty entry still uses up its turn.
    CurrentIndex_ = int((size_t(CurrentIndex_ + 1)) % manipulators.size());
    PlayIfSet(manipulators[size_t(CurrentIndex_)]);
}

void PlayManipulatorOnMessage::Reflect(TypeBuilder<PlayManipulatorOnMessage>& t) {
    t.Base<Behaviour>().Field("manipulator", &PlayManipulatorOnMessage::manipulator).Field("MessageName", &PlayManipulatorOnMessage::MessageName);
}
void PlayManipulatorOnMessage::Start() {
    // The name is resolved once, here, so changing MessageName after Start does not move the
    // subscription.
    const TypeInfo* type = Msg::GetType(MessageName);
    if (!type) {
        Debug::LogError("PlayManipulatorOnMessage on '" + gameObject()->name() + "': MessageName '" + MessageName +
                        "' is not a registered message type");
        // Without a type there is nothing to subscribe to, so the component stays silent after
        // this one error.
        return;
    }
    Msg::AddListener(type, Msg::MessageHandleDelegate(this, &PlayManipulatorOnMessage::OnMessage));
}
// Only the arrival of the message type matters; its contents are ignored.
void PlayManipulatorOnMessage::OnMessage(Message&) { PlayIfSet(manipulator); }

void PlayManipulatorOnTrigger::Reflect(TypeBuilder<PlayManipulatorOnTrigger>& t) {
    t.Base<Behaviour>()
        .Field("manipulator", &PlayManipulatorOnTrigger::manipulator)
        .Field("Tag", &PlayManipulatorOnTrigger::Tag)
        .Field("InvokeOneTime", &PlayManipulatorOnTrigger::InvokeOneTime)
        .Method("ReEnable", &PlayManipulatorOnTrigger::ReEnable);
}
void PlayManipulatorOnTrigger::OnTriggerEnter(Collider& other) {
    // A collider with another tag returns here and so does not use up the single run of
    // InvokeOneTime.
    if (finished_ || !other.gameObject()->CompareTag(Tag)) return;
    for (size_t i = 0; i < manipulator.size(); ++i) PlayIfSet(manipulator[i]);
    // Set once the list has been gone through, even if its entries were all empty. From then on
    // entries are ignored until ReEnable clears the flag.
    if (InvokeOneTime) finished_ = true;
}

}  // namespace heft

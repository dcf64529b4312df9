/*
 * Switches scene objects on or off at Play, at a timed event or at Stop. The three workers with a
 * single object report an empty reference through Fail, while the list worker passes over empty
 * entries. The workers do not remember the earlier state, so none of them restores it.
 */
#include "game/manipulators/workers/M_GameObjectWorkers.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void M_GameObjectSetActive::Reflect(TypeBuilder<M_GameObjectSetActive>& t) {
    t.Base<ManipulatorWorker>().Field("ObjectToSetStatus", &M_GameObjectSetActive::ObjectToSetStatus).Field("Status", &M_GameObjectSetActive::Status);
}
void M_GameObjectSetActive::Play() {
    GameObject* go = ObjectToSetStatus.value.Get();
    if (!go) return Fail("Play", "ObjectToSetStatus is empty");
    go->SetActive(Status);
}

void M_GameObjectSetActiveAt::Reflect(TypeBuilder<M_GameObjectSetActiveAt>& t) {
    t.Base<ManipulatorTimedWorker>()
        .Field("ObjectToSetActive", &M_GameObjectSetActiveAt::ObjectToSetActive)
        .Field("ActiveState", &M_GameObjectSetActiveAt::ActiveState);
}
// Holds only the action; the moment it runs is decided by ManipulatorTimedWorker, whose settings
// come in through Base in Reflect.
void M_GameObjectSetActiveAt::TimedEvent() {
    GameObject* go = ObjectToSetActive.value.Get();
    if (!go) return Fail("DoUpdate", "ObjectToSetActive is empty");
    go->SetActive(ActiveState.value);
}

void M_GameObjectSetActiveOnStop::Reflect(TypeBuilder<M_GameObjectSetActiveOnStop>& t) {
    t.Base<ManipulatorWorker>()
        .Field("ObjectToChangeStatus", &M_GameObjectSetActiveOnStop::ObjectToChangeStatus)
        .Field("Status", &M_GameObjectSetActiveOnStop::Status);
}
// Both the object and the state are read at Stop, so changes made while the sequence runs still
// count.
void M_GameObjectSetActiveOnStop::Stop() {
    GameObject* go = ObjectToChangeStatus.value.Get();
    if (!go) return Fail("Stop", "ObjectToChangeStatus is empty");
    go->SetActive(Status.value);
}

void M_GameObjectSetListActive::Reflect(TypeBuilder<M_GameObjectSetListActive>& t) {
    t.Base<ManipulatorWorker>().Field("Objects", &M_GameObjectSetListActive::Objects).Field("Status", &M_GameObjectSetListActive::Status);
}
void M_GameObjectSetListActive::Play() {
    // A destroyed or unset entry is skipped without a report, so the remaining objects still get
    // their state.
    for (size_t i = 0; i < Objects.size(); ++i)
        if (GameObject* go = Objects[i].Get()) go->SetActive(Status);
}

}  // namespace heft

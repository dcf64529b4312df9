/*
 * Declares workers that apply an active state to one object or to a list. What can be changed from
 * outside through GetFields depends on the member types: data fields may be listed, plain members
 * are set through Reflect alone. The state defaults to true in all of them, so an untouched worker
 * switches its objects on.
 */
#pragma once
// Workers that switch scene objects on and off.
#include <vector>

#include "engine/core/Ref.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/ManipulatorTimedWorker.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

// Status is a plain bool, so a caller of GetFields can swap the object but not the state.
class M_GameObjectSetActive final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_GameObjectSetActive>& t);
    M_DataGameObject ObjectToSetStatus{"ObjectToSetStatus"};
    bool Status = true;
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&ObjectToSetStatus}; }
};

// Exposes none of its fields.
class M_GameObjectSetActiveAt final : public ManipulatorTimedWorker {
public:
    static void Reflect(TypeBuilder<M_GameObjectSetActiveAt>& t);
    M_DataGameObject ObjectToSetActive{"ObjectToSetActive"};
    M_DataBool ActiveState{"ActiveState", true};
    void TimedEvent() override;
};

class M_GameObjectSetActiveOnStop final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_GameObjectSetActiveOnStop>& t);
    M_DataGameObject ObjectToChangeStatus{"ObjectToChangeStatus"};
    M_DataBool Status{"Status", true};
    void Stop() override;
    // Unlike the worker that acts at Play, this one exposes the state too.
    std::vector<FieldSlot> GetFields() override { return {&ObjectToChangeStatus, &Status}; }
};

// Applies one Status to the whole list and does not override GetFields, as neither member is a
// data field.
class M_GameObjectSetListActive final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_GameObjectSetListActive>& t);
    std::vector<Ref<GameObject>> Objects;
    bool Status = true;
    void Play() override;
};

}  // namespace heft

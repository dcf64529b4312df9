#pragma once
// A step of a Manipulator sequence, on the same object as its sequence. The sequence
// calls, in list order: Play when a run starts, DoUpdate on every tick (also the last
// tick, after Stop), Stop when the run ends, OnReset on a reset. Inside them a worker
// may Play, Stop or OnReset its own or another sequence; the call takes effect at once.
// DoUpdate must allocate nothing.
//
// A worker that cannot act (its target is missing) calls Fail and returns: the failure
// is logged once per run and the rest of the pass goes on.
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class M_Data;
class Manipulator;

class ManipulatorWorker : public Behaviour {
public:
    static void Reflect(TypeBuilder<ManipulatorWorker>& t);

    // One field handed to the table; `owner` is the object that keeps the field alive
    // (the worker itself when empty).
    struct FieldSlot {
        FieldSlot(M_Data* f) : field(f) {}  // NOLINT: a field alone is the common case
        FieldSlot(M_Data* f, Ref<Object> o) : field(f), owner(o) {}
        M_Data* field = nullptr;
        Ref<Object> owner;
    };

    Ref<Manipulator> settings;

    virtual void Play() {}
    virtual void DoUpdate() {}
    virtual void Stop() {}
    virtual void OnReset() {}
    // Called at validation only.
    virtual std::vector<FieldSlot> GetFields() { return {}; }

    float GetRLifeTime() const;
    float GetDTime() const;
    float GetTime() const;

protected:
    // Logs "<worker> on '<object>' skipped in <operation>: <reason>" once per run.
    void Fail(std::string_view operation, std::string_view reason);

private:
    friend class Manipulator;
    bool failLogged_ = false;
};

}  // namespace heft

#pragma once
// Workers that run callbacks and play, stop or reset other sequences.
//
// Sequences that start or stop each other can form a loop (A stops B, whose worker stops
// A again; a sequence that plays itself on Play). Each of these workers refuses to be
// re-entered while its own call is still running: the loop is logged once per run and
// broken there instead of overflowing the stack.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Event.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/M_LTTimedEvent.h"
#include "game/manipulators/ManipulatorValueSources.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

class Transform;

// The re-entry guard each of these workers holds: a Scope is false while the worker is
// already inside one of its own calls.
class M_CallGuard {
public:
    class Scope {
    public:
        explicit Scope(M_CallGuard& g) : g_(g), entered_(!g.busy_) { g.busy_ = true; }
        ~Scope() {
            if (entered_) g_.busy_ = false;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        explicit operator bool() const { return entered_; }

    private:
        M_CallGuard& g_;
        bool entered_;
    };

private:
    bool busy_ = false;
};

class M_ActionInvokeOnStop final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ActionInvokeOnStop>& t);
    M_DataAction ActionToInvoke{"ActionToInvoke"};
    void Stop() override;
    std::vector<FieldSlot> GetFields() override { return {&ActionToInvoke}; }

private:
    M_CallGuard guard_;
};

class M_EventInvokeOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_EventInvokeOnPlay>& t);
    Event<> EventToInvoke;
    void Play() override;

private:
    M_CallGuard guard_;
};

class M_EventInvokeOnStop final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_EventInvokeOnStop>& t);
    Event<> EventToInvoke;
    void Stop() override;

private:
    M_CallGuard guard_;
};

// Runs Event at every mark of the life time (M_LTTimedEvent).
class M_EventInvokeEvery final : public M_LTTimedEvent {
public:
    static void Reflect(TypeBuilder<M_EventInvokeEvery>& t);
    heft::Event<> Event;
    void DoEvent() override;

private:
    M_CallGuard guard_;
};

// Plays, stops (with StopOnStop) and resets other sequences with its own.
class M_ManipulatorPlayer final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ManipulatorPlayer>& t);
    std::vector<Ref<Manipulator>> manipulators;
    bool StopOnStop = false;
    void Play() override;
    void Stop() override;
    void OnReset() override;

private:
    M_CallGuard guard_;
};

class M_ManipulatorPlayOnStop final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ManipulatorPlayOnStop>& t);
    std::vector<Ref<Manipulator>> manipulators;
    void Stop() override;

private:
    M_CallGuard guard_;
};

class M_ManipulatorPlayRandom final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ManipulatorPlayRandom>& t);
    std::vector<Ref<Manipulator>> Manipulators;
    void Play() override;

private:
    M_CallGuard guard_;
};

class M_ManipulatorStopOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ManipulatorStopOnPlay>& t);
    Ref<Manipulator> manipulator;
    bool InvokeEvent = true;
    void Play() override;

private:
    M_CallGuard guard_;
};

class M_ManipulatorStopOnStop final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_ManipulatorStopOnStop>& t);
    Ref<Manipulator> manipulator;
    void Stop() override;

private:
    M_CallGuard guard_;
};

// Plays the other sequence once per run, on the first tick with Timer >= After seconds.
class M_PlayManipulatorAfter final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_PlayManipulatorAfter>& t);
    Ref<Manipulator> manipulator;
    float After = 0.0f;
    void Play() override { done_ = false; }
    void DoUpdate() override;

private:
    bool done_ = false;
    M_CallGuard guard_;
};

// Plays the other sequence at every mark of the life time; a reset resets it too.
class M_PlayManipulatorAt final : public M_LTTimedEvent {
public:
    static void Reflect(TypeBuilder<M_PlayManipulatorAt>& t);
    Ref<Manipulator> manipulator;
    void DoEvent() override;
    void OnReset() override;

private:
    M_CallGuard guard_;
};

// Puts a transform from a value source into the sequence's table under FieldName.
class M_SetTransformValueFromSceneOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_SetTransformValueFromSceneOnPlay>& t);
    std::string FieldName;
    AssetRef<ManipulatorValueGetter<Ref<Transform>>> valueGetter;
    void Play() override;
};

}  // namespace heft

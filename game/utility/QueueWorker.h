#pragma once
// Runs designer-placed steps one after another; each step reports its own completion.
// A step that never reports stops the queue there.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;

class QueueEntry : public Behaviour {
public:
    void Run(Action onDone) {
        this->onDone = std::move(onDone);
        OnRun();
    }
    virtual void OnRun() = 0;

protected:
    void OnDone() {
        if (onDone) {
            Action done = onDone;
            done();
        }
    }

private:
    Action onDone;
};

class QueueWorker final : public Behaviour {
public:
    static void Reflect(TypeBuilder<QueueWorker>& t);
    std::vector<Ref<QueueEntry>> queueEntries;
    int Index = 0;

    void Start() override;

private:
    void StartQueue();
    void RunCurrent();
    void EntryDone();
};

}  // namespace heft

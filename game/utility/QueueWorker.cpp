/*
 * Walks a list of entries with a shared cursor: each entry is run with a callback that moves the
 * cursor on and runs the next. Starting goes through Invoke with a delay of one frame's time.
 */
#include "game/utility/QueueWorker.h"

#include "engine/reflect/TypeBuilder.h"

#include "engine/core/Time.h"

namespace heft {

void QueueWorker::Start() { Invoke(&QueueWorker::StartQueue, Time::deltaTime()); }

void QueueWorker::StartQueue() {
    Index = 0;
    RunCurrent();
}

void QueueWorker::RunCurrent() {
    if (Index < 0 || Index >= static_cast<int>(queueEntries.size())) return;  // empty queue: nothing to run
    QueueEntry* e = queueEntries[size_t(Index)].Get();
    if (!e) return;
    // The callback may outlive this object, so it holds a Ref and does nothing once that gives
    // null.
    Ref<QueueWorker> self(this);
    e->Run([self] {
        if (QueueWorker* w = self.Get()) w->EntryDone();
    });
}

void QueueWorker::EntryDone() {
    ++Index;
    if (Index < static_cast<int>(queueEntries.size())) RunCurrent();
}

void QueueWorker::Reflect(TypeBuilder<QueueWorker>& t) {
    t.Field("queueEntries", &QueueWorker::queueEntries).Field("Index", &QueueWorker::Index);
}

}  // namespace heft

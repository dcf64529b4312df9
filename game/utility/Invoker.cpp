/*
 * Runs callbacks after a delay in game time. invokes owns the entries and is what Update walks;
 * dictioanry holds plain pointers to the same entries grouped by owner id, so a cancel searches
 * one owner's calls only. Entries leave through RemoveData, which puts off freeing them while
 * Update is walking.
 */
#include "game/utility/Invoker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SessionState.h"
#include "engine/core/Time.h"

namespace heft {

namespace {
SessionStatic<Ref<Invoker>> g_invoker;
}

Invoker* Invoker::Instance() {
    if (Invoker* i = g_invoker.Get(); i && !i->IsDestroying()) return i;
    GameObject* managers = GameObject::Find("Managers");
    if (!managers) managers = GameObject::Create("Managers");
    GameObject* go = GameObject::Create("Invoker", managers->transform());
    g_invoker = go->AddComponent<Invoker>();
    return g_invoker.Get();
}

void Invoker::InvokeAction(Object* ob, const BoundAction& action, float time) {
    Invoker* self = Instance();
    auto data = std::make_unique<InvokeData>();
    data->ob = Ref<Object>(ob);
    data->name = action;
    data->action = action;
    data->timer = time;
    data->time = 0.0f;
    self->dictioanry[Ref<Object>(ob).id().Packed()].push_back(data.get());
    self->invokes.push_back(std::move(data));
}

void Invoker::CancelInvoke(Object* ob, const BoundAction& action) {
    Invoker* self = g_invoker.Get();
    if (!self) return;
    auto it = self->dictioanry.find(Ref<Object>(ob).id().Packed());
    if (it == self->dictioanry.end()) return;
    for (InvokeData* d : it->second)
        if (d->name == action && d->action == action) {
            // Cancels one entry at most, so a callback queued twice stays queued once. The return
            // must follow at once, because RemoveData erases from the vector being looped over.
            self->RemoveData(d);
            return;
        }
}

void Invoker::Remove(InvokeData* data) {
    if (Invoker* self = g_invoker.Get()) self->RemoveData(data);
}

void Invoker::RemoveData(InvokeData* data) {
    if (!data || data->removed) return;
    data->removed = true;
    auto it = dictioanry.find(data->ob.id().Packed());
    if (it != dictioanry.end()) std::erase(it->second, data);
    // During a walk the entry is only marked, as erasing would shift the indexes Update is using.
    if (!walking_) std::erase_if(invokes, [](const auto& d) { return d->removed; });
}

size_t Invoker::pendingCount() const {
    return static_cast<size_t>(std::count_if(invokes.begin(), invokes.end(), [](const auto& d) { return !d->removed; }));
}

void Invoker::Update() {
    walking_ = true;
    const float dt = Time::deltaTime();
    // Last to first; calls added meanwhile sit beyond the start and wait for the next frame.
    for (size_t i = invokes.size(); i-- > 0;) {
        InvokeData* d = invokes[i].get();
        if (d->removed) continue;
        d->time += dt;
        // A 0.25 s delay with 0.1 s frames runs on the third Update.
        if (d->timer <= d->time) {
            // The copy outlives the entry, which is removed first so that the callback can queue
            // itself again.
            BoundAction a = d->action;
            RemoveData(d);
            a();
        }
    }
    walking_ = false;
    std::erase_if(invokes, [](const auto& d) { return d->removed; });
}

void Invoker::OnDestroy() {
    // Another Invoker may already have been stored here, and must not be cleared.
    if (g_invoker.Get() == this) g_invoker = nullptr;
}

}  // namespace heft

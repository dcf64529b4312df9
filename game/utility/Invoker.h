#pragma once
// Delayed calls on game time on behalf of an owner object, which can be cancelled by
// (owner, callback). Created on first use under the "Managers" object; lives with the scene.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/ActionList.h"
#include "game/utility/InvokeData.h"

namespace heft {

class Invoker final : public Behaviour {
public:
    static Invoker* Instance();  // creates it when needed

    static void InvokeAction(Object* ob, const BoundAction& action, float time);
    template <class C>
    static void InvokeAction(C* ob, void (C::*method)(), float time) {
        InvokeAction(ob, BoundAction::Bind(ob, method), time);
    }
    static void CancelInvoke(Object* ob, const BoundAction& action);
    template <class C>
    static void CancelInvoke(C* ob, void (C::*method)()) {
        CancelInvoke(ob, BoundAction::Bind(ob, method));
    }
    static void Remove(InvokeData* data);

    size_t pendingCount() const;

    void Update() override;
    void OnDestroy() override;

private:
    void RemoveData(InvokeData* data);
    std::unordered_map<uint64_t, std::vector<InvokeData*>> dictioanry;
    std::vector<std::unique_ptr<InvokeData>> invokes;
    bool walking_ = false;
};

}  // namespace heft

#pragma once
// One pending call of the Invoker.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/ActionList.h"

namespace heft {

struct InvokeData {
    Ref<Object> ob;
    BoundAction name;  // the target operation: what a cancel matches against
    float time = 0.0f;   // seconds elapsed
    float timer = 0.0f;  // the delay
    BoundAction action;
    bool removed = false;
};

}  // namespace heft

#pragma once
// Objects that provide a resumable routine.
#include "engine/core/Coroutine.h"

namespace heft {

class IIterator {
public:
    virtual ~IIterator() = default;
    virtual Coroutine GetIterator() = 0;
};

}  // namespace heft

#pragma once
// How a collider, body or joint addresses its record in the physics world: a slot index
// plus the slot's generation. Index 0 is null. A released slot bumps its generation, so
// the handle of a destroyed component never answers for the slot's next record.
#include <cstdint>

namespace heft {

struct PhysicsHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNull() const { return index == 0; }
    bool operator==(const PhysicsHandle&) const = default;
};

}  // namespace heft

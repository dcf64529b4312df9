#pragma once
// The engine's table of live objects. An ObjectId is a slot index plus a generation;
// index 0 is null. Freeing a slot bumps its generation, so an old id never answers
// for the slot's next object.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace heft {

class Object;

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNull() const { return index == 0; }
    bool operator==(const ObjectId&) const = default;
    uint64_t Packed() const { return (uint64_t(generation) << 32) | index; }
};

class ObjectTable {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Resolve(ObjectId id) {
        const auto& slots = Slots();
        if (id.index == 0 || id.index >= slots.size()) return nullptr;
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    static size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
};

}  // namespace heft

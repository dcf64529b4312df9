#include "engine/core/ObjectTable.h"

namespace heft {

namespace {
// The table and its free list are never destroyed: objects held by other statics (built-in
// textures, caches) unregister during exit, in whatever order those statics go.
std::vector<uint32_t>& FreeList() {
    static auto* free = new std::vector<uint32_t>();
    return *free;
}
size_t& Live() {
    static size_t n = 0;
    return n;
}
}  // namespace

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    static auto* slots = new std::vector<Slot>(1);  // slot 0 is the null id
    return *slots;
}

ObjectId ObjectTable::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    ++Live();
    return {index, slots[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    Slot& s = slots[id.index];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;
    FreeList().push_back(id.index);
    --Live();
}

size_t ObjectTable::LiveCount() { return Live(); }

}  // namespace heft

#pragma once
// ComponentCast<T>: a component as T, as dynamic_cast would answer, without its cost on
// every look-up. dynamic_cast walks the class graph and compares type names on each miss,
// and GetComponent misses on most components it passes. The answer depends only on the
// component's dynamic type, so it is kept per type: the offset of T in that type, or none.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class ComponentCast {
public:
    template <class From>
    static T* Of(From* c) {
        if (c == nullptr) return nullptr;
        const std::type_info* type = &typeid(*c);
        Table& table = Get();
        if (!table.slots.empty()) {
            const size_t mask = table.slots.size() - 1;
            for (size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
                const Slot& s = table.slots[i];
                if (s.type == type) return s.offset == kNone ? nullptr : At(c, s.offset);
                if (s.type == nullptr) break;
            }
        }
        T* t = dynamic_cast<T*>(c);
        Insert(table, type, t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNone);
        return t;
    }

private:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool operator==(const Slot&) const = default;
    };
    // Open addressing, at most half full, so a look-up probes a slot or two. It grows
    // (allocates) only the first time a class is met: GetComponent<T> meets hundreds.
    struct Table {
        std::vector<Slot> slots;
        size_t used = 0;
        bool operator==(const Table&) const = default;
    };
    static size_t Hash(const std::type_info* type) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 32);
    }
    static void Place(std::vector<Slot>& slots, const Slot& s) {
        const size_t mask = slots.size() - 1;
        size_t i = Hash(s.type) & mask;
        while (slots[i].type != nullptr) i = (i + 1) & mask;
        slots[i] = s;
    }
    static void Insert(Table& table, const std::type_info* type, std::ptrdiff_t offset) {
        if ((table.used + 1) * 2 > table.slots.size()) {
            std::vector<Slot> grown(table.slots.empty() ? 16 : table.slots.size() * 2);
            for (const Slot& s : table.slots)
                if (s.type) Place(grown, s);
            table.slots.swap(grown);
        }
        Place(table.slots, Slot{type, offset});
        ++table.used;
    }
    template <class From>
    static T* At(From* c, std::ptrdiff_t offset) {
        return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(c)) + offset);
    }
    static Table& Get() {
        // Holds only facts about classes; cleared with the session like every cache.
        static SessionStatic<Table> table;
        return table;
    }
};

}  // namespace heft

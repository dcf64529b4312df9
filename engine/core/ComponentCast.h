#pragma once
// ComponentCast<T>: a component as T, as dynamic_cast would answer, without its cost on
// every look-up. dynamic_cast walks the class graph and compares type names on each miss,
// and GetComponent misses on most components it passes. The answer depends only on the
// component's dynamic type, so it is kept per type: the offset of T in that type, or none.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/SessionState.h"

namespace heft {

class Behaviour;

template <class T>
class ComponentCast {
public:
    template <class From>
    static T* Of(From* c) {
        if (c == nullptr) return nullptr;
        // Behaviour is asked for most (contacts, phase changes): the component knows.
        if constexpr (std::is_same_v<std::remove_const_t<T>, Behaviour> && requires { c->isBehaviour(); })
            return c->isBehaviour() ? static_cast<T*>(c) : nullptr;
        const std::type_info* type = &typeid(*c);
        Table& table = Get();
        const Slot* slots = table.data();
        const size_t mask = table.size() - 1;
        for (size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots[i];
            if (s.type == type) return s.offset == kNone ? nullptr : At(c, s.offset);
            if (s.type == nullptr) break;
        }
        T* t = dynamic_cast<T*>(c);
        Insert(table, type, t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNone);
        return t;
    }

    // Room for `classes` classes without growing, for a walk known to meet many (a scan of
    // every component under a canvas); kept until the session ends, like the answers.
    static void Reserve(size_t classes) {
        Table& table = Get();
        size_t size = table.size();
        while (size < classes * 2) size *= 2;
        if (size > table.size()) Grow(table, size);
    }

private:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool operator==(const Slot&) const = default;
    };
    // Open addressing, at most half full, so a look-up probes a slot or two. The first
    // slots are inline, so a class first met mid-level (a goal's ball, a tapped button)
    // takes no heap; past half of them the table moves to the heap and grows there
    // (GetComponent<T> may meet hundreds of classes).
    static constexpr size_t kInline = 64;
    struct Table {
        std::array<Slot, kInline> inlineSlots{};
        std::vector<Slot> heapSlots;  // in use once not empty
        size_t used = 0;
        Slot* data() { return heapSlots.empty() ? inlineSlots.data() : heapSlots.data(); }
        size_t size() const { return heapSlots.empty() ? kInline : heapSlots.size(); }
        bool operator==(const Table&) const = default;
    };
    static size_t Hash(const std::type_info* type) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 32);
    }
    static void Place(Slot* slots, size_t size, const Slot& s) {
        const size_t mask = size - 1;
        size_t i = Hash(s.type) & mask;
        while (slots[i].type != nullptr) i = (i + 1) & mask;
        slots[i] = s;
    }
    static void Grow(Table& table, size_t size) {
        std::vector<Slot> grown(size);
        const Slot* old = table.data();
        for (size_t i = 0; i < table.size(); ++i)
            if (old[i].type) Place(grown.data(), grown.size(), old[i]);
        table.heapSlots.swap(grown);
    }
    static void Insert(Table& table, const std::type_info* type, std::ptrdiff_t offset) {
        if ((table.used + 1) * 2 > table.size()) Grow(table, table.size() * 2);
        Place(table.data(), table.size(), Slot{type, offset});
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

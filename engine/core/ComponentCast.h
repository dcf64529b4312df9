#pragma once
// ComponentCast<T>: a component as T, as dynamic_cast would answer, without its cost on
// every look-up. dynamic_cast walks the class graph and compares type names on each miss,
// and GetComponent misses on most components it passes. The answer depends only on the
// component's dynamic type, so it is kept per type: the offset of T in that type, or none.
#include <cstddef>
#include <cstdint>
#include <typeinfo>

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
        size_t h = (reinterpret_cast<uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> (64 - kBits);
        for (size_t probe = 0; probe < kSlots; ++probe) {
            Slot& s = table.slots[(h + probe) & (kSlots - 1)];
            if (s.type == type) return s.offset == kNone ? nullptr : At(c, s.offset);
            if (s.type == nullptr) {
                T* t = dynamic_cast<T*>(c);
                s.type = type;
                s.offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNone;
                return t;
            }
        }
        return dynamic_cast<T*>(c);  // table full: more classes than slots, still right
    }

private:
    static constexpr int kBits = 7;  // GetComponent<T> meets many classes
    static constexpr size_t kSlots = size_t{1} << kBits;
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    struct Table {
        Slot slots[kSlots];
    };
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

#pragma once
// OpenMap<K, V, Hash>: a small open-addressed map (linear probing, power-of-two slots) for
// look-ups on hot paths that must not allocate once warm: Clear() keeps the capacity, so a
// map reused by the next scene load or copy fills the memory of the last one.
// Keys are trivially copyable values (pointers, string views of text that outlives the map).
// Invariant: at most three quarters of the slots are used, so every probe ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace heft {

template <class K, class V, class Hash>
class OpenMap {
public:
    V* Find(const K& key) {
        if (slots_.empty()) return nullptr;
        for (size_t i = Hash{}(key) & mask_;; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (s.key == key) return &s.value;
        }
    }
    const V* Find(const K& key) const { return const_cast<OpenMap*>(this)->Find(key); }
    // Adds the key, or replaces its value.
    void Set(const K& key, const V& value) {
        if ((used_ + 1) * 4 > slots_.size() * 3) Grow();
        for (size_t i = Hash{}(key) & mask_;; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (!s.used) {
                s = {key, value, true};
                ++used_;
                return;
            }
            if (s.key == key) {
                s.value = value;
                return;
            }
        }
    }
    void Clear() {
        if (used_) std::fill(slots_.begin(), slots_.end(), Slot{});
        used_ = 0;
    }
    size_t size() const { return used_; }

private:
    struct Slot {
        K key{};
        V value{};
        bool used = false;
    };
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        used_ = 0;
        for (const Slot& s : old)
            if (s.used) Set(s.key, s.value);
    }
    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t used_ = 0;
};

// Addresses: their low bits are alignment, so mix before masking.
struct AddressHash {
    size_t operator()(const void* p) const {
        auto v = reinterpret_cast<uintptr_t>(p);
        v ^= v >> 17;
        v *= 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(v ^ (v >> 29));
    }
};

// Short texts (ids, names): FNV-1a.
struct TextHash {
    size_t operator()(std::string_view k) const {
        uint64_t h = 1469598103934665603ull;
        for (char c : k) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return static_cast<size_t>(h ^ (h >> 32));
    }
};

}  // namespace heft

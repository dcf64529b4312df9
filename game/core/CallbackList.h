#pragma once
// A list of callbacks taking arguments, bound to (target, member function). Targets may
// be scene objects or plain objects owned by one (movement and camera states). Equality
// is (target, function): adding twice keeps one entry, removal finds it. A target that is
// a scene object and has been destroyed is skipped, never called.
#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace heft {

template <class... A>
class CallbackList {
public:
    template <class C>
    void Add(C* target, void (C::*method)(A...)) {
        Entry e = Make(target, method);
        for (const auto& x : entries_)
            if (x == e) return;
        if (entries_.capacity() == 0) entries_.reserve(kFirstRoom);
        entries_.push_back(e);
        // The pass's copy gets its room here (mostly at load), not in the Invoke of a frame;
        // never while a pass walks it.
        if (!invoking_ && snapshot_.capacity() < entries_.capacity()) snapshot_.reserve(entries_.capacity());
    }
    template <class C>
    void Remove(C* target, void (C::*method)(A...)) {
        Entry e = Make(target, method);
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (*it == e) {
                entries_.erase(it);
                return;
            }
    }

    // Runs every entry present at the start, in order of subscription; entries may add
    // or remove entries (themselves too) while it runs. Allocates only when entries were
    // added while a pass ran, and in a re-entered call.
    void Invoke(A... args) {
        if (invoking_) {  // a callback re-entered: its own copy keeps the outer pass intact
            std::vector<Entry> nested = entries_;
            Run(nested, args...);
            return;
        }
        invoking_ = true;
        snapshot_ = entries_;
        Run(snapshot_, args...);
        invoking_ = false;
    }
    // Room for `n` entries and the pass's copy of them, made now (at load) for a list whose
    // first entries are added in play.
    void Reserve(size_t n = kFirstRoom) {
        entries_.reserve(n);
        if (!invoking_) snapshot_.reserve(entries_.capacity());
    }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    static constexpr size_t kFirstRoom = 8;
    struct Entry {
        void* target = nullptr;
        Ref<Object> ref;
        bool isObject = false;
        std::array<unsigned char, 16> method{};
        void (*thunk)(void*, const unsigned char*, A...) = nullptr;
        bool operator==(const Entry& o) const { return target == o.target && method == o.method; }
    };

    static void Run(const std::vector<Entry>& list, A... args) {
        for (const auto& e : list) {
            if (e.isObject) {
                Object* o = e.ref.Get();
                if (!o || o->IsDestroying()) continue;
            }
            e.thunk(e.target, e.method.data(), args...);
        }
    }

    template <class C>
    static Entry Make(C* target, void (C::*method)(A...)) {
        Entry e;
        e.target = target;
        if constexpr (std::is_base_of_v<Object, C>) {
            e.ref = Ref<Object>(target);
            e.isObject = true;
        }
        static_assert(sizeof(method) <= sizeof(e.method));
        std::memcpy(e.method.data(), &method, sizeof(method));
        e.thunk = [](void* t, const unsigned char* bytes, A... a) {
            void (C::*m)(A...);
            std::memcpy(&m, bytes, sizeof(m));
            (static_cast<C*>(t)->*m)(a...);
        };
        return e;
    }

    std::vector<Entry> entries_;
    std::vector<Entry> snapshot_;
    bool invoking_ = false;
};

}  // namespace heft

#pragma once
// A list of no-argument callbacks bound to (target object, member function), or to free
// functions. Equality is (target, function), so adding twice keeps one entry and removal
// finds it. A target that has been destroyed is skipped, never called.
#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace heft {

class BoundAction {
public:
    BoundAction() = default;

    template <class C>
        requires std::is_base_of_v<Object, C>
    static BoundAction Bind(C* target, void (C::*method)()) {
        BoundAction a;
        a.target_ = Ref<Object>(target);
        a.bound_ = true;
        static_assert(sizeof(method) <= sizeof(a.method_));
        std::memcpy(a.method_.data(), &method, sizeof(method));
        a.thunk_ = [](Object* o, const unsigned char* bytes, void (*)()) {
            void (C::*m)();
            std::memcpy(&m, bytes, sizeof(m));
            (static_cast<C*>(o)->*m)();
        };
        return a;
    }
    static BoundAction Bind(void (*fn)()) {
        BoundAction a;
        a.fn_ = fn;
        a.thunk_ = [](Object*, const unsigned char*, void (*f)()) { f(); };
        return a;
    }

    // Runs it; false when its target is gone (nothing was called).
    bool operator()() const {
        if (!thunk_) return false;
        Object* o = nullptr;
        if (bound_) {
            o = target_.Get();
            if (!o || o->IsDestroying()) return false;
        }
        thunk_(o, method_.data(), fn_);
        return true;
    }
    bool operator==(const BoundAction& o) const {
        return bound_ == o.bound_ && target_.id() == o.target_.id() && method_ == o.method_ && fn_ == o.fn_;
    }
    explicit operator bool() const { return thunk_ != nullptr; }
    bool targetAlive() const { return !bound_ || target_.Get() != nullptr; }

private:
    Ref<Object> target_;
    std::array<unsigned char, 16> method_{};
    void (*fn_)() = nullptr;
    void (*thunk_)(Object*, const unsigned char*, void (*)()) = nullptr;
    bool bound_ = false;
};

class ActionList {
public:
    void Add(const BoundAction& a) {
        for (const auto& e : entries_)
            if (e == a) return;
        entries_.push_back(a);
    }
    void Remove(const BoundAction& a) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (*it == a) {
                entries_.erase(it);
                return;
            }
    }
    template <class C>
    void Add(C* target, void (C::*method)()) { Add(BoundAction::Bind(target, method)); }
    template <class C>
    void Remove(C* target, void (C::*method)()) { Remove(BoundAction::Bind(target, method)); }
    void Add(void (*fn)()) { Add(BoundAction::Bind(fn)); }
    void Remove(void (*fn)()) { Remove(BoundAction::Bind(fn)); }

    // Runs every entry present at the start, in order; entries may add or remove
    // entries (even themselves) while it runs.
    void Invoke() const {
        std::vector<BoundAction> snapshot = entries_;
        for (const auto& e : snapshot) e();
    }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    std::vector<BoundAction> entries_;
};

}  // namespace heft

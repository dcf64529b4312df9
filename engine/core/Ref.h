#pragma once
// Ref<T>: a weak handle to an engine object. Get() returns the object, or null once it
// has been destroyed (at the end of the frame of Destroy). Keep Refs, never raw
// pointers, across frames.
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/ObjectTable.h"

namespace heft {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* object) { Reset(object); }  // NOLINT: implicit, like assigning an object field

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {  // NOLINT
        Reset(other.Get());
    }

    T* Get() const { return ptr_ && ObjectTable::IsAlive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Same object (both null counts as the same).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return Get() == nullptr ? o.Get() == nullptr : id_ == o.id();
    }
    bool operator==(const T* o) const { return Get() == o; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // Cast to another type of the same object (null when it is not one).
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    ObjectId id() const { return id_; }
    void Reset(T* object = nullptr);

private:
    ObjectId id_{};
    T* ptr_ = nullptr;
};

}  // namespace heft

#include "engine/core/Object.h"

namespace heft {
template <class T>
void Ref<T>::Reset(T* object) {
    ptr_ = object;
    if (!object) {
        id_ = {};
        return;
    }
    const Object* o;
    if constexpr (std::is_base_of_v<Object, T>) o = object;
    else o = dynamic_cast<const Object*>(object);  // interfaces implemented by objects
    id_ = o ? o->GetObjectId() : ObjectId{};
    if (id_.IsNull()) ptr_ = nullptr;
}
}  // namespace heft

template <class T>
struct std::hash<heft::Ref<T>> {
    size_t operator()(const heft::Ref<T>& r) const noexcept { return std::hash<uint64_t>()(r.id().Packed()); }
};

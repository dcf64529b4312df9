/*
 * Picks at compile time how a value of type F is read from JSON, written to it or copied into a
 * clone. ReadValue, WriteValue and CopyValue each test F in a chain of `if constexpr` where the
 * first match wins, so the order of the branches matters. Lists call the same template again for
 * their elements, and a class that no branch names is treated as a registered record through the
 * helpers in `detail`. Those helpers run the functions stored with the record's fields. A new
 * field type usually needs a branch in all three templates, or the three members below.
 */
#pragma once
// Reading, writing and copying one field value of any supported type. TypeBuilder turns
// each registered field into calls of these. Types of their own (event lists, asset
// references, dictionaries) take part by having the members
//   bool ReadJson(const nlohmann::json&, ReadContext&);
//   void WriteJson(nlohmann::json&) const;
//   void CloneFrom(const T&, const CloneContext&);
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/ReadContext.h"

namespace heft {

// All three members must be present with fitting signatures. A type that lacks one gets no error
// here: it just stops matching and falls through to a later branch, often the record one. The
// templates test this first, so a type's own members win over every built-in treatment.
template <class T>
concept JsonSerializable = requires(T& t, const T& ct, const nlohmann::json& j, nlohmann::json& out, ReadContext& rc,
                                    const CloneContext& cc) {
    { t.ReadJson(j, rc) } -> std::same_as<bool>;
    ct.WriteJson(out);
    t.CloneFrom(ct, cc);
};

// Asset classes say so (Asset sets it), so a raw pointer field means "asset by path".
template <class T>
concept AssetType = requires { T::kIsAsset; };

template <class T>
struct IsRef : std::false_type {};
// Matches Ref<T> and hands T back as Target, which the branches need to name the type and cast to
// it.
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
// Takes any allocator, so a vector with a custom one is still read as a list.
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

namespace detail {
// Untyped helpers (ValueOps.cpp) so the templates stay thin.
const char* JsonKind(const nlohmann::json& j);
void ExpectedError(ReadContext& c, const char* what, const nlohmann::json& got);
bool ReadInteger(const nlohmann::json& j, ReadContext& c, int64_t lo, uint64_t hi, int64_t& out);
bool ReadNumber(const nlohmann::json& j, ReadContext& c, double& out);
// A number a float can hold; beyond about 3.4e38 it would read as infinity.
bool ReadFloat(const nlohmann::json& j, ReadContext& c, float& out);
bool ReadFloats(const nlohmann::json& j, ReadContext& c, float* out, int n, const char* what, const char* const* keys);
bool ReadQuaternion(const nlohmann::json& j, ReadContext& c, Quaternion& q);
bool ReadColor(const nlohmann::json& j, ReadContext& c, Color& out);
bool ReadEnum(std::type_index type, const nlohmann::json& j, ReadContext& c, int64_t& out);
void WriteEnum(std::type_index type, int64_t value, nlohmann::json& out);
bool ReadRecord(std::type_index type, void* record, const nlohmann::json& j, ReadContext& c);
void WriteRecord(std::type_index type, const void* record, nlohmann::json& out);
bool CopyRecord(std::type_index type, void* dst, const void* src, const CloneContext& c);
bool ReadReference(const nlohmann::json& j, ReadContext& c, const RefSlot& slot);
Object* ReadAsset(const nlohmann::json& j, ReadContext& c, const std::type_info& want, const char* wantName, bool& ok);
void WriteObjectName(const Object* o, nlohmann::json& out);
std::string TypeNameOf(const std::type_info& t);
std::string TypeNameOf(std::type_index t);
// Registered name (or C++ name) of an object's dynamic type.
std::string DynamicTypeName(const Object& o);

// Turns a GameObject into the object a Ref<T> can hold: itself for GameObject or Object, its
// component for a component type, null for other types. In the component case `go` is
// dereferenced, so it must not be null.
template <class T>
Object* PickComponent(GameObject* go) {
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) return go;
    else if constexpr (std::is_base_of_v<Component, T>) return go->GetComponent<T>();
    else return nullptr;
}
// The target's type is erased, so the cast is right only if `target` really points at a Ref<T>.
// ReadValue ensures that by putting &v and SetRef of the same T into one slot.
template <class T>
bool SetRef(void* target, Object* o, std::string&) {
    auto& r = *static_cast<Ref<T>*>(target);
    if (!o) {
        r = nullptr;
        return true;
    }
    T* t = dynamic_cast<T*>(o);
    // An object of the wrong type is refused and the reference keeps its old value.
    if (!t) return false;
    r = t;
    return true;
}
}  // namespace detail

template <class F>
bool ReadValue(F& v, const nlohmann::json& j, ReadContext& c);
template <class F>
void WriteValue(const F& v, nlohmann::json& out);
template <class F>
void CopyValue(F& dst, const F& src, const CloneContext& c);

template <class F>
bool ReadValue(F& v, const nlohmann::json& j, ReadContext& c) {
    using detail::ExpectedError;
    if constexpr (JsonSerializable<F>) {
        return v.ReadJson(j, c);
    } else if constexpr (std::is_same_v<F, bool>) {
        // Handled ahead of the integers because is_integral_v<bool> is true; otherwise a bool
        // field would take 0 and 1.
        if (!j.is_boolean()) return ExpectedError(c, "a bool", j), false;
        v = j.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<F>) {
        int64_t n = 0;
        if (!detail::ReadEnum(typeid(F), j, c, n)) return false;
        v = static_cast<F>(n);
        return true;
    } else if constexpr (std::is_integral_v<F>) {
        int64_t n = 0;
        // The limits of F are checked before the cast below, so the cast cannot lose anything: 300
        // for a uint8_t field is an error instead of becoming 44.
        if (!detail::ReadInteger(j, c, int64_t(std::numeric_limits<F>::min()), uint64_t(std::numeric_limits<F>::max()), n))
            return false;
        v = static_cast<F>(n);
        return true;
    } else if constexpr (std::is_same_v<F, float>) {
        return detail::ReadFloat(j, c, v);
    } else if constexpr (std::is_floating_point_v<F>) {
        double d = 0;
        if (!detail::ReadNumber(j, c, d)) return false;
        v = static_cast<F>(d);
        return true;
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!j.is_string()) return ExpectedError(c, "a string", j), false;
        v = j.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<F, Vector2>) {
        static const char* const k[] = {"x", "y"};
        // ReadFloats treats &v.x as the start of an array, so the vector must hold its components
        // as adjacent floats in this order. The same goes for the larger vectors below.
        return detail::ReadFloats(j, c, &v.x, 2, "a 2-vector", k);
    } else if constexpr (std::is_same_v<F, Vector3>) {
        static const char* const k[] = {"x", "y", "z"};
        return detail::ReadFloats(j, c, &v.x, 3, "a 3-vector", k);
    } else if constexpr (std::is_same_v<F, Vector4>) {
        static const char* const k[] = {"x", "y", "z", "w"};
        return detail::ReadFloats(j, c, &v.x, 4, "a 4-vector", k);
    } else if constexpr (std::is_same_v<F, Quaternion>) {
        return detail::ReadQuaternion(j, c, v);
    } else if constexpr (std::is_same_v<F, Color>) {
        return detail::ReadColor(j, c, v);
    } else if constexpr (IsRef<F>::value) {
        using T = typename IsRef<F>::Target;
        // Static, so the text outlives this call and the slot may keep its c_str(). It is worked
        // out at the first read for each T, so T should be registered by then; otherwise the C++
        // name is kept for good.
        static const std::string wantName = detail::TypeNameOf(typeid(T));
        // The slot holds the address of v, so the field must not move or be destroyed before the
        // reference is resolved.
        return detail::ReadReference(j, c, RefSlot{&v, &detail::SetRef<T>, &detail::PickComponent<T>, wantName.c_str()});
    } else if constexpr (std::is_pointer_v<F>) {
        using T = std::remove_cv_t<std::remove_pointer_t<F>>;
        static_assert(AssetType<T>, "raw pointer fields are assets; scene objects are Ref<T>");
        static const std::string wantName = detail::TypeNameOf(typeid(T));
        bool ok = true;
        Object* o = detail::ReadAsset(j, c, typeid(T), wantName.c_str(), ok);
        // JSON null comes back as ok with a null object and clears the field, while a failed load
        // leaves the old pointer.
        if (ok) v = dynamic_cast<T*>(o);
        return ok;
    } else if constexpr (IsVector<F>::value) {
        using E = typename F::value_type;
        // Checked before the clear, so a value of the wrong kind leaves the existing list alone. A
        // list that is accepted replaces the old one and is never merged with it.
        if (!j.is_array()) return ExpectedError(c, "a list", j), false;
        // Sized first: element references keep their addresses while the file loads.
        v.clear();
        v.resize(j.size());
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) {
            PathScope s(c, i);
            if constexpr (std::is_same_v<E, bool>) {
                // vector<bool> packs its elements and has no real bool to bind a reference to, so
                // each goes through a local.
                bool b = false;
                ok &= ReadValue(b, j[i], c);
                v[i] = b;
            } else {
                // A bad element does not stop the loop, so later ones are still read and checked.
                // The list keeps its full length, with failed elements at whatever their own read
                // left.
                ok &= ReadValue(v[i], j[i], c);
            }
        }
        return ok;
    } else {
        static_assert(std::is_class_v<F> && std::is_default_constructible_v<F>, "unsupported field type");
        // Reached by any class not named above, so an unregistered type compiles and is only
        // reported when it is read.
        return detail::ReadRecord(typeid(F), &v, j, c);
    }
}

template <class F>
void WriteValue(const F& v, nlohmann::json& out) {
    if constexpr (JsonSerializable<F>) {
        v.WriteJson(out);
    } else if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, std::string>) {
        out = v;
    } else if constexpr (std::is_enum_v<F>) {
        detail::WriteEnum(typeid(F), static_cast<int64_t>(v), out);
    } else if constexpr (std::is_integral_v<F> || std::is_floating_point_v<F>) {
        out = v;
    } else if constexpr (std::is_same_v<F, Vector2>) {
        out = nlohmann::json::array({v.x, v.y});
    } else if constexpr (std::is_same_v<F, Vector3>) {
        out = nlohmann::json::array({v.x, v.y, v.z});
    } else if constexpr (std::is_same_v<F, Vector4> || std::is_same_v<F, Quaternion>) {
        out = nlohmann::json::array({v.x, v.y, v.z, v.w});
    } else if constexpr (std::is_same_v<F, Color>) {
        out = nlohmann::json::array({v.r, v.g, v.b, v.a});
    } else if constexpr (IsRef<F>::value) {
        detail::WriteObjectName(v.Get(), out);
    } else if constexpr (std::is_pointer_v<F>) {
        detail::WriteObjectName(v, out);
    } else if constexpr (IsVector<F>::value) {
        out = nlohmann::json::array();
        for (size_t i = 0; i < v.size(); ++i) {
            nlohmann::json e;
            // The cast makes F deduce as bool even where indexing a vector<bool> yields a proxy
            // object.
            if constexpr (std::is_same_v<typename F::value_type, bool>) WriteValue(static_cast<bool>(v[i]), e);
            else WriteValue(v[i], e);
            out.push_back(std::move(e));
        }
    } else {
        detail::WriteRecord(typeid(F), &v, out);
    }
}

template <class F>
void CopyValue(F& dst, const F& src, const CloneContext& c) {
    if constexpr (JsonSerializable<F>) {
        dst.CloneFrom(src, c);
    } else if constexpr (IsRef<F>::value) {
        using T = typename IsRef<F>::Target;
        // A reference to something inside the cloned objects has to point at the clone's
        // counterpart, so the target passes through Remap instead of being copied.
        Object* o = c.Remap(dynamic_cast<Object*>(src.Get()));
        // A remapped object that is not a T gives null, as does an empty source.
        dst = o ? dynamic_cast<T*>(o) : nullptr;
    } else if constexpr (IsVector<F>::value) {
        using E = typename F::value_type;
        if constexpr (std::is_same_v<E, bool> || std::is_arithmetic_v<E> || std::is_enum_v<E> ||
                      std::is_same_v<E, std::string> || std::is_pointer_v<E>) {
            // These elements hold no scene references, so the list is assigned whole. Raw pointers
            // are assets, which the copy goes on sharing with the source.
            dst = src;
        } else {
            dst.clear();
            dst.resize(src.size());
            // Element by element, so references inside each one are remapped; a plain assignment
            // would leave them pointing at the source's objects.
            for (size_t i = 0; i < src.size(); ++i) CopyValue(dst[i], src[i], c);
        }
    } else if constexpr (std::is_class_v<F> && !std::is_same_v<F, std::string> && !std::is_same_v<F, Vector2> &&
                         !std::is_same_v<F, Vector3> && !std::is_same_v<F, Vector4> &&
                         !std::is_same_v<F, Quaternion> && !std::is_same_v<F, Color>) {
        // Whole copy first (unregistered members too), then registered fields again so
        // their references remap.
        if constexpr (std::is_copy_assignable_v<F>) dst = src;
        // The result is ignored on purpose: for an unregistered type the assignment above is the
        // copy. A type that is not copy-assignable gets its registered fields only.
        detail::CopyRecord(typeid(F), &dst, &src, c);
    } else {
        // Plain values end here, and so do asset pointers, which keep pointing at the same shared
        // asset.
        dst = src;
    }
}

}  // namespace heft

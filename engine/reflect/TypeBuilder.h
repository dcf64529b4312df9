/*
 * Turns C++ member pointers into the type-erased functions that TypeInfo holds, so loading,
 * saving, cloning and designer calls can work on a void pointer. TypeRegistry::Add makes the
 * TypeInfo, fills in kind, factories and a default base from the type's traits, then hands it to a
 * TypeBuilder, whose calls append fields and methods and may replace the base and the after-read
 * hook. The finished info goes to Insert. The stored functions cast the pointer straight to T, so
 * inherited members need a step through toBase first.
 */
#pragma once
// TypeBuilder<T>: the one declaration of a type's fields and designer-callable methods.
//
// A component (in its .cpp; Reflect is a public static member, so private fields work too):
//     void Wall::Reflect(TypeBuilder<Wall>& t) {
//         t.Base<Behaviour>()
//          .Field("KeyObject", &Wall::KeyObject)       // Ref<GameObject>
//          .Field("OnOpened", &Wall::OnOpened)         // Event<>
//          .Method("Open", &Wall::Open);               // no argument or one simple one
//     }
// A record (plain value type in fields and lists; also message types):
//     static void Reflect(TypeBuilder<FloatLerp>& t) { t.Field("From", &FloatLerp::From).Field("To", &FloatLerp::To); }
// An enum (names and stored numbers):
//     r.AddEnum<ObstacleKind>("ObstacleKind", {{"Wall", 0}, {"Glass", 1}});
// A data asset (derives from Asset, one JSON file with "type": "ShopItem"):
//     static void Reflect(TypeBuilder<ShopItem>& t) { t.Base<Asset>().Field("Price", &ShopItem::Price); }
// Then, in the folder's Register<Feature>Types(TypeRegistry& r):
//     r.Add<Wall>("Wall"); r.Add<FloatLerp>("FloatLerp"); r.Add<ShopItem>("ShopItem");
// Defaults are the C++ member initialisers: loading applies only what the file holds.
// Getter/setter pairs register with Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled)
// (not for references: they resolve after the file is read).
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueOps.h"

namespace heft {

namespace detail {
// Finds at compile time which kind a method parameter takes, ignoring const and reference: const
// std::string& gives String, an enum gives Int.
template <class A>
constexpr ArgKind ArgKindOf() {
    using D = std::remove_cvref_t<A>;
    // bool comes first because it is also an integral type and would otherwise be taken as Int.
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view> ||
                       std::is_same_v<D, const char*>)
        return ArgKind::String;
    else if constexpr (IsRef<D>::value || std::is_pointer_v<D>) return ArgKind::Object;
    else static_assert(sizeof(D) == 0, "designer methods take no argument or one bool, number, string or object");
}

// Turns the argument into the parameter's type. For std::string, decltype(auto) and the
// parentheses around a.s return a reference instead of a copy; string_view and const char* also
// point into a, so they hold only while a lives. An object of the wrong class becomes null.
template <class A>
decltype(auto) ConvertArg(const MethodArg& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return a.AsBool();
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return static_cast<D>(a.AsInt());
    else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(a.AsFloat());
    else if constexpr (std::is_same_v<D, std::string>) return (a.s);
    else if constexpr (std::is_same_v<D, std::string_view>) return std::string_view(a.s);
    else if constexpr (std::is_same_v<D, const char*>) return a.s.c_str();
    else if constexpr (IsRef<D>::value) return D(dynamic_cast<typename IsRef<D>::Target*>(a.object.Get()));
    else return dynamic_cast<D>(a.object.Get());
}

// Lets a caller test an object before the call, since ConvertArg turns a misfit into null without
// reporting it. Null itself is accepted.
template <class A>
bool AcceptsObject(Object* o) {
    using D = std::remove_cvref_t<A>;
    if (!o) return true;
    if constexpr (IsRef<D>::value) return dynamic_cast<typename IsRef<D>::Target*>(o) != nullptr;
    else if constexpr (std::is_pointer_v<D>) return dynamic_cast<D>(o) != nullptr;
    else return false;
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Replaces the default base set by Add. Without it, a component derived from another component
    // links straight to Behaviour or Component, passing over the fields of the class between.
    template <class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Base() {
        info_.baseType = typeid(B);
        // The cast goes through T because, under multiple inheritance, the B part can sit at
        // another address than the T it belongs to.
        info_.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
        return *this;
    }

    // C may be a base of T, because a pointer to an inherited member has the type of the class
    // that declares it.
    template <class F, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(const char* name, F C::*member) {
        FieldInfo f;
        f.name = name;
        f.type = typeid(F);
        f.read = [member](void* o, const nlohmann::json& j, ReadContext& c) {
            return ReadValue(static_cast<T*>(o)->*member, j, c);
        };
        f.write = [member](const void* o, nlohmann::json& out) { WriteValue(static_cast<const T*>(o)->*member, out); };
        f.copy = [member](void* d, const void* s, const CloneContext& c) {
            CopyValue(static_cast<T*>(d)->*member, static_cast<const T*>(s)->*member, c);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class V, class C, class R, class SV, class C2>
        requires std::is_base_of_v<C, T> && std::is_base_of_v<C2, T>
    TypeBuilder& Property(const char* name, V (C::*get)() const, R (C2::*set)(SV)) {
        using D = std::remove_cvref_t<V>;
        static_assert(!IsRef<D>::value, "reference fields must be plain members");
        FieldInfo f;
        f.name = name;
        f.type = typeid(D);
        f.read = [get, set](void* o, const nlohmann::json& j, ReadContext& c) {
            T* self = static_cast<T*>(o);
            // Starts from the present value, so a reader that fills in only part of it leaves the
            // rest as it was. On a bad value the setter is not called.
            D v = (self->*get)();
            if (!ReadValue(v, j, c)) return false;
            (self->*set)(v);
            return true;
        };
        f.write = [get](const void* o, nlohmann::json& out) { WriteValue<D>((static_cast<const T*>(o)->*get)(), out); };
        f.copy = [get, set](void* d, const void* s, const CloneContext& c) {
            // Goes through a local value, since there is no member to copy into; the setter then
            // runs on the clone with all its side effects.
            D v{};
            CopyValue<D>(v, (static_cast<const T*>(s)->*get)(), c);
            (static_cast<T*>(d)->*set)(v);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // The single parameter's type fixes both the kind stored for the method and the conversion at
    // call time. A return value is dropped.
    template <class R, class C, class... A>
        requires std::is_base_of_v<C, T> && (sizeof...(A) <= 1)
    TypeBuilder& Method(const char* name, R (C::*method)(A...)) {
        return AddMethod<C, A...>(name, [method](void* self, const MethodArg& a) {
            C* c = static_cast<T*>(self);
            if constexpr (sizeof...(A) == 0) (c->*method)();
            else (c->*method)(detail::ConvertArg<A...>(a));
            (void)a;
        });
    }
    template <class R, class C, class... A>
        requires std::is_base_of_v<C, T> && (sizeof...(A) <= 1)
    TypeBuilder& Method(const char* name, R (C::*method)(A...) const) {
        return AddMethod<C, A...>(name, [method](void* self, const MethodArg& a) {
            const C* c = static_cast<T*>(self);
            if constexpr (sizeof...(A) == 0) (c->*method)();
            else (c->*method)(detail::ConvertArg<A...>(a));
            (void)a;
        });
    }

    // A function run after a file's fields were applied to a T (for types that cannot
    // have an OnAfterDeserialize member).
    TypeBuilder& AfterRead(void (*fn)(T&)) {
        // Kept in a static, one per T, so the lambda below needs no capture. A second call for the
        // same T replaces the first, and the hook also takes the place of an OnAfterDeserialize
        // set by Add.
        afterRead_ = fn;
        info_.afterRead = [](void* p) { afterRead_(*static_cast<T*>(p)); };
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    template <class C, class... A, class Fn>
    TypeBuilder& AddMethod(const char* name, Fn&& fn) {
        MethodInfo m;
        m.name = name;
        if constexpr (sizeof...(A) == 1) {
            m.arg = detail::ArgKindOf<A...>();
            // Only object parameters need this extra test, because the kind alone does not tell
            // the class.
            if (m.arg == ArgKind::Object) m.accepts = &detail::AcceptsObject<A...>;
        }
        m.invoke = std::forward<Fn>(fn);
        info_.methods.push_back(std::move(m));
        return *this;
    }

    TypeInfo& info_;
    static inline void (*afterRead_)(T&) = nullptr;
};

// Registers T once and returns its info. A reflect function passed in wins over T::Reflect; with
// neither, no fields or methods are added for T itself.
template <class T>
const TypeInfo& TypeRegistry::Add(std::string name, void (*reflect)(TypeBuilder<T>&)) {
    // A second Add for the same T changes nothing, not even the name.
    if (const TypeInfo* existing = Find<T>()) return *existing;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = typeid(T);
    info->abstract = std::is_abstract_v<T>;
    // Types that are abstract or lack a default constructor are still registered, but get no
    // factory.
    constexpr bool makeable = !std::is_abstract_v<T> && std::is_default_constructible_v<T>;
    if constexpr (std::is_same_v<T, GameObject>) {
        info->kind = TypeKind::GameObject;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        info->kind = TypeKind::Component;
        if constexpr (makeable && !std::is_same_v<T, Transform>)
            info->addTo = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        // A component without Base<> still inherits the engine's fields.
        if constexpr (std::is_base_of_v<Behaviour, T> && !std::is_same_v<T, Behaviour>) {
            // Set before the reflect step, so that a Base call there can override it.
            info->baseType = typeid(Behaviour);
            info->toBase = [](void* p) -> void* { return static_cast<Behaviour*>(static_cast<T*>(p)); };
        } else if constexpr (!std::is_same_v<T, Component>) {
            info->baseType = typeid(Component);
            info->toBase = [](void* p) -> void* { return static_cast<Component*>(static_cast<T*>(p)); };
        }
    } else if constexpr (std::is_base_of_v<Object, T>) {
        // Any Object that is neither a GameObject nor a Component lands here, so this test must
        // come after those two.
        info->kind = TypeKind::Asset;
        if constexpr (makeable) info->createObject = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    } else {
        info->kind = TypeKind::Record;
        if constexpr (makeable) info->createRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    if constexpr (std::is_base_of_v<Object, T>)
        info->fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    if constexpr (requires(T& x) { x.OnAfterDeserialize(); })
        info->afterRead = [](void* p) { static_cast<T*>(p)->OnAfterDeserialize(); };
    // The builder writes into *info through a reference, so fields and methods are in place before
    // Insert takes ownership.
    TypeBuilder<T> b(*info);
    if (reflect) reflect(b);
    else if constexpr (requires(TypeBuilder<T>& tb) { T::Reflect(tb); }) T::Reflect(b);
    return Insert(std::move(info));
}

}  // namespace heft

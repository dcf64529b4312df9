#pragma once
// One registered type: its kind, base, fields, designer-callable methods, enum values
// and how to make one. Built by TypeBuilder, read by loading, Instantiate, event lists,
// the message bus and the validator.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/MethodArg.h"
#include "engine/reflect/ReadContext.h"

namespace heft {

class Object;
class Component;
class GameObject;

enum class TypeKind : uint8_t {
    Component,   // lives on a GameObject (Transform and Behaviour included)
    Record,      // plain value type: embedded records, messages
    Asset,       // an Object loaded from a content file and shared
    Enum,
    GameObject,  // the object itself (name, tag, layer, active)
};

struct FieldInfo {
    std::string name;
    std::type_index type = typeid(void);
    // `object` points at the type that declared the field.
    std::function<bool(void* object, const nlohmann::json& value, ReadContext& ctx)> read;
    std::function<void(const void* object, nlohmann::json& out)> write;
    std::function<void(void* dst, const void* src, const CloneContext& ctx)> copy;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // For object arguments: whether the given object fits the parameter type.
    bool (*accepts)(Object*) = nullptr;
    std::function<void(void* self, const MethodArg& arg)> invoke;
};

struct EnumValue {
    std::string name;
    int64_t value = 0;
};

struct TypeInfo {
    std::string name;
    TypeKind kind = TypeKind::Record;
    std::type_index type = typeid(void);
    bool abstract = false;

    // Base<B>(): the base's type and how to reach it from this type's pointer.
    std::type_index baseType = typeid(void);
    void* (*toBase)(void*) = nullptr;

    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<EnumValue> enumValues;

    // Components: adds one to an object (Transforms replace the object's transform).
    Component* (*addTo)(GameObject& object) = nullptr;
    // Assets and other Objects: a default instance.
    std::unique_ptr<Object> (*createObject)() = nullptr;
    // Records: a default instance owned by the caller.
    std::shared_ptr<void> (*createRecord)() = nullptr;
    // Objects only: the Object as a pointer to this type (null when it is not one).
    void* (*fromObject)(Object*) = nullptr;
    // Runs after a file's fields were applied (T::OnAfterDeserialize, or AfterRead(fn)):
    // sorting keys, derived values. References of the file resolve after it.
    void (*afterRead)(void*) = nullptr;
    // Calls afterRead of this type and of its bases, most basic first.
    void AfterRead(void* object) const;

    const TypeInfo* base() const;
    bool IsA(const TypeInfo& other) const;
    // Field or method by name, searching the bases; `self` is adjusted to the owner.
    const FieldInfo* FindField(std::string_view field, void*& self) const;
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method, void** self = nullptr) const;
    // Calls f(field, adjustedObject) for every field, bases first.
    void ForEachField(void* object, const std::function<void(const FieldInfo&, void*)>& f) const;
    void ForEachField(const std::function<void(const FieldInfo&)>& f) const;
    // Pointer to one of the bases of this type (null when `base` is not one).
    void* Upcast(std::type_index base, void* object) const;

    const EnumValue* FindEnum(std::string_view valueName) const;
    mutable const TypeInfo* baseCache_ = nullptr;  // types are never removed, so a found base stays
    const EnumValue* FindEnum(int64_t value) const;
};

}  // namespace heft

#pragma once
// The table of registered types. Every component, record, enum, data asset and message
// type is added once at start-up (app/AllTypes.cpp calls each folder's Register...Types).
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace heft {

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
    // The one registry of the program.
    static TypeRegistry& Instance();

    // Registers T under `name`, calling T::Reflect(TypeBuilder<T>&) when T has one, or
    // `reflect` for types that cannot carry a Reflect (math records). Adding the same
    // type again keeps the first entry; another type under a taken name is an error.
    template <class T>
    const TypeInfo& Add(std::string name, void (*reflect)(TypeBuilder<T>&) = nullptr);

    template <class E>
        requires std::is_enum_v<E>
    const TypeInfo& AddEnum(std::string name, std::initializer_list<EnumValue> values) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->kind = TypeKind::Enum;
        info->type = typeid(E);
        info->enumValues.assign(values.begin(), values.end());
        return Insert(std::move(info));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registered type of an object's dynamic type, or of its nearest registered base
    // when `orBase` (null when none is registered).
    const TypeInfo* TypeOf(const Object& object) const;
    const std::vector<const TypeInfo*>& all() const { return ordered_; }

    // A new record by registered name, as a pointer to its registered base B (for
    // messages: CreateAs<Message>("Game_StartGame")). Null when unknown or not a B.
    template <class B>
    std::shared_ptr<B> CreateAs(std::string_view name) const {
        const TypeInfo* t = Find(name);
        if (!t || !t->createRecord) return nullptr;
        std::shared_ptr<void> p = t->createRecord();
        void* b = t->Upcast(typeid(B), p.get());
        if (!b) return nullptr;
        return std::shared_ptr<B>(p, static_cast<B*>(b));
    }

private:
    const TypeInfo& Insert(std::unique_ptr<TypeInfo> info);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::vector<const TypeInfo*> ordered_;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, const TypeInfo*, NameHash, std::equal_to<>> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace heft

#include "engine/reflect/TypeBuilder.h"

/*
 * Keeps the TypeInfo entries and finds them by name or C++ type. Insert puts one pointer to the
 * same heap entry into both maps and the ordered list, so lookups agree however they are made.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace heft {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo& TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
    if (auto it = byType_.find(info->type); it != byType_.end()) return *it->second;
    if (auto it = byName_.find(info->name); it != byName_.end()) {
        // Two types under one name would make content ambiguous: the first one stays.
        Debug::LogError(Str("Type name '", info->name, "' is registered twice (", detail::TypeNameOf(it->second->type),
                            " and ", detail::TypeNameOf(info->type), ")"));
        return *it->second;
    }
    const TypeInfo* p = info.get();
    byName_.emplace(p->name, p);
    byType_.emplace(p->type, p);
    ordered_.push_back(p);
    // Moving the unique_ptr does not move the TypeInfo, so p and the stored pointers stay valid,
    // also when this vector grows.
    types_.push_back(std::move(info));
    return *p;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// Matches the dynamic type exactly: null when that type itself is not registered.
const TypeInfo* TypeRegistry::TypeOf(const Object& object) const { return Find(std::type_index(typeid(object))); }

}  // namespace heft

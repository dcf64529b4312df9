#pragma once
// Any registered object's fields to and from JSON: message logs, messages made from data,
// records read outside a scene file.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace heft {

// {"field": value, ...} for every registered field, bases first.
nlohmann::json ToJson(const TypeInfo& type, const void* object);
// An Object by its registered dynamic type; null when the type is not registered.
nlohmann::json ToJson(const Object& object);
template <class T>
    requires(!std::is_base_of_v<Object, T>)
nlohmann::json ToJson(const T& record) {
    const TypeInfo* t = TypeRegistry::Instance().Find<T>();
    return t ? ToJson(*t, &record) : nlohmann::json();
}

// Applies the fields present in `json` (an object) to `object`; unknown fields and bad
// values are reported through `ctx` and skipped. True when nothing was wrong.
bool FromJson(const TypeInfo& type, void* object, const nlohmann::json& json, ReadContext& ctx);

// A ReadContext that collects errors as "<path>: <reason>" (no object references).
class ErrorListContext : public ReadContext {
public:
    void Error(std::string_view reason) override { errors.push_back(Path() + ": " + std::string(reason)); }
    std::vector<std::string> errors;
};

}  // namespace heft

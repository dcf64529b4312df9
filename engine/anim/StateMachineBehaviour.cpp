/*
 * Creates state behaviours by type name from JSON. Create looks the type up in the registry, makes
 * a record, checks through Upcast that it is a StateMachineBehaviour, then fills its fields; a
 * failed step sets `error` and gives null.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/Serialize.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace heft {

void StateMachineBehaviour::Reflect(TypeBuilder<StateMachineBehaviour>&) {}

std::shared_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view name,
                                                                     const nlohmann::json& entry,
                                                                     std::string& error) {
    const TypeInfo* type = TypeRegistry::Instance().Find(name);
    if (!type || type->kind != TypeKind::Record || !type->createRecord) {
        error = "unknown state behaviour type \"" + std::string(name) + "\"";
        return nullptr;
    }
    std::shared_ptr<void> object = type->createRecord();
    auto* base = static_cast<StateMachineBehaviour*>(type->Upcast(typeid(StateMachineBehaviour), object.get()));
    if (!base) {
        error = "\"" + std::string(name) + "\" is not a state behaviour";
        return nullptr;
    }
    nlohmann::json fields = entry;
    // The type key selects the class and is not one of its fields. It is erased from a copy, so
    // the caller's entry stays intact.
    if (fields.is_object()) fields.erase("type");
    ErrorListContext ctx;
    if (!FromJson(*type, object.get(), fields, ctx)) {
        error = ctx.errors.empty() ? "bad fields" : ctx.errors.front();
        return nullptr;
    }
    // Aliasing constructor: points at the base part but shares ownership with `object`, so the
    // record keeps its original deleter.
    return std::shared_ptr<StateMachineBehaviour>(object, base);
}

}  // namespace heft

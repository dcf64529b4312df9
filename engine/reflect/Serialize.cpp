/*
 * Walks a type's registered fields to write an object as JSON or to fill one from JSON. Field
 * functions get the self pointer that belongs to the field, which for an inherited field can
 * differ from the object passed in.
 */
#include "engine/reflect/Serialize.h"

#include "engine/core/Object.h"

namespace heft {

nlohmann::json ToJson(const TypeInfo& type, const void* object) {
    nlohmann::json out = nlohmann::json::object();
    type.ForEachField(const_cast<void*>(object), [&](const FieldInfo& f, void* self) { f.write(self, out[f.name]); });
    return out;
}

nlohmann::json ToJson(const Object& object) {
    const TypeInfo* t = TypeRegistry::Instance().TypeOf(object);
    if (!t || !t->fromObject) return nullptr;
    return ToJson(*t, t->fromObject(const_cast<Object*>(&object)));
}

bool FromJson(const TypeInfo& type, void* object, const nlohmann::json& json, ReadContext& ctx) {
    if (!json.is_object()) {
        ctx.Error(std::string("wrong value type: expected an object, got ") + detail::JsonKind(json));
        return false;
    }
    bool ok = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
        void* self = object;
        const FieldInfo* f = type.FindField(it.key(), self);
        // Opened before the check, so an unknown field's error has its key in the path.
        PathScope s(ctx, it.key());
        if (!f) {
            ctx.Error("unknown field '" + it.key() + "' on " + type.name);
            ok = false;
            continue;
        }
        // The &= still runs each read, so one bad value does not keep later fields from loading.
        ok &= f->read(self, it.value(), ctx);
    }
    // Runs even after errors, as the good fields are already applied.
    type.AfterRead(object);
    return ok;
}

}  // namespace heft

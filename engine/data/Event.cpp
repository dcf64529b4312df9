/*
 * Connects events listed in data or added in code to registered methods, and calls them. ReadJson
 * fills the entries and queues their object references; once a target resolves, SetTarget runs
 * Bind, which looks up the method and checks its argument. AddEntry binds at once, since its
 * target is already known. InvokeEntries then uses the stored type, method and base steps without
 * any search by name.
 */
#include "engine/data/Event.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace heft {

namespace {
Object* PickObject(GameObject* go) { return go; }

bool SetTarget(void* target, Object* o, std::string& error);
// The untyped target must be the address of a MethodArg, as queued by ReadJson. Null is accepted
// as a value.
bool SetArgObject(void* target, Object* o, std::string&) {
    static_cast<MethodArg*>(target)->object = o;
    return true;
}
}  // namespace

// Answers an empty string on success, else the reason. The old method and type are cleared first,
// so an entry that fails to bind is skipped by InvokeEntries.
std::string EventBase::Bind(Entry& e) const {
    e.method = nullptr;
    e.type = nullptr;
    Object* o = e.target.Get();
    if (!o) return "target is missing";
    const TypeInfo* t = TypeRegistry::Instance().TypeOf(*o);
    if (!t) return "the target's type " + detail::DynamicTypeName(*o) + " is not registered";
    int steps = 0;
    const MethodInfo* m = nullptr;
    // Searches from the object's actual type towards its bases, so the nearest type with the name
    // wins. The steps count the pointer conversions needed later: a method found on the direct
    // base gives 1, one on the type itself 0.
    for (const TypeInfo* x = t; x && !m; x = x->base()) {
        for (const MethodInfo& mi : x->methods)
            if (mi.name == e.methodName) m = &mi;
        if (m) break;
        // Without a conversion to the base, the object pointer could not be adjusted for a method
        // found there, so the search ends.
        if (!x->toBase) break;
        ++steps;
    }
    if (!m) return "unknown method '" + e.methodName + "' on " + t->name;
    if (m->arg == ArgKind::None && e.hasArg) return "method '" + e.methodName + "' takes no argument";
    if (m->arg != ArgKind::None) {
        if (e.hasArg && !e.arg.ConvertsTo(m->arg))
            return "method '" + e.methodName + "' takes " + ArgKindName(m->arg) + ", got " + ArgKindName(e.arg.kind);
        // With no fixed argument, the value the event passes has to fit. Its content is not known
        // yet, so an empty argument of that kind stands in for the check.
        MethodArg passed;
        passed.kind = e.passes;
        if (!e.hasArg && !(e.passes != ArgKind::None && passed.ConvertsTo(m->arg)))
            return "method '" + e.methodName + "' takes " + ArgKindName(m->arg) + ": give \"arg\"";
    }
    e.type = t;
    e.method = m;
    e.baseSteps = steps;
    return {};
}

namespace {
// Runs when the target reference resolves. A null object counts as success and leaves an entry
// that does nothing when invoked.
bool SetTarget(void* target, Object* o, std::string& error) {
    auto& e = *static_cast<EventBase::Entry*>(target);
    e.target = o;
    if (!o) return true;
    // Makes Bind reachable from this free function. The kind given to the constructor plays no
    // part, because Bind reads the passed kind from the entry.
    struct Binder : EventBase {
        Binder() : EventBase(ArgKind::None) {}
        using EventBase::Bind;
    };
    error = Binder().Bind(e);
    if (!error.empty()) {
        // Drops the target too, so a rejected entry does not keep pointing at an object it cannot
        // call.
        e.target = nullptr;
        return false;
    }
    return true;
}
}  // namespace

// Null reads as an empty event. A true result covers the form of the entries; whether a method
// exists and takes the argument is checked when the target resolves.
bool EventBase::ReadJson(const nlohmann::json& j, ReadContext& c) {
    entries_.clear();
    if (j.is_null()) return true;
    if (!j.is_array()) {
        c.Error(std::string("wrong value type: expected a list of {\"target\", \"method\"}, got ") + detail::JsonKind(j));
        return false;
    }
    // Sized first: pending references point into the entries.
    entries_.resize(j.size());
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
        PathScope ps(c, i);
        Entry& e = entries_[i];
        // SetTarget receives just the entry, so the kind of value the event passes has to travel
        // with it.
        e.passes = passes_;
        const nlohmann::json& item = j[i];
        if (!item.is_object()) {
            c.Error(std::string("wrong value type: expected an object, got ") + detail::JsonKind(item));
            ok = false;
            continue;
        }
        const nlohmann::json* target = nullptr;
        bool entryOk = true;
        for (auto it = item.begin(); it != item.end(); ++it) {
            PathScope ks(c, it.key());
            const nlohmann::json& v = it.value();
            if (it.key() == "target") {
                if (!v.is_string() || v.get_ref<const std::string&>().empty() || v.get_ref<const std::string&>()[0] != '@') {
                    c.Error("wrong value type: expected an object reference \"@id\" or \"@id/Type\"");
                    entryOk = false;
                }
                target = &v;
            } else if (it.key() == "method") {
                if (!v.is_string()) {
                    c.Error(std::string("wrong value type: expected a string, got ") + detail::JsonKind(v));
                    entryOk = false;
                } else {
                    e.methodName = v.get<std::string>();
                }
            } else if (it.key() == "arg") {
                e.hasArg = true;
                // The order of these tests decides the kind: 3 becomes an Int and 3.0 a Float. A
                // string starting with "@" is taken as an object reference, so literal text cannot
                // begin with that character.
                if (v.is_boolean()) e.arg = MethodArg::Bool(v.get<bool>());
                else if (v.is_number_integer() || v.is_number_unsigned()) e.arg = MethodArg::Int(v.get<int64_t>());
                else if (v.is_number_float()) e.arg = MethodArg::Float(v.get<double>());
                else if (v.is_string() && !v.get_ref<const std::string&>().empty() && v.get_ref<const std::string&>()[0] == '@') {
                    // The kind is set right away and the object later. Bind looks at the kind, so
                    // it does not matter whether the target or the argument resolves first.
                    e.arg.kind = ArgKind::Object;
                    c.Reference(v.get_ref<const std::string&>(), RefSlot{&e.arg, &SetArgObject, &PickObject, "Object"});
                } else if (v.is_string()) {
                    e.arg = MethodArg::String(v.get<std::string>());
                } else if (v.is_null()) {
                    // An explicit null is a fixed null object argument, unlike leaving "arg" out,
                    // which lets the event's own value through.
                    e.arg.kind = ArgKind::Object;
                } else {
                    c.Error(std::string("wrong value type: expected a bool, number, string or object reference, got ") +
                            detail::JsonKind(v));
                    entryOk = false;
                }
            } else {
                c.Error("unknown field '" + it.key() + "' on an event entry");
                entryOk = false;
            }
        }
        if (entryOk && (!target || e.methodName.empty())) {
            c.Error(!target ? "event entry has no \"target\"" : "event entry has no \"method\"");
            entryOk = false;
        }
        // The target is queued after the whole entry has been read, because binding needs the
        // method name and the argument. A faulty entry keeps its place in the list but is never
        // queued for binding.
        if (entryOk) {
            PathScope ks(c, "target");
            c.Reference(target->get_ref<const std::string&>(), RefSlot{&e, &SetTarget, &PickObject, "object"});
        }
        ok &= entryOk;
    }
    return ok;
}

void EventBase::WriteJson(nlohmann::json& out) const {
    out = nlohmann::json::array();
    for (const Entry& e : entries_) {
        nlohmann::json item;
        Object* o = e.target.Get();
        item["target"] = o ? nlohmann::json(o->name()) : nlohmann::json(nullptr);
        item["method"] = e.methodName;
        // Written just for a fixed argument, so a null object stays distinct from no argument at
        // all.
        if (e.hasArg) {
            switch (e.arg.kind) {
                case ArgKind::Bool: item["arg"] = e.arg.b; break;
                case ArgKind::Int: item["arg"] = e.arg.i; break;
                case ArgKind::Float: item["arg"] = e.arg.f; break;
                case ArgKind::String: item["arg"] = e.arg.s; break;
                case ArgKind::Object:
                    item["arg"] = e.arg.object ? nlohmann::json(e.arg.object->name()) : nlohmann::json(nullptr);
                    break;
                case ArgKind::None: break;
            }
        }
        out.push_back(std::move(item));
    }
}

void EventBase::CloneFrom(const EventBase& o, const CloneContext& c) {
    entries_ = o.entries_;
    for (Entry& e : entries_) {
        // The binding is copied, not looked up again, so the remapped target must be of the same
        // registered type as the original.
        e.target = c.Remap(e.target.Get());
        if (e.arg.kind == ArgKind::Object) e.arg.object = c.Remap(e.arg.object.Get());
    }
}

// Nothing is added when binding fails, a null target included; the caller gets false without the
// reason.
bool EventBase::AddEntry(Object* target, std::string_view method, const MethodArg* fixedArg) {
    Entry e;
    e.target = target;
    e.methodName = std::string(method);
    e.passes = passes_;
    if (fixedArg) {
        e.arg = *fixedArg;
        e.hasArg = true;
    }
    if (!Bind(e).empty()) return false;
    entries_.push_back(std::move(e));
    return true;
}

void EventBase::InvokeEntries(const MethodArg* passed) const {
    static const MethodArg none;
    // By index: a called method may wire more entries; those run from the next Invoke.
    const size_t n = entries_.size();
    // The second test covers a called method that shortens the list during the loop.
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.method) continue;
        Object* o = e.target.Get();
        if (!o) continue;  // destroyed since wiring
        void* self = e.type->fromObject ? e.type->fromObject(o) : nullptr;
        if (!self) continue;
        const TypeInfo* t = e.type;
        // Moves the pointer up one base at a time, since a base part may sit at another address
        // inside the object. With baseSteps 2, the method gets a pointer converted twice.
        for (int s = 0; s < e.baseSteps && t; ++s) {
            self = t->toBase(self);
            t = t->base();
        }
        // A fixed argument wins over the value passed by the event; with neither, the method gets
        // an empty one.
        const MethodArg& arg = e.hasArg ? e.arg : (passed ? *passed : none);
        // An object of a type the method does not accept skips this entry, and the loop goes on
        // with the next.
        if (e.method->arg == ArgKind::Object && e.method->accepts && !e.method->accepts(arg.object.Get())) continue;
        e.method->invoke(self, arg);
    }
}

}  // namespace heft

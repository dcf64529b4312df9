/*
 * Answers questions about a type by walking its chain of bases. Each step takes the next type from
 * base(), which looks it up in the TypeRegistry, and toBase moves the object pointer along with
 * it, so a member declared in a base is handed out with a pointer to that base part. Name lookups
 * start at the type itself, so the nearest declaration wins; ForEachField and AfterRead work the
 * other way, bases first.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/reflect/TypeRegistry.h"

namespace heft {

const TypeInfo* TypeInfo::base() const {
    if (baseCache_) return baseCache_;
    if (baseType == std::type_index(typeid(void))) return nullptr;
    // A miss leaves the cache null, so a base registered later is still found by the next call.
    baseCache_ = TypeRegistry::Instance().Find(baseType);
    return baseCache_;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t == &other) return true;
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view field, void*& self) const {
    void* p = self;
    for (const TypeInfo* t = this; t; t = t->base()) {
        for (const FieldInfo& f : t->fields)
            if (f.name == field) {
                // Written only on a match; a miss leaves the caller's pointer as it was.
                self = p;
                return &f;
            }
        if (!t->toBase) break;
        // Null stays null, so the overload without an object can search by name and toBase never
        // sees a null pointer.
        p = p ? t->toBase(p) : nullptr;
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    void* none = nullptr;
    return FindField(field, none);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method, void** self) const {
    void* p = self ? *self : nullptr;
    for (const TypeInfo* t = this; t; t = t->base()) {
        for (const MethodInfo& m : t->methods)
            if (m.name == method) {
                if (self) *self = p;
                return &m;
            }
        if (!t->toBase) break;
        p = p ? t->toBase(p) : nullptr;
    }
    return nullptr;
}

void TypeInfo::ForEachField(void* object, const std::function<void(const FieldInfo&, void*)>& f) const {
    // Bases first, as a reader expects ("enabled" before the subclass's fields).
    const TypeInfo* chain[16];
    void* ptrs[16];
    int n = 0;
    void* p = object;
    for (const TypeInfo* t = this; t && n < 16; t = t->base()) {
        chain[n] = t;
        ptrs[n++] = p;
        if (!t->toBase) break;
        p = t->toBase(p);
    }
    // The chain was filled from derived to base, so counting down gives bases first: with three
    // levels, i runs 2 (root), 1, 0 (this type).
    for (int i = n - 1; i >= 0; --i)
        for (const FieldInfo& fi : chain[i]->fields) f(fi, ptrs[i]);
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& f) const {
    const TypeInfo* chain[16];
    int n = 0;
    for (const TypeInfo* t = this; t && n < 16; t = t->base()) {
        chain[n++] = t;
        if (!t->toBase) break;
    }
    for (int i = n - 1; i >= 0; --i)
        for (const FieldInfo& fi : chain[i]->fields) f(fi);
}

void* TypeInfo::Upcast(std::type_index want, void* object) const {
    void* p = object;
    for (const TypeInfo* t = this; t; t = t->base()) {
        if (t->type == want) return p;
        if (!t->toBase) return nullptr;
        p = t->toBase(p);
        // Comparing baseType as well reaches a direct base that is not registered: base() is null
        // for it, and the loop would end without a match.
        if (t->baseType == want) return p;
    }
    return nullptr;
}

void TypeInfo::AfterRead(void* object) const {
    if (const TypeInfo* b = base(); b && toBase) b->AfterRead(toBase(object));
    if (afterRead) afterRead(object);
}

const EnumValue* TypeInfo::FindEnum(std::string_view valueName) const {
    for (const EnumValue& e : enumValues)
        if (e.name == valueName) return &e;
    return nullptr;
}

const EnumValue* TypeInfo::FindEnum(int64_t value) const {
    for (const EnumValue& e : enumValues)
        if (e.value == value) return &e;
    return nullptr;
}

}  // namespace heft

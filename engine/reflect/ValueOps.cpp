/*
 * Does the untyped work behind the templates of ValueOps.h: checking JSON, converting it and
 * reporting mistakes to the ReadContext. The number, colour, rotation and enum readers assign
 * their output only once the whole value is accepted, so a bad value leaves the field as it was.
 * Enums and records are looked up in the TypeRegistry, and a record is read, written or copied by
 * calling the functions stored with its fields. Assets are loaded during the read, while a scene
 * reference is only handed to the context together with the slot to fill.
 */
#include "engine/reflect/ValueOps.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/reflect/TypeRegistry.h"

namespace heft::detail {

using nlohmann::json;

const char* JsonKind(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "bool";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "integer";
        case json::value_t::number_float: return "number";
        case json::value_t::string: return "string";
        case json::value_t::array: return "list";
        case json::value_t::object: return "object";
        default: return "other";
    }
}

namespace {
// A JSON number into a float; one beyond the float range would read as infinity (and the
// conversion itself is undefined), so it is an error instead.
bool InFloatRange(const json& number, ReadContext& c, float& out) {
    const double d = number.get<double>();
    // Written as a negated test so that NaN is refused too: every ordered comparison with NaN is
    // false.
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        c.Error(Str("number out of range: ", number.dump(), " (at most 3.4e38)"));
        return false;
    }
    out = static_cast<float>(d);
    return true;
}
}  // namespace

void ExpectedError(ReadContext& c, const char* what, const json& got) {
    c.Error(Str("wrong value type: expected ", what, ", got ", JsonKind(got)));
}

// A signed lower and an unsigned upper bound let one function serve every integer type: int8_t
// passes -128 and 127, uint64_t passes 0 and its full maximum. A value above the int64_t maximum
// travels in `out` as its bit pattern, and the caller's cast to the field type restores it.
bool ReadInteger(const json& j, ReadContext& c, int64_t lo, uint64_t hi, int64_t& out) {
    // Tested first because is_number_integer() is also true for unsigned numbers, and reading a
    // very large one as int64_t would make it negative.
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u > hi) return c.Error(Str("value ", u, " is out of range (", lo, "..", hi, ")")), false;
        out = static_cast<int64_t>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        // The v > 0 test keeps negatives away from the unsigned comparison, where -5 would turn
        // into a huge number and exceed any small `hi`.
        if (v < lo || (v > 0 && static_cast<uint64_t>(v) > hi))
            return c.Error(Str("value ", v, " is out of range (", lo, "..", hi, ")")), false;
        out = v;
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // 3.0 is fine for an integer field; 3.5 is not.
        if (std::isfinite(d) && d == std::floor(d) && d >= static_cast<double>(lo) && d <= static_cast<double>(hi)) {
            out = static_cast<int64_t>(d);
            return true;
        }
    }
    ExpectedError(c, "an integer", j);
    return false;
}

bool ReadNumber(const json& j, ReadContext& c, double& out) {
    if (!j.is_number()) return ExpectedError(c, "a number", j), false;
    out = j.get<double>();
    return true;
}

bool ReadFloat(const json& j, ReadContext& c, float& out) {
    if (!j.is_number()) return ExpectedError(c, "a number", j), false;
    return InFloatRange(j, c, out);
}

bool ReadFloats(const json& j, ReadContext& c, float* out, int n, const char* what, const char* const* keys) {
    // Starts from the current values, so an object may name just some components: {"y": 5} over
    // (1, 2, 3) gives (1, 5, 3). Working on a copy also means that an error halfway changes
    // nothing in `out`. The array has room for four, so n must be 1 to 4.
    float tmp[4] = {out[0], n > 1 ? out[1] : 0.f, n > 2 ? out[2] : 0.f, n > 3 ? out[3] : 0.f};
    if (j.is_array()) {
        // A list has no names to tell which number is left out, so its length must match exactly.
        if (static_cast<int>(j.size()) != n) return c.Error(Str("wrong value type: expected ", what, " of ", n, " numbers, got ", j.size())), false;
        for (int i = 0; i < n; ++i) {
            if (!j[i].is_number()) return ExpectedError(c, what, j), false;
            if (!InFloatRange(j[i], c, tmp[i])) return false;
        }
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            int k = -1;
            for (int i = 0; i < n; ++i)
                if (it.key() == keys[i]) k = i;
            if (k < 0) return c.Error(Str("unknown component '", it.key(), "' of ", what)), false;
            if (!it.value().is_number()) return ExpectedError(c, what, j), false;
            if (!InFloatRange(it.value(), c, tmp[k])) return false;
        }
    } else {
        return ExpectedError(c, what, j), false;
    }
    for (int i = 0; i < n; ++i) out[i] = tmp[i];
    return true;
}

bool ReadQuaternion(const json& j, ReadContext& c, Quaternion& q) {
    // Euler degrees [x, y, z] as designers write them, or the four numbers x, y, z, w.
    if (j.is_array() && j.size() == 3) {
        Vector3 e;
        static const char* const k[] = {"x", "y", "z"};
        if (!ReadFloats(j, c, &e.x, 3, "a rotation", k)) return false;
        q = Quaternion::Euler(e);
        return true;
    }
    if ((j.is_array() && j.size() == 4) || (j.is_object() && j.contains("w"))) {
        static const char* const k[] = {"x", "y", "z", "w"};
        // Seeded with the current rotation for the object form, where keys other than w may be
        // missing.
        float v[4] = {q.x, q.y, q.z, q.w};
        if (!ReadFloats(j, c, v, 4, "a rotation", k)) return false;
        const float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
        // The length is the divisor below. The negated test catches NaN as well as zero, and
        // isfinite catches squares that overflow: a component of 1e20 squares to 1e40, beyond a
        // float.
        if (!(len > 1e-6f) || !std::isfinite(len)) return c.Error("rotation quaternion has zero length"), false;
        // Scales to unit length, so the input need not be normalised: [0, 0, 0, 2] becomes [0, 0,
        // 0, 1].
        q = Quaternion(v[0] / len, v[1] / len, v[2] / len, v[3] / len);
        return true;
    }
    if (j.is_object()) {
        // An object without "w" holds Euler degrees. Starting from the current angles lets {"y":
        // 90} turn one axis and keep the other two.
        Vector3 e = q.eulerAngles();
        static const char* const k[] = {"x", "y", "z"};
        if (!ReadFloats(j, c, &e.x, 3, "a rotation", k)) return false;
        q = Quaternion::Euler(e);
        return true;
    }
    ExpectedError(c, "a rotation (Euler degrees [x, y, z] or [x, y, z, w])", j);
    return false;
}

bool ReadColor(const json& j, ReadContext& c, Color& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        Color parsed;
        if (s.empty() || s[0] != '#' || !Color::TryParseHtmlString(s, parsed))
            return c.Error(Str("invalid colour '", s, "' (expected \"#RRGGBB\" or \"#RRGGBBAA\")")), false;
        out = parsed;
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1, so a list of three numbers gives an opaque colour. The object form
        // below starts from the current colour instead and keeps an alpha it does not name.
        float v[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return ExpectedError(c, "a colour", j), false;
            if (!InFloatRange(j[i], c, v[i])) return false;
        }
        out = Color(v[0], v[1], v[2], v[3]);
        return true;
    }
    if (j.is_object()) {
        static const char* const k[] = {"r", "g", "b", "a"};
        float v[4] = {out.r, out.g, out.b, out.a};
        if (!ReadFloats(j, c, v, 4, "a colour", k)) return false;
        out = Color(v[0], v[1], v[2], v[3]);
        return true;
    }
    ExpectedError(c, "a colour ([r, g, b, a] or \"#RRGGBBAA\")", j);
    return false;
}

bool ReadEnum(std::type_index type, const json& j, ReadContext& c, int64_t& out) {
    const TypeInfo* t = TypeRegistry::Instance().Find(type);
    if (!t) {
        c.Error(Str("enum type ", TypeNameOf(type), " is not registered"));
        return false;
    }
    if (j.is_string()) {
        const EnumValue* e = t->FindEnum(j.get_ref<const std::string&>());
        if (!e) return c.Error(Str("out-of-range enum: '", j.get_ref<const std::string&>(), "' is not a ", t->name)), false;
        out = e->value;
        return true;
    }
    if (j.is_number_integer() || j.is_number_unsigned()) {
        const int64_t v = j.get<int64_t>();
        // A number must equal one registered value. With only 1 and 2 registered, 3 is refused
        // even if the enum is used as flags.
        if (!t->FindEnum(v)) return c.Error(Str("out-of-range enum: ", v, " is not a ", t->name)), false;
        out = v;
        return true;
    }
    ExpectedError(c, "an enum name or number", j);
    return false;
}

void WriteEnum(std::type_index type, int64_t value, json& out) {
    const TypeInfo* t = TypeRegistry::Instance().Find(type);
    const EnumValue* e = t ? t->FindEnum(value) : nullptr;
    // A value without a registered name, or of an unregistered enum, is written as its number so
    // that it is not lost.
    if (e) out = e->name;
    else out = value;
}

bool ReadRecord(std::type_index type, void* record, const json& j, ReadContext& c) {
    const TypeInfo* t = TypeRegistry::Instance().Find(type);
    if (!t) {
        c.Error(Str("record type ", TypeNameOf(type), " is not registered"));
        return false;
    }
    if (!j.is_object()) return ExpectedError(c, "an object", j), false;
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Reset for every key, because FindField moves it to the base that owns the field.
        void* self = record;
        const FieldInfo* f = t->FindField(it.key(), self);
        PathScope s(c, it.key());
        if (!f) {
            c.Error(Str("unknown field '", it.key(), "' on ", t->name));
            ok = false;
            // Reading goes on after a bad key, so one load reports all the mistakes of a record,
            // not just the first.
            continue;
        }
        // With &= the read always runs, even when ok is already false; && would skip the remaining
        // fields.
        ok &= f->read(self, it.value(), c);
    }
    // Runs after the last field, also when some failed, so a hook must cope with a record that is
    // only partly filled.
    t->AfterRead(record);
    return ok;
}

void WriteRecord(std::type_index type, const void* record, json& out) {
    out = json::object();
    const TypeInfo* t = TypeRegistry::Instance().Find(type);
    if (!t) return;
    // ForEachField takes a mutable pointer because readers share it; `write` receives it as const
    // again.
    t->ForEachField(const_cast<void*>(record), [&](const FieldInfo& f, void* self) { f.write(self, out[f.name]); });
}

// Returns false and copies nothing when the type is not registered. CopyValue can ignore that, as
// it has already assigned the whole object where the type allows it.
bool CopyRecord(std::type_index type, void* dst, const void* src, const CloneContext& c) {
    const TypeInfo* t = TypeRegistry::Instance().Find(type);
    if (!t) return false;
    // Both sides have the same type, so the same base adjustments apply.
    const TypeInfo* chain[16];
    void* d[16];
    const void* s[16];
    int n = 0;
    void* dp = dst;
    void* sp = const_cast<void*>(src);
    // Walks both objects in step, so d[i] and s[i] are the parts that chain[i] declared its fields
    // for.
    for (const TypeInfo* x = t; x && n < 16; x = x->base()) {
        chain[n] = x;
        d[n] = dp;
        s[n++] = sp;
        if (!x->toBase) break;
        dp = x->toBase(dp);
        sp = x->toBase(sp);
    }
    for (int i = n - 1; i >= 0; --i)
        for (const FieldInfo& f : chain[i]->fields) f.copy(d[i], s[i], c);
    return true;
}

bool ReadReference(const json& j, ReadContext& c, const RefSlot& slot) {
    if (j.is_null()) {
        std::string unused;
        // Null needs no lookup, so the slot is cleared right away.
        slot.set(slot.target, nullptr, unused);
        return true;
    }
    if (!j.is_string() || j.get_ref<const std::string&>().empty() || j.get_ref<const std::string&>()[0] != '@') {
        ExpectedError(c, "an object reference \"@id\" or \"@id/Type\"", j);
        return false;
    }
    c.Reference(j.get_ref<const std::string&>(), slot);
    // True means only that the text has the form of a reference; whether the object exists and
    // fits is not known yet.
    return true;
}

Object* ReadAsset(const json& j, ReadContext& c, const std::type_info& want, const char* wantName, bool& ok) {
    // JSON null is a valid "no asset", so a null return alone does not mean failure and `ok` has
    // to tell the two apart.
    ok = true;
    if (j.is_null()) return nullptr;
    if (!j.is_string()) {
        ok = false;
        ExpectedError(c, "an asset path", j);
        return nullptr;
    }
    Object* o = c.LoadAsset(j.get_ref<const std::string&>(), want, wantName);
    ok = o != nullptr;
    return o;
}

void WriteObjectName(const Object* o, json& out) {
    if (o) out = o->name();
    else out = nullptr;
}

std::string DynamicTypeName(const Object& o) { return TypeNameOf(typeid(o)); }

std::string TypeNameOf(const std::type_info& t) { return TypeNameOf(std::type_index(t)); }

std::string TypeNameOf(std::type_index t) {
    const TypeInfo* info = TypeRegistry::Instance().Find(t);
    if (info) return info->name;
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the free below, which also accepts
    // the null of a failed call.
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : t.name();
    std::free(d);
    // Drops the six characters of a leading "heft::" only: heft::Foo becomes Foo, but a prefix
    // inside template arguments stays.
    if (out.rfind("heft::", 0) == 0) out.erase(0, 6);
    return out;
}

}  // namespace heft::detail

#pragma once
// The one argument of a designer-callable method: none, or a bool, number, string or
// object reference.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace heft {

enum class ArgKind : uint8_t { None, Bool, Int, Float, String, Object };

const char* ArgKindName(ArgKind k);

struct MethodArg {
    ArgKind kind = ArgKind::None;
    bool b = false;
    int64_t i = 0;
    double f = 0.0;
    std::string s;
    Ref<Object> object;

    static MethodArg Bool(bool v) { MethodArg a; a.kind = ArgKind::Bool; a.b = v; return a; }
    static MethodArg Int(int64_t v) { MethodArg a; a.kind = ArgKind::Int; a.i = v; return a; }
    static MethodArg Float(double v) { MethodArg a; a.kind = ArgKind::Float; a.f = v; return a; }
    static MethodArg String(std::string v) { MethodArg a; a.kind = ArgKind::String; a.s = std::move(v); return a; }
    static MethodArg ObjectRef(Object* v) { MethodArg a; a.kind = ArgKind::Object; a.object = v; return a; }

    // Whether a method taking `want` accepts this argument (numbers convert both ways).
    bool ConvertsTo(ArgKind want) const;
    bool AsBool() const { return kind == ArgKind::Bool ? b : (kind == ArgKind::Int ? i != 0 : f != 0.0); }
    int64_t AsInt() const { return kind == ArgKind::Float ? static_cast<int64_t>(f) : (kind == ArgKind::Bool ? b : i); }
    double AsFloat() const { return kind == ArgKind::Int ? static_cast<double>(i) : (kind == ArgKind::Bool ? b : f); }
};

}  // namespace heft

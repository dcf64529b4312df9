#pragma once
// Named, typed data fields that workers hand to their sequence's table, so a sequence
// can be retargeted by name. Each has a text form for tools; runtime code uses the
// typed value. In scene files a field is written as its plain value ("Amount": 3,
// "Target": "@door"); the name comes from the worker's declaration.
//
// Text that does not parse and values of the wrong type are logged errors naming the
// field; the field keeps its old value.
#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/ValueOps.h"

namespace heft {

class Animator;
class GameObject;
class Material;
class Renderer;
class Rigidbody;
class Transform;

class M_Data {
public:
    M_Data() = default;
    explicit M_Data(std::string n) : name(std::move(n)) {}
    virtual ~M_Data() = default;

    std::string name;
    std::string ValueString;

    // ValueString -> value.
    virtual void SetValue() {}
    // value -> ValueString.
    virtual void GetStringValue() {}
    // Sets the value from a boxed object of the field's own type; false (logged) otherwise.
    virtual bool SetBoxed(const std::any& /*value*/) { return false; }
    virtual std::any GetValue() const { return {}; }

    template <class T>
    bool SetValue(const T& value) {
        return SetBoxed(std::any(value));
    }

protected:
    M_Data(const M_Data&) = default;
    M_Data& operator=(const M_Data&) = default;
    void ReportError(const std::string& reason) const;
};

template <class T>
class M_DataOf : public M_Data {
public:
    using ValueType = T;
    M_DataOf() = default;
    explicit M_DataOf(std::string n) : M_Data(std::move(n)) {}
    M_DataOf(std::string n, T v) : M_Data(std::move(n)), value(std::move(v)) {}

    T value{};

    void SetValue() override {
        T parsed = value;
        if (ParseValue(ValueString, parsed)) value = std::move(parsed);
    }
    void GetStringValue() override { ValueString = OnGetStringValue(); }
    bool SetBoxed(const std::any& object) override {
        if (const T* v = std::any_cast<T>(&object)) {
            value = *v;
            return true;
        }
        ReportError(std::string("a value of another type was given (") + object.type().name() + ")");
        return false;
    }
    std::any GetValue() const override { return value; }
    using M_Data::SetValue;

    // Text -> value; false (after a logged error) when the text does not parse. Types
    // whose text is not read back keep the current value.
    virtual bool ParseValue(const std::string& /*text*/, T& /*out*/) const { return true; }
    virtual std::string OnGetStringValue() const = 0;

    // Scene files hold the plain value.
    bool ReadJson(const nlohmann::json& j, ReadContext& c) { return ReadValue(value, j, c); }
    void WriteJson(nlohmann::json& out) const { WriteValue(value, out); }
    void CloneFrom(const M_DataOf& o, const CloneContext& c) { CopyValue(value, o.value, c); }

protected:
    M_DataOf(const M_DataOf&) = default;
    M_DataOf& operator=(const M_DataOf&) = default;
};

// A field type declares the plain value semantics for its worker's copy.
#define HEFT_M_DATA(Cls, T)                                          \
    class Cls final : public M_DataOf<T> {                           \
    public:                                                          \
        Cls() = default;                                             \
        explicit Cls(std::string n) : M_DataOf<T>(std::move(n)) {}   \
        Cls(std::string n, T v) : M_DataOf<T>(std::move(n), std::move(v)) {} \
        Cls(const Cls&) = default;                                   \
        Cls& operator=(const Cls&) = default;                        \
        std::string OnGetStringValue() const override;               \
        bool ParseValue(const std::string& text, T& out) const override; \
        using M_DataOf<T>::ParseValue;                               \
    };

HEFT_M_DATA(M_DataInt, int)
HEFT_M_DATA(M_DataFloat, float)
HEFT_M_DATA(M_DataBool, bool)
HEFT_M_DATA(M_DataString, std::string)
HEFT_M_DATA(M_DataVector3, Vector3)
HEFT_M_DATA(M_DataColor, Color)
HEFT_M_DATA(M_DataTransform, Ref<Transform>)
HEFT_M_DATA(M_DataMaterial, AssetRef<Material>)
HEFT_M_DATA(M_DataAnimator, Ref<Animator>)
HEFT_M_DATA(M_DataGameObject, Ref<GameObject>)
HEFT_M_DATA(M_DataListGameObject, std::vector<Ref<GameObject>>)
HEFT_M_DATA(M_DataListRenderer, std::vector<Ref<Renderer>>)
HEFT_M_DATA(M_DataListVector3, std::vector<Vector3>)
HEFT_M_DATA(M_DataListTransform, std::vector<Ref<Transform>>)
HEFT_M_DATA(M_DataListRigidbody, std::vector<Ref<Rigidbody>>)
#undef HEFT_M_DATA

// A callback field: set from code only (a scene file cannot write a code callback).
class M_DataAction final : public M_DataOf<Action> {
public:
    M_DataAction() = default;
    explicit M_DataAction(std::string n) : M_DataOf<Action>(std::move(n)) {}
    M_DataAction(const M_DataAction&) = default;
    M_DataAction& operator=(const M_DataAction&) = default;
    std::string OnGetStringValue() const override { return ""; }
    bool ReadJson(const nlohmann::json& j, ReadContext& c);
    void WriteJson(nlohmann::json& out) const { out = nullptr; }
    void CloneFrom(const M_DataAction& o, const CloneContext&) { value = o.value; }
};

// The text rules, shared with tools.
bool ParseBoolText(const std::string& text, bool& out);
std::string ColorToHex(const Color& c);

}  // namespace heft

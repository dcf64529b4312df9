/*
 * Describes the engine's object, asset and animation types to the type registry. Each Reflect
 * function lists the members of one type under the names used in data, and RegisterDataTypes hands
 * these functions over along with the type names and enum tables. Component and Asset are added
 * before the types that name them as base, and key types before the curve or gradient that holds
 * them.
 */
#include "engine/data/DataTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Asset.h"
#include "engine/data/Prefab.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

namespace {
// The core and math types cannot carry a Reflect of their own (they sit below the registry).
void ReflectGameObject(TypeBuilder<GameObject>& t) {
    // These values go through getters and setters, so setting one runs the setter's own work
    // instead of writing a member directly. SetActive is also listed as a method, because event
    // entries find what they call by method name.
    t.Property("name", &Object::name, &Object::SetName)
        .Property("tag", &GameObject::tag, &GameObject::SetTag)
        .Property("layer", &GameObject::layer, &GameObject::SetLayer)
        .Property("active", &GameObject::activeSelf, &GameObject::SetActive)
        .Method("SetActive", &GameObject::SetActive);
}
void ReflectTransform(TypeBuilder<Transform>& t) {
    // Naming the base links the two descriptions, so a search up the base chain, such as the one
    // event binding makes, goes on to Component.
    t.Base<Component>()
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
}
void ReflectBehaviour(TypeBuilder<Behaviour>& t) {
    t.Base<Component>().Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
}
void ReflectKeyframe(TypeBuilder<Keyframe>& t) {
    // Plain member pointers: values land in the struct with no setter in between, so any fixing up
    // has to happen in the owner's AfterRead, as the curve does.
    t.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}
void ReflectCurve(TypeBuilder<AnimationCurve>& t) {
    t.Field("keys", &AnimationCurve::keys)
        .Field("preWrapMode", &AnimationCurve::preWrapMode)
        .Field("postWrapMode", &AnimationCurve::postWrapMode)
        .AfterRead([](AnimationCurve& c) { c.SortKeys(); });  // designers may list keys in any order
}
void ReflectColorKey(TypeBuilder<GradientColorKey>& t) {
    t.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
}
void ReflectAlphaKey(TypeBuilder<GradientAlphaKey>& t) {
    t.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
}
void ReflectGradient(TypeBuilder<Gradient>& t) {
    t.Field("colorKeys", &Gradient::colorKeys).Field("alphaKeys", &Gradient::alphaKeys).Field("mode", &Gradient::mode);
}
void ReflectAsset(TypeBuilder<Asset>&) {}
void ReflectPrefab(TypeBuilder<Prefab>& t) { t.Base<Asset>(); }
}  // namespace

void RegisterDataTypes(TypeRegistry& r) {
    r.Add<GameObject>("GameObject", &ReflectGameObject);
    r.Add<Component>("Component");
    r.Add<Transform>("Transform", &ReflectTransform);
    r.Add<Behaviour>("Behaviour", &ReflectBehaviour);
    r.Add<Asset>("Asset", &ReflectAsset);
    r.Add<Prefab>("Prefab", &ReflectPrefab);

    // The numbers are written by hand and must match the WrapMode enumerators. "Once" and "Clamp"
    // share the value 1, so either name gives the same mode, and the stored value cannot tell
    // which one was used.
    r.AddEnum<WrapMode>("WrapMode", {{"Default", 0}, {"Once", 1}, {"Clamp", 1}, {"Loop", 2}, {"PingPong", 4}, {"ClampForever", 8}});
    r.Add<Keyframe>("Keyframe", &ReflectKeyframe);
    r.Add<AnimationCurve>("AnimationCurve", &ReflectCurve);
    r.AddEnum<GradientMode>("GradientMode", {{"Blend", 0}, {"Fixed", 1}});
    r.Add<GradientColorKey>("GradientColorKey", &ReflectColorKey);
    r.Add<GradientAlphaKey>("GradientAlphaKey", &ReflectAlphaKey);
    r.Add<Gradient>("Gradient", &ReflectGradient);
}

}  // namespace heft

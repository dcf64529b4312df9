/*
 * Makes the animation types known to the type registry and teaches the asset database to build
 * clips and controllers from JSON. Both loaders pass the document, its file name and the context's
 * error list to a parser and hand over the asset it returns.
 */
#include "engine/anim/AnimTypes.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/data/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"

namespace heft {

namespace {
void ReflectClip(TypeBuilder<AnimationClip>& t) { t.Base<Asset>(); }
void ReflectController(TypeBuilder<AnimatorController>& t) { t.Base<Asset>(); }
}  // namespace

void RegisterAnimTypes(TypeRegistry& r) {
    r.Add<AnimationClip>("AnimationClip", &ReflectClip);
    r.Add<AnimatorController>("AnimatorController", &ReflectController);
    r.Add<Animator>("Animator");
    r.Add<StateMachineBehaviour>("StateMachineBehaviour");
    AssetDatabase::RegisterJsonLoader("AnimationClip", [](const nlohmann::json& doc, AssetLoadContext& ctx) {
        return std::unique_ptr<Asset>(ParseAnimationClip(doc, ctx.file(), &ctx.errors()));
    });
    AssetDatabase::RegisterJsonLoader("AnimatorController", [](const nlohmann::json& doc, AssetLoadContext& ctx) {
        // A controller refers to clips by path, so parsing one can load other assets. A null
        // object, or one that is not a clip, reaches the parser as null.
        auto resolve = [&ctx](std::string_view path) -> const AnimationClip* {
            std::string reason;
            Object* o = AssetDatabase::LoadForField(path, typeid(AnimationClip), "AnimationClip", ctx.errors(), reason);
            return dynamic_cast<const AnimationClip*>(o);
        };
        return std::unique_ptr<Asset>(ParseAnimatorController(doc, ctx.file(), resolve, &ctx.errors()));
    });
}

}  // namespace heft

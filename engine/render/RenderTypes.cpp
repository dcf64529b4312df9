/*
 * Makes the render module known to the engine: one function registers its enums, assets and
 * components with the type registry, then hands three loaders to the asset database as function
 * pointers. Registering loads nothing; a loader runs when the database calls it. The mesh and
 * material loaders take a parsed JSON document, the PNG loader takes a file path. Each returns a
 * newly owned asset, or reports its error through the load context and returns null.
 */
#include "engine/render/RenderTypes.h"

#include <nlohmann/json.hpp>

#include "engine/data/AssetDatabase.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Orbiter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

namespace heft {

namespace {
// Mesh, Material and Texture reflect nothing beyond the Asset base; their content comes from the
// loaders below, not from reflected fields.
void NoFields(TypeBuilder<Mesh>& t) { t.Base<Asset>(); }
void NoFieldsM(TypeBuilder<Material>& t) { t.Base<Asset>(); }
void NoFieldsT(TypeBuilder<Texture>& t) { t.Base<Asset>(); }

// A "primitive" key decides the outcome alone: other keys in the document are then not read, and
// an unknown shape is an error with no fallback to FromJson.
std::unique_ptr<Asset> LoadMesh(const nlohmann::json& doc, AssetLoadContext& ctx) {
    // {"type": "Mesh", "primitive": "Cube"} names a built-in shape.
    if (doc.contains("primitive")) {
        static const std::pair<const char*, PrimitiveType> kinds[] = {
            {"Cube", PrimitiveType::Cube},         {"Sphere", PrimitiveType::Sphere}, {"Capsule", PrimitiveType::Capsule},
            {"Cylinder", PrimitiveType::Cylinder}, {"Plane", PrimitiveType::Plane},   {"Quad", PrimitiveType::Quad}};
        const auto& p = doc["primitive"];
        // The match is exact and case-sensitive, so "Cube" is found but "cube" is not. A value
        // that is not a string matches no entry and ends in the same error.
        for (const auto& k : kinds)
            if (p.is_string() && p.get<std::string>() == k.first) return Mesh::CreatePrimitive(k.second);
        // The scope has to be open before Error is called, so that the message is tied to the
        // "primitive" field.
        PathScope s(ctx, "primitive");
        ctx.Error("unknown primitive (Cube, Sphere, Capsule, Cylinder, Plane, Quad)");
        return nullptr;
    }
    auto m = std::make_unique<Mesh>();
    std::string error;
    if (!m->FromJson(doc, error)) {
        ctx.Error(error);
        return nullptr;
    }
    return m;
}

std::unique_ptr<Asset> LoadMaterial(const nlohmann::json& doc, AssetLoadContext& ctx) {
    auto m = std::make_unique<Material>();
    std::string error;
    // FromJson calls back here to turn a texture path into a Texture.
    bool ok = m->FromJson(doc, error, [&](const std::string& path) -> Texture* {
        // The prefix "builtin/" is 8 characters, so "builtin/x" asks for the built-in texture "x".
        // Searching from position 0 backwards tests only the start of the path.
        if (path.rfind("builtin/", 0) == 0) return Texture::Builtin(path.substr(8));
        // The cast gives null both when no asset came back and when the asset is not a Texture.
        return dynamic_cast<Texture*>(ctx.LoadAsset(path, typeid(Texture), "Texture"));
    });
    if (!ok) {
        ctx.Error(error);
        return nullptr;
    }
    return m;
}

std::unique_ptr<Asset> LoadPng(const std::string& fullPath, AssetLoadContext& ctx) {
    std::string error;
    auto t = Texture::LoadPng(fullPath, error);
    if (!t) {
        ctx.Error(error);
        return nullptr;
    }
    return t;
}
}  // namespace

void RegisterRenderTypes(TypeRegistry& r) {
    // The numbers in these tables are written by hand, so renumbering an enum means changing its
    // table too.
    r.AddEnum<CameraClearFlags>("CameraClearFlags", {{"Skybox", 0}, {"SolidColor", 1}, {"Depth", 2}, {"Nothing", 3}});
    r.AddEnum<LightType>("LightType", {{"Directional", 0}, {"Point", 1}, {"Spot", 2}});
    r.AddEnum<LightShadows>("LightShadows", {{"None", 0}, {"Hard", 1}, {"Soft", 2}});
    r.AddEnum<ParticleSimulationSpace>("ParticleSimulationSpace", {{"Local", 0}, {"World", 1}});
    r.AddEnum<ParticleShape>("ParticleShape", {{"Sphere", 0}, {"Hemisphere", 1}, {"Cone", 2}, {"Box", 3}});
    r.AddEnum<TextAnchor>("TextAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                                         {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                                         {"LowerRight", 8}});
    r.AddEnum<TextAlignment>("TextAlignment", {{"Left", 0}, {"Center", 1}, {"Right", 2}});
    // These three pass their field function explicitly, unlike the types below, which give only a
    // name.
    r.Add<Mesh>("Mesh", &NoFields);
    r.Add<Material>("Material", &NoFieldsM);
    r.Add<Texture>("Texture", &NoFieldsT);
    r.Add<PostProcessProfile>("PostProcessProfile");
    r.Add<ParticleBurst>("ParticleBurst");
    r.Add<Renderer>("Renderer");
    r.Add<MeshFilter>("MeshFilter");
    r.Add<MeshRenderer>("MeshRenderer");
    r.Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    r.Add<Camera>("Camera");
    r.Add<Light>("Light");
    r.Add<ParticleSystem>("ParticleSystem");
    r.Add<LineRenderer>("LineRenderer");
    r.Add<TrailRenderer>("TrailRenderer");
    r.Add<TextMesh>("TextMesh");
    r.Add<SpriteRenderer>("SpriteRenderer");
    r.Add<BlobShadow>("BlobShadow");
    r.Add<PostProcessVolume>("PostProcessVolume");
    r.Add<RenderEnvironment>("RenderEnvironment");
    r.Add<Orbiter>("Orbiter");
    // The JSON loaders are keyed by a type name, as in {"type": "Mesh"}, the file loader by its
    // extension with the dot.
    AssetDatabase::RegisterJsonLoader("Mesh", &LoadMesh);
    AssetDatabase::RegisterJsonLoader("Material", &LoadMaterial);
    AssetDatabase::RegisterFileLoader(".png", &LoadPng);
}

}  // namespace heft

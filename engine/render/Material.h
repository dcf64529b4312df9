#pragma once
// A shader plus named properties: colours, floats and textures (with scale and offset).
// Materials are shared: changing one changes every renderer that uses it, unless the
// renderer made its own copy through Renderer::material().
// "_BaseColor" and "_BaseMap" name the same properties as "_Color" and "_MainTex".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace heft {

class Texture;

// Render queues: lower draws first.
namespace RenderQueue {
inline constexpr int Background = 1000, Geometry = 2000, AlphaTest = 2450, Transparent = 3000, Overlay = 4000;
}

class Material : public Asset {
public:
    // Shaders: "Lit", "Unlit", "Transparent", "Sky", "Sprite", "Text", "Particle", "BlobShadow".
    explicit Material(std::string shader = "Lit");
    std::unique_ptr<Material> Clone() const;

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader);
    static bool IsKnownShader(std::string_view shader);
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : DefaultQueue(shader_); }
    void SetRenderQueue(int queue) { renderQueue_ = queue; ++version_; }
    static int DefaultQueue(std::string_view shader);

    void SetColor(std::string_view name, Color c);
    Color GetColor(std::string_view name) const;  // white when unset
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;  // the shader's default, else 0
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    void SetVector(std::string_view name, Vector4 v);
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, Texture* t);
    Texture* GetTexture(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 s);
    void SetTextureOffset(std::string_view name, Vector2 o);
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }

    // {"type": "Material", "shader": "Lit", "renderQueue": 2000,
    //  "colors": {"_Color": "#FFAA00" or [r, g, b, a]}, "floats": {"_RimPower": 3},
    //  "textures": {"_MainTex": {"texture": "builtin/checker" | "textures/x.png", "scale": [1, 1], "offset": [0, 0]}}}
    // Textures are resolved through `loadTexture` (null: unknown). False with `error` naming the field.
    template <class F>
    bool FromJson(const nlohmann::json& j, std::string& error, F&& loadTexture);
    bool FromJsonImpl(const nlohmann::json& j, std::string& error, Texture* (*load)(void*, const std::string&),
                      void* ctx);

    // Bumped on every change; the renderer rebuilds its batching key from it.
    uint32_t version() const { return version_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
    struct TextureSlot {
        Texture* texture = nullptr;
        Vector2 scale{1, 1}, offset{0, 0};
    };
    const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }
    static std::string_view Canonical(std::string_view name);

    // What the renderer needs of this material, rebuilt after a change. Two materials with
    // equal states apart from `color` draw in one instanced batch.
    struct DrawState {
        uint32_t version = 0;
        int variant = 0;  // 0 lit, 1 unlit, 2 unlit with alpha cut
        int blend = 0;    // 0 opaque, 1 alpha, 2 additive
        bool depthWrite = true, cull = true, depthOffset = false;
        Texture* texture = nullptr;
        Vector4 st{1, 1, 0, 0};
        Color color, rim{0, 0, 0, 0}, emission{0, 0, 0, 0};
        float rimPower = 3, gloss = 0.25f;
        bool SameBatch(const DrawState& o) const {
            return variant == o.variant && blend == o.blend && texture == o.texture && st == o.st && rim == o.rim &&
                   emission == o.emission && rimPower == o.rimPower && gloss == o.gloss && cull == o.cull;
        }
    };
    const DrawState& drawState() const;

private:
    mutable DrawState drawState_;
    std::string shader_;
    int renderQueue_ = -1;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    uint32_t version_ = 1;
};

template <class F>
bool Material::FromJson(const nlohmann::json& j, std::string& error, F&& loadTexture) {
    return FromJsonImpl(
        j, error, [](void* c, const std::string& p) -> Texture* { return (*static_cast<F*>(c))(p); },
        static_cast<void*>(&loadTexture));
}

}  // namespace heft

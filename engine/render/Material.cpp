/*
 * Stores a shader name with named colours, floats, vectors and textures, and condenses them into
 * the DrawState that the renderer batches on. Setters write into maps keyed by name and bump
 * version_; drawState() compares that counter with the one in its cached result and rebuilds when
 * they differ. Getters fall back to defaults for names that were not set. FromJsonImpl checks a
 * JSON object section by section and passes its properties through the same setters, so aliases
 * are resolved there too.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"

namespace heft {

namespace {
constexpr std::string_view kShaders[] = {"Lit", "Unlit", "Transparent", "Sky", "Sprite", "Text", "Particle", "BlobShadow"};

struct FloatDefault {
    std::string_view name;
    float value;
};
// Fallbacks that GetFloat uses for names missing from floats_. They are not stored in the
// material, so HasProperty stays false for them until SetFloat is called.
constexpr FloatDefault kFloatDefaults[] = {{"_RimPower", 3.0f},      {"_Glossiness", 0.25f},
                                           {"Top_Position", 0.35f},  {"Top_Blend_Amount", 0.45f},
                                           {"Bottom_Position", -0.1f}, {"Bottom_Blend_Amount", 0.3f}};

bool ReadColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) return Color::TryParseHtmlString(v.get<std::string>(), out);
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Check each element before converting any: get<float>() throws on a non-number, and out
        // stays untouched when an array is rejected. [1, 0.5, 0] becomes an opaque colour because
        // a missing fourth element means alpha 1.
        for (size_t i = 0; i < v.size(); ++i)
            if (!v[i].is_number()) return false;
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
        return true;
    }
    return false;
}

bool ReadVec2(const nlohmann::json& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}
}  // namespace

// Maps an alias to the one key under which the property is stored. The colour and texture
// accessors pass names through here, so a value set as "_BaseColor" is found as "_Color".
std::string_view Material::Canonical(std::string_view n) {
    if (n == "_BaseColor") return "_Color";
    if (n == "_BaseMap") return "_MainTex";
    return n;
}

// An unknown shader name falls back to "Lit". The name is tested before it is moved from, because
// the condition is evaluated first.
Material::Material(std::string shader) : shader_(IsKnownShader(shader) ? std::move(shader) : "Lit") {}

// Copies properties but not version_ or the cached draw state. The clone starts at version 1 with
// a cached version of 0, so its first drawState() call builds a state of its own. Texture pointers
// are copied, not the textures, so both materials refer to the same ones.
std::unique_ptr<Material> Material::Clone() const {
    auto m = std::make_unique<Material>(shader_);
    m->renderQueue_ = renderQueue_;
    m->colors_ = colors_;
    m->floats_ = floats_;
    m->vectors_ = vectors_;
    m->textures_ = textures_;
    m->SetName(name_ + " (Instance)");
    return m;
}

void Material::SetShader(std::string s) {
    // An unknown name leaves the current shader and version as they were.
    if (!IsKnownShader(s)) return;
    shader_ = std::move(s);
    ++version_;
}

bool Material::IsKnownShader(std::string_view s) {
    for (auto k : kShaders)
        if (k == s) return true;
    return false;
}

int Material::DefaultQueue(std::string_view s) {
    if (s == "Sky") return RenderQueue::Background;
    if (s == "BlobShadow") return RenderQueue::AlphaTest;
    if (s == "Lit" || s == "Unlit") return RenderQueue::Geometry;
    // Transparent, Sprite, Text and Particle end up here, as does any name not handled above.
    return RenderQueue::Transparent;
}

void Material::SetColor(std::string_view n, Color c) {
    n = Canonical(n);
    auto it = colors_.find(n);
    // The maps compare with std::less<>, so find() takes the string_view directly and a
    // std::string is built only when a new key is inserted.
    if (it == colors_.end()) colors_.emplace(std::string(n), c);
    else it->second = c;
    ++version_;
}

Color Material::GetColor(std::string_view n) const {
    auto it = colors_.find(Canonical(n));
    return it == colors_.end() ? Color::white() : it->second;
}

void Material::SetFloat(std::string_view n, float v) {
    auto it = floats_.find(n);
    if (it == floats_.end()) floats_.emplace(std::string(n), v);
    else it->second = v;
    ++version_;
}

float Material::GetFloat(std::string_view n) const {
    auto it = floats_.find(n);
    if (it != floats_.end()) return it->second;
    // A stored value wins over the table, even a stored 0. With nothing set, "_RimPower" gives 3
    // and a name missing from the table gives 0.
    for (const auto& d : kFloatDefaults)
        if (d.name == n) return d.value;
    return 0.0f;
}

void Material::SetVector(std::string_view n, Vector4 v) {
    auto it = vectors_.find(n);
    if (it == vectors_.end()) vectors_.emplace(std::string(n), v);
    else it->second = v;
    ++version_;
}

Vector4 Material::GetVector(std::string_view n) const {
    auto it = vectors_.find(n);
    return it == vectors_.end() ? Vector4{} : it->second;
}

void Material::SetTexture(std::string_view n, Texture* t) {
    n = Canonical(n);
    auto it = textures_.find(n);
    if (it == textures_.end()) textures_.emplace(std::string(n), TextureSlot{t});
    else it->second.texture = t;
    ++version_;
}

Texture* Material::GetTexture(std::string_view n) const {
    auto it = textures_.find(Canonical(n));
    return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTextureScale(std::string_view n, Vector2 s) {
    n = Canonical(n);
    auto it = textures_.find(n);
    // Scale may be set before the texture: the new slot holds a null texture until SetTexture
    // fills it in.
    if (it == textures_.end()) it = textures_.emplace(std::string(n), TextureSlot{}).first;
    it->second.scale = s;
    ++version_;
}

void Material::SetTextureOffset(std::string_view n, Vector2 o) {
    n = Canonical(n);
    auto it = textures_.find(n);
    if (it == textures_.end()) it = textures_.emplace(std::string(n), TextureSlot{}).first;
    it->second.offset = o;
    ++version_;
}

Vector2 Material::GetTextureScale(std::string_view n) const {
    auto it = textures_.find(Canonical(n));
    return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

Vector2 Material::GetTextureOffset(std::string_view n) const {
    auto it = textures_.find(Canonical(n));
    return it == textures_.end() ? Vector2{} : it->second.offset;
}

bool Material::HasProperty(std::string_view n) const {
    n = Canonical(n);
    return colors_.count(n) || floats_.count(n) || vectors_.count(n) || textures_.count(n);
}

// Rebuilds the cached state only if version_ has moved since the last call. A change that skips
// the version bump would leave the old state in use. The returned reference points at the cache,
// whose contents are overwritten by the next rebuild.
const Material::DrawState& Material::drawState() const {
    if (drawState_.version == version_) return drawState_;
    DrawState d;
    d.version = version_;
    const std::string& sh = shader_;
    d.variant = sh == "Lit" || sh == "Transparent" ? 0 : (sh == "Unlit" ? 1 : 2);
    bool opaque = sh == "Lit" || sh == "Unlit";
    // "_Additive" is consulted for Particle alone; the other non-opaque shaders use alpha
    // blending.
    d.blend = opaque ? 0 : (sh == "Particle" && GetFloat("_Additive") > 0 ? 2 : 1);
    d.depthWrite = opaque;
    d.cull = opaque || sh == "Transparent";
    d.depthOffset = sh == "BlobShadow";
    d.texture = GetTexture("_MainTex");
    Vector2 sc = GetTextureScale("_MainTex"), of = GetTextureOffset("_MainTex");
    // Scale goes in x and y, offset in z and w: scale (2, 2) with offset (0.5, 0) gives {2, 2,
    // 0.5, 0}.
    d.st = {sc.x, sc.y, of.x, of.y};
    d.color = GetColor("_Color");
    // Rim and emission are looked up directly because GetColor returns white for a missing name,
    // which would light up materials that never set them. Here missing means zero in all four
    // channels.
    auto rim = colors_.find("_RimColor");
    d.rim = rim == colors_.end() ? Color(0, 0, 0, 0) : rim->second;
    auto em = colors_.find("_EmissionColor");
    d.emission = em == colors_.end() ? Color(0, 0, 0, 0) : em->second;
    d.rimPower = GetFloat("_RimPower");
    d.gloss = GetFloat("_Glossiness");
    drawState_ = d;
    return drawState_;
}

// Applies j on top of the current material: properties that j does not name keep their values.
// load is a plain function pointer with ctx as its first argument, which lets the FromJson
// template in the header forward any callable here.
bool Material::FromJsonImpl(const nlohmann::json& j, std::string& error, Texture* (*load)(void*, const std::string&),
                            void* ctx) {
    if (!j.is_object()) {
        error = "expected an object";
        return false;
    }
    if (j.contains("shader")) {
        if (!j["shader"].is_string() || !IsKnownShader(j["shader"].get<std::string>())) {
            error = "shader: unknown shader (Lit, Unlit, Transparent, Sky, Sprite, Text, Particle, BlobShadow)";
            return false;
        }
        shader_ = j["shader"].get<std::string>();
    }
    if (j.contains("renderQueue")) {
        if (!j["renderQueue"].is_number_integer()) {
            error = "renderQueue: expected an integer";
            return false;
        }
        // A negative number selects the shader's default queue, since renderQueue() tests for >=
        // 0.
        renderQueue_ = j["renderQueue"].get<int>();
    }
    auto section = [&](const char* key) -> const nlohmann::json* {
        // Indexing a const json object with a missing key is undefined behaviour, so presence is
        // tested first.
        if (!j.contains(key)) return nullptr;
        return &j[key];
    };
    if (const auto* c = section("colors")) {
        if (!c->is_object()) {
            error = "colors: expected an object of name to colour";
            return false;
        }
        // Keys are visited in sorted order. If both "_BaseColor" and "_Color" are given, they land
        // in the same entry and "_Color", coming later, wins.
        for (auto it = c->begin(); it != c->end(); ++it) {
            Color col;
            if (!ReadColor(it.value(), col)) {
                error = "colors." + it.key() + ": expected \"#RRGGBB[AA]\" or [r, g, b(, a)]";
                return false;
            }
            SetColor(it.key(), col);
        }
    }
    if (const auto* f = section("floats")) {
        if (!f->is_object()) {
            error = "floats: expected an object of name to number";
            return false;
        }
        for (auto it = f->begin(); it != f->end(); ++it) {
            if (!it.value().is_number()) {
                error = "floats." + it.key() + ": expected a number";
                return false;
            }
            SetFloat(it.key(), it.value().get<float>());
        }
    }
    if (const auto* t = section("textures")) {
        if (!t->is_object()) {
            error = "textures: expected an object of name to texture";
            return false;
        }
        for (auto it = t->begin(); it != t->end(); ++it) {
            const auto& v = it.value();
            std::string at = "textures." + it.key();
            std::string path;
            if (v.is_string()) path = v.get<std::string>();
            else if (v.is_object() && v.contains("texture") && v["texture"].is_string()) path = v["texture"].get<std::string>();
            else {
                error = at + ": expected a texture path or {\"texture\": path, \"scale\", \"offset\"}";
                return false;
            }
            Texture* tex = load(ctx, path);
            if (!tex) {
                error = at + ": cannot load texture \"" + path + "\"";
                return false;
            }
            SetTexture(it.key(), tex);
            // These defaults are written even when the entry is a plain path, so loading a texture
            // resets any scale and offset the slot had before.
            Vector2 s{1, 1}, o{0, 0};
            if (v.is_object() && v.contains("scale") && !ReadVec2(v["scale"], s)) {
                error = at + ".scale: expected [x, y]";
                return false;
            }
            if (v.is_object() && v.contains("offset") && !ReadVec2(v["offset"], o)) {
                error = at + ".offset: expected [x, y]";
                return false;
            }
            SetTextureScale(it.key(), s);
            SetTextureOffset(it.key(), o);
        }
    }
    // shader_ and renderQueue_ were assigned directly, without their setters, so the version has
    // to be bumped here for drawState() to notice.
    ++version_;
    return true;
}

}  // namespace heft

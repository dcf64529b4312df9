#pragma once
// Workers that change how renderers look: colour and float properties of their own
// materials, a material's hue, sprite renderers switched on and off, trails.
// A property is a named colour or float of the material's shader ("_Color" by default).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/M_TargetBases.h"
#include "game/manipulators/workers/M_TwoPointOL.h"

namespace heft {

class Material;
class MeshRenderer;
class Renderer;
class SpriteRenderer;
class TrailRenderer;

// Shape of the colour blends on the sequence's renderer: Play remembers the property's
// colour, every tick writes the blend, a reset puts the remembered colour back.
class M_RendColorBlendOL : public M_TwoPointOL<M_DataColor, M_RendererBase> {
public:
    M_RendColorBlendOL(const char* fromName, const char* toName) : M_TwoPointOL(fromName, toName, Color::white(), Color::white()) {}
    std::string ColorName = "_Color";
    void Play() override;
    void OnReset() override;

protected:
    void Write(const Color& c) override;
    Color InitialColor = Color::white();
    bool remembered_ = false;  // a reset before any Play leaves the colour alone
};

class M_RendLerpColorOL final : public M_RendColorBlendOL {
public:
    static void Reflect(TypeBuilder<M_RendLerpColorOL>& t);
    M_RendLerpColorOL() : M_RendColorBlendOL("FromColor", "ToColor") {}
};

// Plain colours (they may exceed 1 for glow); exposes none.
class M_RendLerpHDRColorOL final : public M_RendColorBlendOL {
public:
    static void Reflect(TypeBuilder<M_RendLerpHDRColorOL>& t);
    M_RendLerpHDRColorOL() : M_RendColorBlendOL("fromColor", "toColor") {}
    std::vector<FieldSlot> GetFields() override { return {}; }
};

// A pulse: f = min(|sin(T / RepeatTime)|, 1), a period of pi * RepeatTime seconds. The
// curve is kept for the scene data and not used.
class M_RendLerpColor final : public M_RendColorBlendOL {
public:
    static void Reflect(TypeBuilder<M_RendLerpColor>& t);
    M_RendLerpColor() : M_RendColorBlendOL("FromColor", "ToColor") {}
    float RepeatTime = 1.0f;
    void DoUpdate() override;
};

// Base of the workers that name their own renderer and the entry of its material list.
class M_RendIndexedMaterialWorker : public ManipulatorWorker {
public:
    Ref<Renderer> rendererToManipulate;
    int MaterialIndex = 0;
    std::string ColorName = "_Color";

protected:
    // The renderer's own copy of entry MaterialIndex; null (after Fail) when missing.
    Material* TargetMaterial(const char* operation);
};

class M_RendLerpColorOLFromCurrent final : public M_TwoPointOL<M_DataColor, M_RendIndexedMaterialWorker> {
public:
    static void Reflect(TypeBuilder<M_RendLerpColorOLFromCurrent>& t);
    M_RendLerpColorOLFromCurrent() : M_TwoPointOL("InitialColor", "ToColor", Color::white(), Color::white()) {}
    void Play() override;
    void OnReset() override;
    // From is the remembered colour, not a field of its own.
    std::vector<FieldSlot> GetFields() override { return {&To}; }

protected:
    void Write(const Color& c) override;

private:
    bool remembered_ = false;
};

// Remembered colour -> ToColor at half the life time -> back to the remembered colour.
class M_RendLerpColorOLFromCurrentToCurrent final : public M_RendIndexedMaterialWorker {
public:
    static void Reflect(TypeBuilder<M_RendLerpColorOLFromCurrentToCurrent>& t);
    M_DataColor ToColor{"ToColor", Color::white()};
    void Play() override;
    void DoUpdate() override;
    void OnReset() override;
    std::vector<FieldSlot> GetFields() override { return {&ToColor}; }

private:
    Color InitialColor = Color::white();
    Gradient gradient_;
    bool remembered_ = false;
};

class M_RendPLerpColorOL final : public M_TwoPointOL<M_DataColor, M_RendIndexedMaterialWorker> {
public:
    static void Reflect(TypeBuilder<M_RendPLerpColorOL>& t);
    M_RendPLerpColorOL() : M_TwoPointOL("FromColor", "ToColor", Color::white(), Color::white()) {}
    Color InitialColor = Color::white();  // kept for the scene data, not used

protected:
    void Write(const Color& c) override;
};

// The listed renderers change colour one after another, TimeBetweenSegmants seconds
// each. The segment timer carries its remainder into the next run; a segment time of 0
// or less gives each renderer its end colour on one tick.
class M_RendListLerpColorOL final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_RendListLerpColorOL>& t);
    std::vector<Ref<Renderer>> renderers;
    M_DataColor fromColor{"From Color", Color::white()};
    M_DataColor toColor{"To Color", Color::white()};
    std::string ColorName = "_Color";
    float TimeBetweenSegmants = 1.0f;
    float DeltaTimeMultiplier = 1.0f;
    void Play() override { index_ = 0; }
    void DoUpdate() override;
    std::vector<FieldSlot> GetFields() override { return {&fromColor, &toColor}; }

private:
    size_t index_ = 0;
    float timer_ = 0.0f;
};

class M_RendLerpFloatTwoOL final : public M_TwoPointOL<M_DataFloat, M_RendererBase> {
public:
    static void Reflect(TypeBuilder<M_RendLerpFloatTwoOL>& t);
    M_RendLerpFloatTwoOL() : M_TwoPointOL("LerpFrom", "LerpTo", 0.0f, 1.0f) {}
    std::string VectorName;  // the float property
    bool FromCurrent = false;
    void Play() override;

protected:
    void Write(const float& v) override;
};

// Float property of entry materialIndex = from + (to - from) * rl, no curve.
class M_RendererChangeFloatOL final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_RendererChangeFloatOL>& t);
    Ref<MeshRenderer> render;
    int materialIndex = 0;
    float from = 0.0f;
    float to = 1.0f;
    std::string floatName;
    void DoUpdate() override;
};

// A random float between From and To, negated half of the time with RandomizeSign.
class M_RendSetFloatRandomBetweenOnPlay final : public M_RendererBase {
public:
    static void Reflect(TypeBuilder<M_RendSetFloatRandomBetweenOnPlay>& t);
    std::string FloatName;
    M_DataFloat From{"RandomFrom"};
    M_DataFloat To{"RandomTo", 1.0f};
    bool RandomizeSign = false;
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {&From, &To}; }
};

// Turns the colour's hue by (IncreaseBy + ExtraIncreaseBy) / 3600 per tick (not per
// second), wrapping; a reset gives back the colour of the start.
class M_MatIncreaseHueOL final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_MatIncreaseHueOL>& t);
    M_DataMaterial material{"material"};
    M_DataFloat ExtraIncreaseBy{"ExtraIncreaseBy"};
    float IncreaseBy = 1.0f;
    std::string ColorName = "_Color";
    void Play() override;
    void DoUpdate() override;
    void OnReset() override;
    std::vector<FieldSlot> GetFields() override { return {&material, &ExtraIncreaseBy}; }

private:
    float OH = 0, OS = 0, OV = 0, H = 0, S = 0, V = 0;
    bool started_ = false;
};

class M_MaterialSetRandomColorFromList final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_MaterialSetRandomColorFromList>& t);
    AssetRef<Material> myMaterial;
    std::vector<Color> Colors;
    void Play() override;
};

// Left without an effect; it only says so in the log.
class M_RendChangeSurfaceTypeOnPlay final : public M_RendererBase {
public:
    static void Reflect(TypeBuilder<M_RendChangeSurfaceTypeOnPlay>& t);
    void Play() override;
};

// Exposes none of its fields.
class M_SRendSetListEnabledOnPlay final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_SRendSetListEnabledOnPlay>& t);
    std::vector<Ref<SpriteRenderer>> Renderers;
    M_DataBool Status{"Status", true};
    void Play() override;
    std::vector<FieldSlot> GetFields() override { return {}; }
};

// The trail emits while the sequence runs.
class M_TrailPlayer final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_TrailPlayer>& t);
    Ref<TrailRenderer> trail;
    void Play() override;
    void Stop() override;
};

}  // namespace heft

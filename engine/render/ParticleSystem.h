#pragma once
// Emits, moves and fades particles, drawn as camera-facing billboards with its material
// (the "Particle" shader by default). Simulation runs once per frame after LateUpdate
// (RenderSystem), also in headless runs, so counts and timings are the same everywhere.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"
#include <nlohmann/json_fwd.hpp>

namespace heft {

template <class T>
class TypeBuilder;
class ReadContext;
class CloneContext;

// A constant, or random between two constants.
struct MinMaxFloat {
    float min = 1, max = 1;
    MinMaxFloat() = default;
    MinMaxFloat(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a number
    MinMaxFloat(float a, float b) : min(a), max(b) {}
    // In files: a number, [min, max] or {"min": a, "max": b}.
    bool ReadJson(const nlohmann::json& j, ReadContext& c);
    void WriteJson(nlohmann::json& out) const;
    void CloneFrom(const MinMaxFloat& o, const CloneContext&) { *this = o; }
};
struct MinMaxColor {
    Color min = Color::white(), max = Color::white();
    MinMaxColor() = default;
    MinMaxColor(Color c) : min(c), max(c) {}  // NOLINT
    MinMaxColor(Color a, Color b) : min(a), max(b) {}
    // In files: a colour, or [colour, colour].
    bool ReadJson(const nlohmann::json& j, ReadContext& c);
    void WriteJson(nlohmann::json& out) const;
    void CloneFrom(const MinMaxColor& o, const CloneContext&) { *this = o; }
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Sphere, Hemisphere, Cone, Box };

struct ParticleBurst {
    static void Reflect(TypeBuilder<ParticleBurst>& t);
    float time = 0;
    int count = 10;
    int cycles = 1;       // 0: every interval for ever
    float interval = 0.01f;
};

struct Particle {
    Vector3 position, velocity;
    float lifetime = 1, remaining = 1;
    float size = 1, rotation = 0;
    Color color = Color::white();
};

class ParticleSystem : public Renderer {
public:
    static void Reflect(TypeBuilder<ParticleSystem>& t);
    ParticleSystem();
    ~ParticleSystem() override;

    // Main.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    MinMaxFloat startLifetime{5.0f};
    MinMaxFloat startSpeed{5.0f};
    MinMaxFloat startSize{1.0f};
    MinMaxFloat startRotation{0.0f};
    MinMaxColor startColor;
    float gravityModifier = 0;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;
    uint32_t randomSeed = 1;
    // Emission.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;  // cone half-angle, degrees
    Vector3 boxSize{1, 1, 1};
    // Over lifetime (t = age / lifetime).
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;
    bool sizeOverLifetimeEnabled = false;
    AnimationCurve sizeOverLifetime;

    void Play();
    // Stops emitting; with `clear` also removes the live particles.
    void Stop(bool clear = false);
    void Pause() { paused_ = true; }
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // One simulation step of dt seconds (times simulationSpeed).
    void Simulate(float dt);

    // Built from a file: the particle and burst storage get their room now, so the first
    // Play in a level makes no list (only the chosen level is built, so this is cheap).
    void OnAfterDeserialize();
    // The same room for a copy made ahead of its use (a copy reads no file), so waking it
    // in play makes no list.
    void Reserve();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool GetGeometry(const Camera& camera, Mesh*& mesh, Matrix4x4& model) override;
    Bounds bounds() const override;
    Texture* mainTextureOverride() const override;
    const char* defaultShader() const override { return "Particle"; }
    static const std::vector<ParticleSystem*>& All();

private:
    float Random01();
    float Range(const MinMaxFloat& v) { return v.min + (v.max - v.min) * Random01(); }
    void Spawn(int count);
    std::vector<Particle> particles_;
    std::unique_ptr<Mesh> mesh_;
    float time_ = 0;
    float emitAccumulator_ = 0;
    std::vector<int> burstsDone_;
    bool playing_ = false, emitting_ = false, paused_ = false, started_ = false;
    uint32_t rng_ = 1;
};

}  // namespace heft

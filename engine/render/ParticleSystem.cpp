/*
 * Runs a particle simulation on the CPU and turns the live particles into one mesh of quads. Play
 * opens a run, then each Simulate step ages and moves what is alive, spawns from the rate and the
 * bursts, and ends the run once emission is over and the last particle has died. GetGeometry
 * rebuilds the mesh for the camera it is given. Enabled systems keep themselves in a shared list,
 * which All exposes. The value types at the end read and write the short JSON forms of ranges.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/ValueOps.h"
#include <nlohmann/json.hpp>
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/Texture.h"

namespace heft {

namespace {
// A function-local static is built on first use, so no static initialisation order matters.
std::vector<ParticleSystem*>& Systems() {
    static std::vector<ParticleSystem*> s;
    return s;
}
// Systems alive, so the enabled list can hold all of them before any is enabled.
size_t& LiveSystems() {
    static size_t n = 0;
    return n;
}
}  // namespace

ParticleSystem::ParticleSystem() : mesh_(std::make_unique<Mesh>()) { ++LiveSystems(); }
ParticleSystem::~ParticleSystem() {
    --LiveSystems();
    // Also removed here, so that the list never keeps a pointer to a destroyed system.
    Systems().erase(std::remove(Systems().begin(), Systems().end(), this), Systems().end());
}

void ParticleSystem::OnAfterDeserialize() { Reserve(); }

void ParticleSystem::Reserve() {
    // A negative limit is raised to 0 first; cast straight to size_t it would ask for an enormous
    // block.
    particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
    burstsDone_.reserve(bursts.size());
    std::vector<ParticleSystem*>& systems = Systems();
    // At least doubles, so that systems created one after another do not reallocate the list each
    // time: with room for 4 and 5 alive it grows to 8.
    if (systems.capacity() < LiveSystems()) systems.reserve(std::max(LiveSystems(), systems.capacity() * 2));
}

const std::vector<ParticleSystem*>& ParticleSystem::All() { return Systems(); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Copies (a track piece's wall made when the level is built) read no file: their room
    // is made when they first wake, mostly at load, not at their first Play in a frame.
    particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
    burstsDone_.reserve(bursts.size());
    // The search keeps a system from being listed twice.
    if (std::find(Systems().begin(), Systems().end(), this) == Systems().end()) Systems().push_back(this);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Systems().erase(std::remove(Systems().begin(), Systems().end(), this), Systems().end());
}

void ParticleSystem::Start() {
    // Play and Stop both set started_, so a call to either before Start takes precedence over
    // playOnAwake.
    if (playOnAwake && !started_) Play();
}

float ParticleSystem::Random01() {
    // xorshift32: cheap, and the same sequence for the same seed.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits over 2^24 fit a float exactly and stay below 1: the largest value is
    // 16777215 / 16777216.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

// On a paused system this only resumes. After a Stop that left particles alive, emission continues
// with the old clock and burst counts. Only a system that is not playing starts over, with its
// clock, bursts and random sequence reset.
void ParticleSystem::Play() {
    if (!playing_ || !emitting_) {
        if (!playing_) {
            time_ = 0;
            emitAccumulator_ = 0;
            burstsDone_.assign(bursts.size(), 0);
            // Xorshift never leaves zero, so a seed of 0 is replaced by 1.
            rng_ = randomSeed ? randomSeed : 1;
        }
    }
    started_ = true;
    playing_ = true;
    emitting_ = true;
    paused_ = false;
    particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    started_ = true;
    if (clear) Clear();
    // With particles still alive playing_ stays set, so that Simulate can age them out; it clears
    // the flag after the last one.
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

// Bypasses the rate and the bursts, yet still stops at maxParticles.
void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 dir, pos;
        // All three numbers are drawn whatever the shape needs. Each particle thus uses eight
        // draws, and changing the shape leaves the lifetimes, sizes and colours of a seeded run as
        // they were.
        float u = Random01(), v = Random01(), w = Random01();
        switch (shape) {
            case ParticleShape::Sphere:
            case ParticleShape::Hemisphere: {
                // Height uniform in -1 to 1 with a uniform turn spreads directions evenly over the
                // sphere; u = 0.5 gives z = 0 and r = 1, a point on the equator.
                float z = u * 2 - 1, a = v * 2 * Mathf::PI, r = std::sqrt(std::max(0.0f, 1 - z * z));
                dir = {r * std::cos(a), r * std::sin(a), z};
                if (shape == ParticleShape::Hemisphere) dir.z = std::fabs(dir.z);
                // The cube root fills the volume evenly instead of crowding the centre: w = 0.125
                // lands at half the radius.
                pos = dir * (radius * std::cbrt(w));
                break;
            }
            case ParticleShape::Cone: {
                // Emits along +z from a disc of `radius`, spreading by `angle`.
                float a = v * 2 * Mathf::PI, r = std::sqrt(u);
                // The square root above does the same for the disc's area: u = 0.25 lands at half
                // the radius.
                Vector3 disc{r * std::cos(a), r * std::sin(a), 0};
                pos = disc * radius;
                // The limit of 89 degrees keeps the tangent finite.
                float spread = std::tan(Mathf::Clamp(angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
                // The tilt grows with the distance from the axis: straight ahead at the centre,
                // the full angle at the rim. At 45 degrees spread is 1, so a rim point at (1, 0,
                // 0) heads along (1, 0, 1).
                dir = Vector3(disc.x * spread, disc.y * spread, 1).normalized();
                (void)w;
                break;
            }
            case ParticleShape::Box:
                pos = {(u - 0.5f) * boxSize.x, (v - 0.5f) * boxSize.y, (w - 0.5f) * boxSize.z};
                dir = {0, 0, 1};
                break;
        }
        Particle p;
        // The floor keeps the division by lifetime in GetGeometry away from zero.
        p.lifetime = p.remaining = std::max(0.001f, Range(startLifetime));
        p.size = Range(startSize);
        p.rotation = Range(startRotation);
        p.color = Color::Lerp(startColor.min, startColor.max, Random01());
        p.velocity = dir * Range(startSpeed);
        p.position = pos;
        // World particles are converted once, at birth, so later movement of the object does not
        // carry them along. Local ones stay in object space and are transformed when drawn.
        if (simulationSpace == ParticleSimulationSpace::World) {
            p.position = m.MultiplyPoint3x4(pos);
            p.velocity = m.MultiplyVector(p.velocity);
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!playing_ || paused_) return;
    dt *= simulationSpeed;
    if (dt <= 0) return;
    // Age and move the live particles first, so one spawned now lives its full lifetime.
    Vector3 g = Vector3(0, -9.81f, 0) * gravityModifier;
    // Gravity points down in the world, while local particles move in object space, so it is
    // turned into that space to still pull down when the object is tilted.
    if (simulationSpace == ParticleSimulationSpace::Local) g = transform()->InverseTransformDirection(g);
    // Compacts in place: w is the next slot to keep, never ahead of i, so survivors slide down in
    // order and the resize below only shrinks.
    size_t w = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.remaining -= dt;
        if (p.remaining <= 0) continue;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        particles_[w++] = p;
    }
    particles_.resize(w);

    if (emitting_) {
        time_ += dt;
        // Rate over time, with the remainder carried to the next frame.
        emitAccumulator_ += rateOverTime * dt;
        // At a rate of 10 and steps of 0.25 s, the first step has 2.5 due, spawns 2 and carries
        // 0.5; the next reaches 3.0 and spawns 3.
        int n = static_cast<int>(emitAccumulator_);
        emitAccumulator_ -= static_cast<float>(n);
        Spawn(n);
        for (size_t b = 0; b < bursts.size(); ++b) {
            const ParticleBurst& burst = bursts[b];
            // The list of bursts may have grown since Play; new entries start with none done.
            if (burstsDone_.size() <= b) burstsDone_.resize(b + 1, 0);
            for (;;) {
                int done = burstsDone_[b];
                if (burst.cycles > 0 && done >= burst.cycles) break;
                // The loop catches up on every repeat that is due: time 1, interval 0.5 and a
                // clock at 2.1 fire at 1, 1.5 and 2. The floor of 0.01 makes each repeat later
                // than the last, so the loop also ends for endless bursts with interval 0.
                float at = burst.time + static_cast<float>(done) * std::max(0.01f, burst.interval);
                if (at > time_) break;
                Spawn(burst.count);
                ++burstsDone_[b];
            }
        }
        if (time_ >= duration) {
            if (loop) {
                // Keeps the overshoot, so loops do not drift: 5.02 with a duration of 5 restarts
                // at 0.02. This comes after the bursts, so those due at the very end fire before
                // their counts are reset.
                time_ -= duration;
                burstsDone_.assign(bursts.size(), 0);
            } else {
                // Particles already alive live out their time.
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

// The mesh is reused by each call, so its contents hold only until the next one, which may be for
// another camera.
bool ParticleSystem::GetGeometry(const Camera& cam, Mesh*& mesh, Matrix4x4& model) {
    if (particles_.empty()) return false;
    Quaternion r = cam.transform()->rotation();
    Vector3 right = r * Vector3::right(), up = r * Vector3::up();
    const bool local = simulationSpace == ParticleSimulationSpace::Local;
    const Matrix4x4& m = transform()->localToWorldMatrix();
    {
        // The enclosing braces end the builder before the mesh is handed out.
        QuadBuilder q(*mesh_);
        for (const Particle& p : particles_) {
            // Age as a fraction of life: lifetime 4 with 1 remaining gives 0.75.
            float t = 1.0f - p.remaining / p.lifetime;
            Color c = p.color;
            if (colorOverLifetimeEnabled) c = c * colorOverLifetime.Evaluate(t);
            float s = p.size * (sizeOverLifetimeEnabled ? sizeOverLifetime.Evaluate(t) : 1.0f);
            Vector3 wp = local ? m.MultiplyPoint3x4(p.position) : p.position;
            q.Billboard(wp, right, up, s, p.rotation, c);
        }
    }
    mesh = mesh_.get();
    // The quads are already in world space, so a further transform would apply the object's matrix
    // twice.
    model = Matrix4x4::identity();
    return true;
}

Bounds ParticleSystem::bounds() const {
    // Until a first build there are no vertices to measure. Afterwards the mesh bounds need no
    // transform, being in world space.
    if (mesh_->vertices.empty()) return Renderer::bounds();
    return mesh_->bounds();
}

}  // namespace heft

namespace heft {
Texture* ParticleSystem::mainTextureOverride() const {
    Material* m = sharedMaterial();
    // Null means no override, so the material's own texture is used; a missing material or texture
    // gets the built-in one.
    return m && m->mainTexture() ? nullptr : Texture::Builtin("particle");
}
bool MinMaxFloat::ReadJson(const nlohmann::json& j, ReadContext& c) {
    if (j.is_number()) {
        min = max = j.get<float>();
        return true;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        min = j[0].get<float>();
        max = j[1].get<float>();
        return true;
    }
    if (j.is_object() && j.contains("min") && j.contains("max") && j["min"].is_number() && j["max"].is_number()) {
        min = j["min"].get<float>();
        max = j["max"].get<float>();
        return true;
    }
    // min and max still hold their previous values here.
    c.Error("expected a number, [min, max] or {\"min\", \"max\"}");
    return false;
}

void MinMaxFloat::WriteJson(nlohmann::json& out) const {
    // Equal ends collapse to one number, which ReadJson expands again.
    if (min == max) out = min;
    else out = nlohmann::json::array({min, max});
}

bool MinMaxColor::ReadJson(const nlohmann::json& j, ReadContext& c) {
    // A single colour may be an array too, so the first element decides: [[1,0,0,1],[0,0,1,1]] is
    // a pair, [1,0,0,1] one colour.
    if (j.is_array() && j.size() == 2 && !j[0].is_number()) {
        return detail::ReadColor(j[0], c, min) && detail::ReadColor(j[1], c, max);
    }
    if (!detail::ReadColor(j, c, min)) return false;
    max = min;
    return true;
}

void MinMaxColor::WriteJson(nlohmann::json& out) const {
    auto col = [](Color x) { return nlohmann::json::array({x.r, x.g, x.b, x.a}); };
    if (min == max) out = col(min);
    else out = nlohmann::json::array({col(min), col(max)});
}

void ParticleBurst::Reflect(TypeBuilder<ParticleBurst>& t) {
    t.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("interval", &ParticleBurst::interval);
}

// Registers settings only; live particles, the clock and the play flags are run-time state and
// stay out.
void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Base<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("colorOverLifetimeEnabled", &ParticleSystem::colorOverLifetimeEnabled)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetimeEnabled", &ParticleSystem::sizeOverLifetimeEnabled)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Method("Play", &ParticleSystem::Play)
        .Method("Clear", &ParticleSystem::Clear);
}

}  // namespace heft

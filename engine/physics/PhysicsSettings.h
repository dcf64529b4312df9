#pragma once
// Layers 0-31 with names, the layer collision matrix and the world defaults, read from
// content/settings/physics.json (or any JSON a test passes in).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector3.h"

namespace heft {

class PhysicsSettings {
public:
    static constexpr int kLayerCount = 32;

    static PhysicsSettings& Get();
    // Back to the built-in defaults: the standard layer names, everything collides.
    void Reset();
    // Applies a settings document. Errors are logged naming `source`, the field and the
    // reason; fields in error keep their previous value. False when anything was wrong.
    bool Apply(const nlohmann::json& doc, std::string_view source);
    bool LoadFile(const std::string& path);

    const std::string& LayerName(int layer) const;
    int LayerByName(std::string_view name) const;  // -1 when no layer has the name
    bool LayersCollide(int a, int b) const {
        return a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount && (collides_[static_cast<size_t>(a)] >> b) & 1u;
    }
    void SetLayersCollide(int a, int b, bool collide);
    uint32_t CollisionMask(int layer) const {
        return layer >= 0 && layer < kLayerCount ? collides_[static_cast<size_t>(layer)] : 0u;
    }
    // Bumped on every matrix change so the world can re-filter its pairs.
    uint32_t version() const { return version_; }

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;

private:
    PhysicsSettings() { Reset(); }
    std::array<std::string, kLayerCount> names_;
    std::array<uint32_t, kLayerCount> collides_{};
    uint32_t version_ = 0;
};

// Layer masks for queries: bit n selects layer n.
struct LayerMask {
    int value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}  // NOLINT: masks convert to and from int freely
    constexpr operator int() const { return value; }  // NOLINT
    static int NameToLayer(std::string_view name) { return PhysicsSettings::Get().LayerByName(name); }
    static std::string LayerToName(int layer) { return PhysicsSettings::Get().LayerName(layer); }
    template <class... N>
    static int GetMask(const N&... names) {
        int m = 0;
        ((m |= Bit(NameToLayer(names))), ...);
        return m;
    }

private:
    static constexpr int Bit(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }
};

}  // namespace heft

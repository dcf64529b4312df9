/*
 * Holds the shared physics settings: layer names, which layers collide, gravity and whether
 * queries hit triggers. LoadFile parses a JSON file and hands it to Apply, which changes just the
 * settings whose keys are present and logs each bad entry without giving up on the others. The
 * collision table has one 32-bit mask per layer and is kept symmetric. Reset, SetLayersCollide and
 * Apply raise the version when they change settings, so that users of the settings can notice.
 */
#include "engine/physics/PhysicsSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/SessionState.h"

namespace heft {

namespace {
const char* const kBuiltInNames[8] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", ""};
// LayerName returns a reference, so its answer for a bad index needs a string that outlives the
// call.
const std::string kNoName;

void Error(std::string_view source, std::string_view field, std::string_view reason) {
    Debug::LogError(Str(source, ": ", field, ": ", reason));
}

// A layer given by number or by name.
bool ReadLayer(const nlohmann::json& v, const PhysicsSettings& s, int& out) {
    // A number written as 2.0 is not an integer to the JSON library and is refused. On a false
    // result out may hold an unusable value.
    if (v.is_number_integer()) {
        out = v.get<int>();
        return out >= 0 && out < PhysicsSettings::kLayerCount;
    }
    if (v.is_string()) {
        out = s.LayerByName(v.get<std::string>());
        return out >= 0;
    }
    return false;
}
}  // namespace

PhysicsSettings& PhysicsSettings::Get() {
    static PhysicsSettings settings;
    // Reset() rather than a copy of the defaults: it bumps the version worlds compare against.
    static SessionHook reset{[] { settings.Reset(); }};
    return settings;
}

void PhysicsSettings::Reset() {
    for (int i = 0; i < kLayerCount; ++i) names_[static_cast<size_t>(i)] = i < 8 ? kBuiltInNames[i] : "";
    // With all bits set, every layer collides with every other and with itself.
    collides_.fill(0xFFFFFFFFu);
    gravity = {0.0f, -9.81f, 0.0f};
    queriesHitTriggers = true;
    ++version_;
}

const std::string& PhysicsSettings::LayerName(int layer) const {
    return layer >= 0 && layer < kLayerCount ? names_[static_cast<size_t>(layer)] : kNoName;
}

int PhysicsSettings::LayerByName(std::string_view name) const {
    // Unnamed layers hold an empty name, so an empty search would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    // If two layers share a name, the lower index wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

// Writes both directions, so the order of a and b does not matter: turning off 4 and 5 clears bit
// 5 in mask 4 and bit 4 in mask 5. A layer outside 0-31 leaves the table and the version
// unchanged.
void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    auto set = [&](int x, int y) {
        uint32_t bit = 1u << y;
        uint32_t& m = collides_[static_cast<size_t>(x)];
        m = collide ? (m | bit) : (m & ~bit);
    };
    set(a, b);
    set(b, a);
    ++version_;
}

// False means that something was refused, not that nothing changed: valid parts of the document
// stay applied.
bool PhysicsSettings::Apply(const nlohmann::json& doc, std::string_view source) {
    if (!doc.is_object()) {
        Error(source, "(document)", "expected a JSON object");
        return false;
    }
    bool ok = true;
    // Names are read before ignoredCollisions, so that its pairs can use names given in the same
    // document.
    if (auto it = doc.find("layers"); it != doc.end()) {
        if (!it->is_array() || it->size() > static_cast<size_t>(kLayerCount)) {
            Error(source, "layers", "expected an array of at most 32 names");
            ok = false;
        } else {
            // A short array leaves the remaining names as they were, and a refused entry keeps its
            // old name.
            for (size_t i = 0; i < it->size(); ++i) {
                const auto& n = (*it)[i];
                if (!n.is_string()) {
                    Error(source, Str("layers[", i, "]"), "expected a string");
                    ok = false;
                    continue;
                }
                names_[i] = n.get<std::string>();
            }
        }
    }
    if (auto it = doc.find("ignoredCollisions"); it != doc.end()) {
        if (!it->is_array()) {
            Error(source, "ignoredCollisions", "expected an array of layer pairs");
            ok = false;
        } else {
            // The list replaces earlier exclusions instead of adding to them. Without the key, the
            // current table stays.
            collides_.fill(0xFFFFFFFFu);
            for (size_t i = 0; i < it->size(); ++i) {
                const auto& p = (*it)[i];
                int a = -1, b = -1;
                // The size is checked before p[0] and p[1] are read, and both layers must resolve
                // before the pair is applied.
                if (!p.is_array() || p.size() != 2 || !ReadLayer(p[0], *this, a) || !ReadLayer(p[1], *this, b)) {
                    Error(source, Str("ignoredCollisions[", i, "]"),
                          "expected a pair of layer numbers (0-31) or layer names");
                    ok = false;
                    continue;
                }
                SetLayersCollide(a, b, false);
            }
        }
    }
    if (auto it = doc.find("gravity"); it != doc.end()) {
        // The three components are checked before the assignment, so gravity is never half
        // updated.
        if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
            !(*it)[2].is_number()) {
            Error(source, "gravity", "expected [x, y, z] numbers");
            ok = false;
        } else {
            gravity = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        }
    }
    if (auto it = doc.find("queriesHitTriggers"); it != doc.end()) {
        if (!it->is_boolean()) {
            Error(source, "queriesHitTriggers", "expected true or false");
            ok = false;
        } else {
            queriesHitTriggers = it->get<bool>();
        }
    }
    // Raised even when ok is false, since some settings may have changed.
    ++version_;
    return ok;
}

bool PhysicsSettings::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Error(path, "(file)", "cannot be opened");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The last argument turns off exceptions; bad input gives a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(ss.str(), nullptr, false);
    if (doc.is_discarded()) {
        Error(path, "(document)", "not valid JSON");
        return false;
    }
    return Apply(doc, path);
}

}  // namespace heft

#pragma once
// The levels of the predefined order in the shipped level scene, for benchmarks that run
// "every shipped level": the count is read from content/scenes/level.json (under
// $HEFT_SOURCE_DIR when set), so levels added to the order are measured too.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace heft::bench {

inline int ShippedLevelCount() {
    const char* dir = std::getenv("HEFT_SOURCE_DIR");
    std::ifstream in(std::string(dir && *dir ? dir : ".") + "/content/scenes/level.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (scene.is_array())
        for (const auto& o : scene) {
            if (!o.is_object() || o.value("id", "") != "spawner" || !o.contains("components")) continue;
            for (const auto& c : o["components"]) {
                if (!c.is_object() || c.value("type", "") != "RemoteSpawner") continue;
                const auto& pre = c.value("PreDefined", nlohmann::json());
                if (pre.is_array() && !pre.empty() && pre[0].is_object() && pre[0].value("list", nlohmann::json()).is_array())
                    return static_cast<int>(pre[0]["list"].size());
            }
        }
    return 8;  // the scene could not be read: the first levels at least
}

// The number of the level named `name` in the predefined order (1-based), or `fallback`.
inline int ShippedLevelNumber(const std::string& name, int fallback) {
    const char* dir = std::getenv("HEFT_SOURCE_DIR");
    std::ifstream in(std::string(dir && *dir ? dir : ".") + "/content/scenes/level.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (!scene.is_array()) return fallback;
    for (const auto& o : scene) {
        if (!o.is_object() || o.value("id", "") != "spawner" || !o.contains("components")) continue;
        for (const auto& c : o["components"]) {
            if (!c.is_object() || c.value("type", "") != "RemoteSpawner") continue;
            const auto& pre = c.value("PreDefined", nlohmann::json());
            if (!pre.is_array() || pre.empty() || !pre[0].is_object()) continue;
            const auto& list = pre[0].value("list", nlohmann::json());
            for (size_t i = 0; list.is_array() && i < list.size(); ++i)
                if (list[i].is_string() && list[i].get<std::string>() == name) return static_cast<int>(i) + 1;
        }
    }
    return fallback;
}

// Benchmark arguments 1..ShippedLevelCount().
inline void EveryShippedLevel(benchmark::internal::Benchmark* b) {
    const int n = ShippedLevelCount();
    for (int i = 1; i <= n; ++i) b->Arg(i);
}

}  // namespace heft::bench

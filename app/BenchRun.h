#pragma once
// What both `heft bench` scenes share (HARNESS.md "Benchmark scenes"): an engine with
// physics at 50 Hz and one 0.02 s step per frame, the step clock, an offscreen
// 1080 x 1920 GL target unless --headless, warm-up and measured frames, and the RESULT line.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/CommandLine.h"

namespace heft::app {

inline constexpr float kBenchStep = 0.02f;
inline constexpr int kBenchWidth = 1080, kBenchHeight = 1920;

struct BenchScene {
    const char* name = "";            // the RESULT line's "scene"
    void (*build)(uint64_t seed) = nullptr;  // builds the scene into the active (empty) scene
    // Optional: adds how the scene stands after the run to the RESULT line.
    void (*check)(nlohmann::json& result) = nullptr;
};

// Runs the scene and prints `RESULT {json}`; 0 on success, 2 on a bad option or when
// the GL target cannot be opened (with a one-line reason on stderr).
int RunBenchScene(const Options& o, const BenchScene& scene);

}  // namespace heft::app

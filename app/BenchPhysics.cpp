// `heft bench physics`: the standard physics scene built in code (a 3,200-triangle mesh
// ground, 500 dynamic boxes, one character controller walking +z), stepped one 0.02 s
// fixed step per frame; prints one RESULT line (see HARNESS.md "Benchmark scenes").
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "app/BenchPhysics.h"
#include "app/PhysicsBenchScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace heft::app {

namespace {
using Clock = std::chrono::steady_clock;
constexpr float kStep = kPhysicsBenchStep;

// Times one fixed step: the first FixedUpdate of the step starts the clock (this
// behaviour is created first), the system after physics stops it.
struct StepClock {
    Clock::time_point start;
    std::vector<double> samples;
};

class StepStart : public Behaviour {
public:
    void FixedUpdate() override { clock->start = Clock::now(); }
    StepClock* clock = nullptr;
};

class StepEnd : public EngineSystem {
public:
    explicit StepEnd(StepClock* c) : clock_(c) {}
    const char* Name() const override { return "BenchStepEnd"; }
    void FixedStep(float) override {
        if (record) clock_->samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - clock_->start).count());
    }
    bool record = false;

private:
    StepClock* clock_;
};

void BuildScene(StepClock& clock) {
    GameObject::Create("StepClock")->AddComponent<StepStart>()->clock = &clock;
    BuildPhysicsBenchScene();
}

double Mean(const std::vector<double>& s) {
    double sum = 0;
    for (double x : s) sum += x;
    return s.empty() ? 0.0 : sum / static_cast<double>(s.size());
}

// Nearest rank.
double P99(std::vector<double> s) {
    if (s.empty()) return 0.0;
    std::sort(s.begin(), s.end());
    size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(s.size())));
    return s[std::max<size_t>(rank, 1) - 1];
}

long PeakResidentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}
}  // namespace

int BenchPhysicsMain(const Options& o) {
    const int frames = o.frames.value_or(1000);
    const int warmup = std::max(o.warmup, 0);
    if (frames <= 0) {
        std::cerr << "heft: --frames must be at least 1\n";
        return 2;
    }
    Debug::SetEchoToStderr(false);
    StepClock clock;
    clock.samples.reserve(static_cast<size_t>(frames));
    std::vector<double> frameTimes;
    frameTimes.reserve(static_cast<size_t>(frames));
    auto engine = std::make_unique<Engine>();
    Time::SetFixedDeltaTime(kStep);
    engine->AddSystem<PhysicsWorld>(100);
    StepEnd& end = engine->AddSystem<StepEnd>(101, &clock);
    engine->CreateEmptyScene("BenchPhysics");
    BuildScene(clock);
    for (int i = 0; i < warmup; ++i) engine->Step(kStep);
    end.record = true;
    Clock::time_point runStart = Clock::now();
    for (int i = 0; i < frames; ++i) {
        Clock::time_point f0 = Clock::now();
        engine->Step(kStep);
        frameTimes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - f0).count());
    }
    double wall = std::chrono::duration<double>(Clock::now() - runStart).count();
    engine.reset();

    nlohmann::json r;
    r["scene"] = "physics";
    r["frames"] = frames;
    r["warmup"] = warmup;
    r["step.mean_us"] = Mean(clock.samples);
    r["step.p99_us"] = P99(clock.samples);
    r["frame.mean_us"] = Mean(frameTimes);
    r["frame.p99_us"] = P99(frameTimes);
    r["sim_per_wall"] = wall > 0 ? frames * kStep / wall : 0.0;
    r["vm_hwm_kb"] = PeakResidentKb();
    std::cout << "RESULT " << r.dump() << "\n";
    return 0;
}

}  // namespace heft::app

/*
 * Runs a benchmark scene for a number of warm-up frames and then measured frames, and prints the
 * timings as one JSON line after the word RESULT. Two probes share a StepClock: a behaviour stamps
 * the start of each fixed step and an engine system after physics records the elapsed time, while
 * the main loop times whole frames itself. Window, engine, probes and scene have to be set up in
 * that order, and the results that need the live engine are taken before it is reset.
 */
#include "app/BenchRun.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <iostream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/FrameStats.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

namespace heft::app {

namespace {
using Clock = std::chrono::steady_clock;

// Times one fixed step: the first FixedUpdate of the step starts the clock (this
// behaviour is created before the scene), the system after physics stops it.
struct StepClock {
    Clock::time_point start;
    std::vector<double> samples;
};

class StepStart : public Behaviour {
public:
    void FixedUpdate() override { clock->start = Clock::now(); }
    // Not owned: points at a local of RunBenchScene and must be set before the first step.
    StepClock* clock = nullptr;
};

// Registered at 101, straight after physics at 100, so a sample covers the scripts' FixedUpdate as
// well as the physics step.
class StepEnd : public EngineSystem {
public:
    explicit StepEnd(StepClock* c) : clock_(c) {}
    const char* Name() const override { return "BenchStepEnd"; }
    void FixedStep(float) override {
        if (record) clock_->samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - clock_->start).count());
    }
    // Stays off during warm-up, so the samples hold measured frames only.
    bool record = false;

private:
    StepClock* clock_;
};

// Epoch milliseconds at which this process started (the kernel keeps it in clock ticks
// since boot, so it is good to about 10 ms); 0 where /proc cannot tell.
long long ProcessStartEpochMs() {
    std::ifstream statFile("/proc/self/stat"), uptimeFile("/proc/uptime");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    double uptime = 0;
    if (!(uptimeFile >> uptime)) return 0;
    // Field 22 (starttime) counts from the field after the command name, which may hold spaces.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    // Skipping the parenthesis and the space after it makes the next token field 3.
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    // Each pass overwrites the token, so the one read at i = 22 is what remains.
    for (int i = 3; i <= 22 && (rest >> field); ++i) {}
    const long ticks = sysconf(_SC_CLK_TCK);
    char* end = nullptr;
    const double start = std::strtod(field.c_str(), &end);
    if (ticks <= 0 || end == field.c_str()) return 0;
    // For example, uptime 5000.0 s and a start of 499950 ticks at 100 per second give 4999.5 s, so
    // the process began 500 ms ago.
    const double agoMs = (uptime - start / static_cast<double>(ticks)) * 1000.0;
    const long long nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return nowMs - static_cast<long long>(agoMs);
}

// Window (and context) outlive the engine, so the renderer frees its GL objects first.
struct BenchSession {
    std::unique_ptr<Window> window;
    std::unique_ptr<Engine> engine;
    // Assets are unloaded between the two resets: after the engine has let go of them, but while
    // the GL context still exists. A headless run has no window and skips this.
    ~BenchSession() {
        engine.reset();
        if (window) {
            AssetDatabase::UnloadAll();
            window.reset();
        }
    }
};
}  // namespace

// Returns 0 once the RESULT line is printed, and 2 when the frame count is not positive, the GL
// target cannot open or the renderer fails to initialise.
int RunBenchScene(const Options& o, const BenchScene& scene) {
    const int frames = o.frames.value_or(1000);
    const int warmup = std::max(o.warmup, 0);
    if (frames <= 0) {
        std::cerr << "heft: --frames must be at least 1\n";
        return 2;
    }
    Debug::SetEchoToStderr(false);
    const bool rendered = !o.headless;
    BenchSession s;
    RenderSystem* render = nullptr;
    if (rendered) {
        WindowOptions wo;
        wo.width = kBenchWidth;
        wo.height = kBenchHeight;
        wo.offscreen = true;  // measures the renderer, not a display server
        s.window = std::make_unique<Window>();
        std::string error;
        if (!s.window->Open(wo, error)) {
            std::cerr << "heft bench: cannot open the 1080x1920 GL target (" << error << "); try --headless\n";
            return 2;
        }
        Screen::SetDrawableSize(kBenchWidth, kBenchHeight);
    }
    StepClock clock;
    // Reserved up front so that growing the vector does not add to the measured times.
    clock.samples.reserve(static_cast<size_t>(frames));
    std::vector<double> frameTimes;
    frameTimes.reserve(static_cast<size_t>(frames));
    s.engine = std::make_unique<Engine>();
    Time::SetFixedDeltaTime(kBenchStep);
    s.engine->AddSystem<PhysicsWorld>(100);
    StepEnd& end = s.engine->AddSystem<StepEnd>(101, &clock);
    if (rendered) {
        render = &s.engine->AddSystem<RenderSystem>(200, RenderSystem::Mode::Gpu);
        std::string error;
        if (!render->Initialise(s.window->gles(), error)) {
            std::cerr << "heft bench: renderer: " << error << "\n";
            return 2;
        }
    }
    s.engine->CreateEmptyScene(std::string("Bench_") + scene.name);
    GameObject::Create("StepClock")->AddComponent<StepStart>()->clock = &clock;
    // Without --seed the scene gets seed 1, so repeated runs build from the same value.
    scene.build(o.seed.value_or(1));

    // A rendered frame counts once the GPU has finished it.
    auto frame = [&] {
        s.engine->Step(kBenchStep);
        if (rendered) glFinish();
    };
    long long firstFrameMs = 0;
    const long long processStartMs = rendered ? ProcessStartEpochMs() : 0;
    // What the renderer did, summed over the measured frames (means go in the RESULT).
    long long drawCalls = 0, triangles = 0, culled = 0, items = 0;
    // Pixels shaded, counted on every tenth measured frame (the count is a GPU query).
    long long samples = 0, sampledFrames = 0;
    // With warmup 100 and frames 1000 this runs 1100 times: recording starts at i = 100, and
    // pixels are counted at 100, 110 and so on up to 1090.
    for (int i = 0; i < warmup + frames; ++i) {
        if (i == warmup) end.record = true;
        const bool countSamples = render && i >= warmup && (i - warmup) % 10 == 0;
        if (render) render->SetCountSamples(countSamples);
        Clock::time_point f0 = Clock::now();
        frame();
        if (i >= warmup) frameTimes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - f0).count());
        if (countSamples) {
            // Read after the frame time is stored, so waiting for the query is not measured. A
            // negative count is left out of both the sum and the divisor.
            const long long n = render->SamplesShaded();
            if (n >= 0) {
                samples += n;
                ++sampledFrames;
            }
        }
        if (i >= warmup && render) {
            const RenderSystem::Stats& st = render->stats();
            drawCalls += st.drawCalls;
            triangles += st.triangles;
            culled += st.culled;
            items += st.items;
        }
        // The very first frame counts here, even when it belongs to the warm-up.
        if (i == 0 && rendered)
            firstFrameMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch()).count();
    }
    // Sum of the measured frame times, from microseconds to seconds; work between frames is not in
    // it.
    double measuredWall = 0;
    for (double t : frameTimes) measuredWall += t;
    measuredWall *= 1e-6;
    // Copied now because render dangles once the engine is reset below.
    std::string renderer = render ? render->glRenderer() : std::string();
    nlohmann::json r;
    // Needs the scene still alive, so it runs before the engine is reset.
    if (scene.check) scene.check(r);
    // --out DIR: the last frame as DIR/<scene>.png, to look at what was measured.
    if (render && !o.out.empty()) {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        const std::string png = o.out + "/" + scene.name + ".png";
        // A failed image is only reported; the RESULT line still follows and the exit code stays
        // 0.
        if (!render->ReadPixels(rgba, w, h) || !stbi_write_png(png.c_str(), w, h, 4, rgba.data(), w * 4))
            std::cerr << "heft bench: cannot write " << png << "\n";
    }
    s.engine.reset();

    const FrameStats step = FrameStats::Of(clock.samples), whole = FrameStats::Of(frameTimes);
    r["scene"] = scene.name;
    r["frames"] = frames;
    r["warmup"] = warmup;
    r["headless"] = !rendered;
    r["step.mean_us"] = step.mean;
    r["step.p99_us"] = step.p99;
    r["frame.mean_us"] = whole.mean;
    r["frame.p99_us"] = whole.p99;
    // Simulated seconds per wall second: 1000 frames of 0.02 s are 20 s, so 2 s of measured time
    // gives 10.
    r["sim_per_wall"] = measuredWall > 0 ? frames * kBenchStep / measuredWall : 0.0;
    if (rendered) {
        r["first_frame_sys_ms"] = firstFrameMs;
        // Left out when the process start time could not be read.
        if (processStartMs > 0) r["startup_ms"] = firstFrameMs - processStartMs;
        r["renderer"] = renderer;
        const double n = static_cast<double>(frames);
        r["render.draw_calls"] = static_cast<double>(drawCalls) / n;
        r["render.triangles"] = static_cast<double>(triangles) / n;
        r["render.culled"] = static_cast<double>(culled) / n;
        r["render.drawn"] = static_cast<double>(items) / n;
        // Divided by the frames that returned a count, not by all measured frames as the means
        // above are.
        if (sampledFrames > 0) r["render.pixels_shaded"] = static_cast<double>(samples) / static_cast<double>(sampledFrames);
    }
    r["vm_hwm_kb"] = PeakResidentKb();
    std::cout << "RESULT " << r.dump() << "\n";
    return 0;
}

}  // namespace heft::app

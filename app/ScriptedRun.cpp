/*
 * Plays a script without a window and records what happened. ScriptedRunMain loads the script,
 * prepares the output folder and log, calls RunScripted and writes summary.json from the result.
 * Within a run, each frame feeds the bot and scripted input, steps the engine, then samples CPU
 * time and probes. Message and SDK event callbacks write their rows as they fire, stamped with a
 * frame number, and the message callback also decides when the until condition is met.
 */
#include "app/ScriptedRun.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameCoreRuntime.h"
#include "app/AutoplayBot.h"
#include "app/FrameStats.h"
#include "app/GameBotWorld.h"
#include "app/GameSession.h"
#include "game/core/GameManager.h"
#include "app/ScriptInputFeeder.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdkEventLog.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "game/core/Msg.h"

namespace heft::app {

namespace {

// Writes one JSON object per line; the file stays open for the run.
class JsonLines {
public:
    // Mode "w" empties a file left by an earlier run. After a failed open, or with no open at all,
    // file_ stays null and Write does nothing, which is how a run without an output folder skips
    // these files.
    bool Open(const std::string& path) {
        file_ = std::fopen(path.c_str(), "w");
        return file_ != nullptr;
    }
    ~JsonLines() {
        if (file_) std::fclose(file_);
    }
    void Write(const nlohmann::json& j) {
        if (!file_) return;
        // dump() without an indent gives a single line and escapes line breaks inside strings, so
        // each row takes exactly one line.
        std::string s = j.dump();
        s.push_back('\n');
        std::fwrite(s.data(), 1, s.size(), file_);
    }

private:
    FILE* file_ = nullptr;
};

nlohmann::json ToJson(Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

// Counts only the time the calling thread spends on a CPU, so sleeping or waiting adds nothing. A
// reading of 1 s and 500000 ns gives 1000500 microseconds. Only the difference between two
// readings on the same thread is meaningful.
double ThreadCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
}

// Collects per-frame CPU times, one stretch per loaded scene.
class SceneStatsRecorder {
public:
    void Begin(const Engine& engine) {
        loads_ = engine.scenesLoaded();
        current_ = RunSceneStats();
        current_.scene = engine.activeScene() ? engine.activeScene()->name() : std::string();
        current_.level = GameManager::CurrentLevel();
        samples_.clear();
    }
    // The sample is stored before the load counter is compared, so a frame that raises it from 1
    // to 2 still counts for the old scene, and the new stretch starts empty with the next frame.
    // Two loads within one frame close only one stretch.
    void Frame(const Engine& engine, double cpuUs, float dt) {
        samples_.push_back(cpuUs);
        current_.simulatedSeconds += dt;
        if (engine.scenesLoaded() != loads_) {
            Close();
            Begin(engine);
        }
    }
    // Closes the stretch still in progress, then moves the list out, so it is meant to be called
    // once, after the last frame.
    std::vector<RunSceneStats> Finish() {
        Close();
        return std::move(done_);
    }

private:
    void Close() {
        // A stretch without frames leaves no entry, so a run that never enters its loop reports no
        // levels.
        if (samples_.empty()) return;
        current_.frames = static_cast<int>(samples_.size());
        const FrameStats f = FrameStats::Of(samples_);
        current_.cpuMeanUs = f.mean;
        current_.cpuMedianUs = f.median;
        current_.cpuP99Us = f.p99;
        done_.push_back(current_);
        samples_.clear();
    }
    int loads_ = 0;
    RunSceneStats current_;
    std::vector<double> samples_;
    std::vector<RunSceneStats> done_;
};

class ScriptedRun {
public:
    ScriptedRun(const Options& o, const RunScript& s) : options_(o), script_(s) {}

    RunResult Run() {
        RunResult result;
        auto wallStart = std::chrono::steady_clock::now();
        SdkEventLog::SetFrame(0);  // rows written while the session starts belong to frame 0
        const bool persist = !options_.dataDir.empty();  // a fresh run keeps its settings in memory
        // Clearing must come before the session is built, since the session is what receives the
        // script's own prefs.
        if (!persist) PlayerPrefs::Reset();
        SessionOptions so;
        so.headless = true;
        so.persistPrefs = persist;
        so.seed = script_.seed;
        so.adsOverride = script_.ads;
        so.remoteOverride = script_.remote;
        so.prefs = script_.prefs;
        GameSession session(options_, so);  // resets the session state: the screen size comes after
        Screen::SetDrawableSize(script_.width, script_.height);  // pointer pixels are in the script's size
        if (!options_.out.empty()) {
            probes_.Open(options_.out + "/probes.jsonl");
            messages_.Open(options_.out + "/messages.jsonl");
            events_.Open(options_.out + "/events.jsonl");
        }
        // The callback captures this, so it has to be removed before Run returns; the id is kept
        // for that. A row that has its own "frame" key replaces the one set here.
        int eventListener = SdkEventLog::AddListener([this](int frame, const nlohmann::json& row) {
            nlohmann::json out = {{"frame", frame}};
            for (auto it = row.begin(); it != row.end(); ++it) out[it.key()] = *it;
            events_.Write(out);
        });
        SetMessageLogger([this](std::string_view type, std::string_view fields) { OnMessage(type, fields); });

        Engine engine;
        // Feed and the bot's world both dereference input_, so it must be set before either is
        // used.
        input_ = &InstallHeadlessFrontEnd(engine);
        session.Install(engine);
        std::string error;
        if (!session.LoadFirstScene(engine, error)) {
            Debug::LogError(Str("heft run: ", error));
            // The flag keeps the frame loop from starting, but the clean-up and result code below
            // still runs.
            result.failed = true;
        }

        // Declared before the bot, so the world the bot was built from is destroyed after it.
        std::unique_ptr<BotWorld> botWorld;
        std::unique_ptr<AutoplayBot> bot;
        if (script_.bot) {
            botWorld = MakeGameBotWorld(*input_);
            bot = std::make_unique<AutoplayBot>(*botWorld);
        }
        SceneStatsRecorder stats;
        stats.Begin(engine);
        size_t nextInput = 0;
        int stopAt = script_.frames;
        for (frame_ = 0; frame_ < stopAt && !result.failed; ++frame_) {
            SdkEventLog::SetFrame(frame_);
            if (bot) bot->Frame(script_.dt);  // scripted input applies on top
            while (nextInput < script_.input.size() && script_.input[nextInput].frame <= frame_)
                Feed(script_.input[nextInput++]);
            // Only the engine step lies between the two clock readings; the cost of the bot, the
            // scripted input and the probes is left out.
            const double cpu0 = ThreadCpuMicros();
            engine.Step(script_.dt);
            stats.Frame(engine, ThreadCpuMicros() - cpu0, script_.dt);
            ++result.frames;
            // Probing after the step makes each row show the state at the end of its frame.
            Probe(frame_);
            if (engine.quitRequested()) break;
            // With the condition met at frame 100 and thenFrames at 30, the run stops once frame
            // 130 has been stepped, having counted 131 frames. With thenFrames at 0 it stops at
            // the end of the frame that met it. script_.until holds a value here, because
            // OnMessage sets untilMetAt_ only when it does.
            if (untilMetAt_ >= 0 && frame_ >= untilMetAt_ + script_.until->thenFrames) {
                result.stopReason = "until";
                break;
            }
        }
        result.levels = stats.Finish();
        engine.Quit();
        // This logger also captures this, so it is detached before the object goes away.
        SetMessageLogger(nullptr);
        SdkEventLog::RemoveListener(eventListener);
        WritePrefs();
        result.simulatedSeconds = Time::state().time;
        result.scenesLoaded = engine.scenesLoaded();
        result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        result.peakRssKb = PeakResidentKb();
        return result;
    }

private:
    void Feed(const ScriptInput& in) { FeedScriptInput(in, *input_); }

    void OnMessage(std::string_view type, std::string_view fields) {
        // The false argument makes bad JSON yield a discarded value instead of an exception; such
        // a message is still logged, with empty fields.
        nlohmann::json f = nlohmann::json::parse(fields, nullptr, false);
        if (f.is_discarded()) f = nlohmann::json::object();
        messages_.Write({{"frame", frame_}, {"type", type}, {"fields", f}});
        // The order of the tests matters: the counter goes up only for a matching type while the
        // condition is still unmet. With count 3, the third match records the frame, and later
        // matches change nothing.
        if (script_.until && untilMetAt_ < 0 && type == script_.until->message && ++untilCount_ >= script_.until->count)
            untilMetAt_ = frame_;
    }

    void WritePrefs() {
        if (options_.out.empty()) return;
        nlohmann::json j = nlohmann::json::object();
        for (const auto& [key, value] : PlayerPrefs::All())
            std::visit([&](const auto& v) { j[key] = v; }, value);
        std::ofstream(options_.out + "/prefs.json") << j.dump(2) << "\n";
    }

    // The first object of the active scene carrying a component of the registered type,
    // preferring one that is active (level templates wait inactive beside the copy).
    static GameObject* FindWithComponent(const std::string& typeName) {
        const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
        Scene* scene = SceneManager::GetActiveScene();
        if (!info || !info->fromObject || !scene) return nullptr;
        GameObject* inactive = nullptr;
        for (const auto& go : scene->objects()) {
            if (go->IsDestroying()) continue;
            for (const auto& c : go->components()) {
                if (!info->fromObject(c.get())) continue;
                if (go->activeInHierarchy()) return go.get();
                if (!inactive) inactive = go.get();
                // One match is enough to remember this object, so only the component loop ends;
                // the object loop goes on, because an active match further on still wins.
                break;
            }
        }
        return inactive;
    }

    void Probe(int frame) {
        for (const ScriptProbe& p : script_.probes) {
            // every is a divisor and must not be 0. A value of 10 gives rows at frames 0, 10 and
            // 20.
            if (frame % p.every != 0) continue;
            // When a probe has both a path and a component, the path is used and also names the
            // row.
            GameObject* go = p.path.empty() ? FindWithComponent(p.component) : GameObject::Find(p.path);
            nlohmann::json row = {{"frame", frame}, {"probe", p.path.empty() ? p.component : p.path}};
            if (go) {
                Transform* t = go->transform();
                row["position"] = ToJson(t->position());
                row["rotation"] = ToJson(t->eulerAngles());
                row["scale"] = ToJson(t->lossyScale());
                row["active"] = go->activeInHierarchy();
            } else {
                row["active"] = false;
                row["missing"] = true;
            }
            probes_.Write(row);
        }
    }

    // Both are references, so the options and the script must outlive this object.
    const Options& options_;
    const RunScript& script_;
    InputSystem* input_ = nullptr;
    JsonLines probes_, messages_, events_;
    int frame_ = 0;
    int untilCount_ = 0;
    // -1 means not met yet; 0 cannot serve, as it is a valid frame.
    int untilMetAt_ = -1;
};

}  // namespace

RunResult RunScripted(const Options& options, const RunScript& script) { return ScriptedRun(options, script).Run(); }

int ScriptedRunMain(const Options& options) {
    RunScript script;
    std::string error;
    // The caller must have made sure that the first positional argument, the script path, is
    // present.
    if (!LoadRunScript(options.positional[0], script, error)) {
        std::cerr << "heft run: " << error << "\n";
        return 2;
    }
    std::error_code ec;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error. It has to run before the log file is opened inside that folder.
    std::filesystem::create_directories(options.out, ec);
    if (ec) {
        std::cerr << "heft run: cannot create the output folder " << options.out << ": " << ec.message() << "\n";
        return 2;
    }
    // A seed from the command line replaces the script's, so one script can be replayed with
    // different seeds.
    if (options.seed) script.seed = *options.seed;
    Debug::OpenLogFile(options.out + "/log.txt");
    Debug::SetEchoToStderr(false);
    RunResult r = RunScripted(options, script);
    Debug::CloseLogFile();
    // There is no early return: a failed run still writes summary.json, with zero frames and an
    // empty level list, and then exits with 1.
    if (r.failed) {
        std::cerr << "heft run: the run could not start; see " << options.out << "/log.txt\n";
    }

    nlohmann::json summary = {{"frames", r.frames},
                              {"simulatedSeconds", r.simulatedSeconds},
                              {"wallSeconds", r.wallSeconds},
                              {"scenesLoaded", r.scenesLoaded},
                              {"stopReason", r.stopReason}};
    nlohmann::json levels = nlohmann::json::array();
    for (const RunSceneStats& l : r.levels)
        levels.push_back({{"scene", l.scene},
                          {"level", l.level},
                          {"frames", l.frames},
                          {"simulatedSeconds", l.simulatedSeconds},
                          {"cpuMeanUs", l.cpuMeanUs},
                          {"cpuMedianUs", l.cpuMedianUs},
                          {"cpuP99Us", l.cpuP99Us}});
    summary["levels"] = levels;
    summary["peakRssKb"] = r.peakRssKb;
    std::ofstream(options.out + "/summary.json") << summary.dump(2) << "\n";
    return r.failed ? 1 : 0;
}

}  // namespace heft::app

/*
 * Plays a scripted run inside the test process and reads its output files back for the assertions.
 * A script from a file or from text is parsed first, and both ways end in the Play that takes a
 * RunScript, which resets the session, makes a folder, runs and fills a RunOutput. The query
 * methods search those loaded rows, except File, which reads from disk and so works only until
 * TearDown deletes the folders. A script that does not load, a missing probe row or an unknown
 * level name is a non-fatal failure, and the caller goes on with a fallback value.
 */
#include "tests/app/ScriptedRunFixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/SessionState.h"
#include "game/core/GameCoreRuntime.h"
#include "tests/support/TestWorld.h"

namespace heft::app::test {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<nlohmann::json> ReadLines(const fs::path& p) {
    std::vector<nlohmann::json> rows;
    std::ifstream in(p);
    // With exceptions off, a bad line becomes a discarded value and still takes its place in the
    // list, so one broken row does not hide the rest.
    for (std::string line; std::getline(in, line);) rows.push_back(nlohmann::json::parse(line, nullptr, false));
    return rows;
}

Vector3 ToVector3(const nlohmann::json& a) { return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()}; }

// A row's field, or `fallback` for a row that did not parse.
template <class T>
T Field(const nlohmann::json& row, const char* key, T fallback) {
    // value() throws on anything but an object, and a discarded row is not one. It also throws
    // when the field is there with an unfitting type, such as a string for an int.
    return row.is_object() ? row.value(key, fallback) : fallback;
}

// Nothing of an earlier run or test may show in the next one.
void CleanSession() {
    SessionState::Reset();
}

}  // namespace

std::vector<nlohmann::json> RunOutput::Messages(std::string_view type) const {
    std::vector<nlohmann::json> found;
    for (const auto& m : messages)
        if (Field<std::string>(m, "type", "") == type) found.push_back(m);
    return found;
}

std::vector<std::string> RunOutput::MessageTypes(std::initializer_list<std::string_view> types) const {
    std::vector<std::string> found;
    for (const auto& m : messages) {
        const std::string type = Field<std::string>(m, "type", "");
        if (std::find(types.begin(), types.end(), type) != types.end()) found.push_back(type);
    }
    return found;
}

// The pointer is into probes, so it lasts only as long as this RunOutput and its unchanged list.
const nlohmann::json* RunOutput::ProbeAt(std::string_view probe, int frame) const {
    for (const auto& p : probes)
        if (Field<std::string>(p, "probe", "") == probe && Field(p, "frame", -1) == frame) return &p;
    return nullptr;
}

Vector3 RunOutput::Position(std::string_view probe, int frame) const {
    const nlohmann::json* p = ProbeAt(probe, frame);
    if (p && p->contains("position")) return ToVector3((*p)["position"]);
    ADD_FAILURE() << "no position of probe " << probe << " at frame " << frame;
    return {};
}

Vector3 RunOutput::Scale(std::string_view probe, int frame) const {
    const nlohmann::json* p = ProbeAt(probe, frame);
    if (p && p->contains("scale")) return ToVector3((*p)["scale"]);
    ADD_FAILURE() << "no scale of probe " << probe << " at frame " << frame;
    return {};
}

std::string RunOutput::File(const std::string& name) const { return ReadFile(out / name); }

bool RunOutput::Logged(std::string_view text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::vector<std::string> PredefinedOrder() {
    std::ifstream in(heft::test::SourceDir() + "/content/scenes/level.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    // A missing or malformed file parses to a discarded value, which is no array, and so falls
    // through to the failure below.
    if (scene.is_array())
        for (const auto& o : scene)
            if (o.value("id", "") == "spawner")
                for (const auto& c : o["components"])
                    if (c.value("type", "") == "RemoteSpawner") return c["PreDefined"][0]["list"].get<std::vector<std::string>>();
    ADD_FAILURE() << "content/scenes/level.json has no level spawner";
    return {};
}

int LevelNumber(const std::string& name) {
    const std::vector<std::string> order = PredefinedOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == name) return static_cast<int>(i) + 1;
    ADD_FAILURE() << name << " is not in the level order";
    return 1;
}

void ScriptedRunFixture::TearDown() {
    for (const fs::path& f : folders_) fs::remove_all(f);
    folders_.clear();
    CleanSession();
}

RunOutput ScriptedRunFixture::Play(const std::string& path, const RunSetup& setup) {
    RunScript script;
    std::string error;
    if (!LoadRunScript(::heft::test::SourceDir() + "/tests/scripts/" + path, script, error)) {
        ADD_FAILURE() << error;
        RunOutput none;
        none.summary.failed = true;
        return none;
    }
    return Play(script, setup);
}

RunOutput ScriptedRunFixture::PlayJson(std::string_view text, const RunSetup& setup) {
    RunScript script;
    std::string error;
    if (!ParseRunScript(nlohmann::json::parse(text, nullptr, false), script, error)) {
        ADD_FAILURE() << error;
        RunOutput none;
        none.summary.failed = true;
        return none;
    }
    return Play(script, setup);
}

RunOutput ScriptedRunFixture::Play(const RunScript& script, const RunSetup& setup) {
    Debug::SetEchoToStderr(false);
    CleanSession();
    // One folder per run of this test; the process id keeps parallel test processes apart.
    const fs::path base =
        fs::temp_directory_path() / ("heft-run-" + std::to_string(::getpid()) + "-" + std::to_string(folders_.size()));
    // Process ids are reused, so a folder left by a process that died before TearDown could bear
    // this name; its old files could otherwise be read as this run's.
    fs::remove_all(base);
    folders_.push_back(base);
    RunOutput r;
    r.out = base / "out";
    fs::create_directories(r.out);
    Options o;
    o.command = "run";
    o.level = setup.level;
    o.scene = setup.scene;
    o.debugBuild = setup.debugBuild;
    o.out = r.out.string();
    if (setup.dataDir) o.dataDir = (base / "data").string();

    // The listener writes into the local r, so it must be removed before this function returns.
    // The line is copied because a string_view does not own its text.
    const int listener = Debug::AddListener([&r](LogType, std::string_view line) { r.log.emplace_back(line); });
    r.summary = RunScripted(o, script);
    Debug::RemoveListener(listener);

    r.messages = ReadLines(r.out / "messages.jsonl");
    r.events = ReadLines(r.out / "events.jsonl");
    r.probes = ReadLines(r.out / "probes.jsonl");
    r.prefs = nlohmann::json::parse(ReadFile(r.out / "prefs.json"), nullptr, false);
    return r;
}

}  // namespace heft::app::test

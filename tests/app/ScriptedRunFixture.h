#pragma once
// Scripted runs for tests, as heft run plays them: a clean session, a fresh output folder
// (and data folder when asked) per run, removed with the test, and everything the run left
// behind read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ScriptedRun.h"
#include "engine/math/Vector3.h"

namespace heft::test {}

namespace heft::app::test {
// Inside heft::app, `test::` names this namespace; the shared test support (TestWorld,
// SourceDir, ...) is reached through it too, whichever files share a unity batch.
using namespace heft::test;

// The heft run command line beside the script.
struct RunSetup {
    std::optional<int> level;  // --level
    std::string scene;         // --scene
    // --data-dir in a fresh folder, so settings are stored as on a device; without it a
    // run keeps its settings in memory.
    bool dataDir = false;
    bool debugBuild = false;  // --debug-build
};

// A first launch on a device: nothing stored yet.
inline const RunSetup kFreshDevice{.dataDir = true};

// What one run left behind.
struct RunOutput {
    std::filesystem::path out;  // the output folder
    RunResult summary;
    // messages.jsonl, events.jsonl, probes.jsonl: one value per line; a line that does not
    // parse is a discarded value.
    std::vector<nlohmann::json> messages, events, probes;
    nlohmann::json prefs;          // prefs.json; discarded when missing or malformed
    std::vector<std::string> log;  // the run's log lines, as log.txt has them

    std::vector<nlohmann::json> Messages(std::string_view type) const;
    // The types of the messages whose type is one of `types`, in the order delivered.
    std::vector<std::string> MessageTypes(std::initializer_list<std::string_view> types) const;
    // The probe's row at a frame, or null.
    const nlohmann::json* ProbeAt(std::string_view probe, int frame) const;
    // A probe's position or world scale at a frame; a missing row fails the test.
    Vector3 Position(std::string_view probe, int frame) const;
    Vector3 Scale(std::string_view probe, int frame) const;
    // One output file as written, for byte comparisons.
    std::string File(const std::string& name) const;
    bool Logged(std::string_view text) const;
};

// A shipped level's number: its place in the level scene's first predefined order (the one
// the boot scene's configuration picks), so tests follow a level wherever the order puts it.
// A name not in the order fails the test.
int LevelNumber(const std::string& name);
// The level names of that order, first to last.
std::vector<std::string> PredefinedOrder();

class ScriptedRunFixture : public ::testing::Test {
protected:
    void TearDown() override;

    // tests/scripts/<path>; a script that does not load fails the test.
    RunOutput Play(const std::string& path, const RunSetup& setup = {});
    // A script given in the test itself.
    RunOutput PlayJson(std::string_view script, const RunSetup& setup = {});
    RunOutput Play(const RunScript& script, const RunSetup& setup = {});

private:
    std::vector<std::filesystem::path> folders_;
};

// A scripted-run test over a table of cases; each Case has a `name` for the test's name.
template <class Case>
class ScriptedRunCases : public ScriptedRunFixture, public ::testing::WithParamInterface<Case> {};

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace heft::app::test

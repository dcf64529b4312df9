// heft run's per-scene frame measurements: one entry per loaded scene, in order, with
// the level that scene played, and frames and simulated time adding up to the run's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/ScriptedRun.h"
#include "engine/core/Debug.h"

namespace heft::app {
namespace {

namespace fs = std::filesystem;

TEST(RunMeasurementsTest, EachSceneLoadStartsANewEntryWithItsLevel) {
    Debug::SetEchoToStderr(false);
    Options o;
    o.command = "run";
    o.level = 4;
    o.out = (fs::temp_directory_path() / ("heft-measure-" + std::to_string(::getpid()))).string();
    fs::create_directories(o.out);
    RunScript script;
    std::string error;
    ASSERT_TRUE(LoadRunScript(std::string(HEFT_SOURCE_DIR) + "/tests/scripts/win_and_restart.json", script, error)) << error;
    RunResult r = RunScripted(o, script);
    fs::remove_all(o.out);
    ASSERT_FALSE(r.failed);

    ASSERT_EQ(r.levels.size(), static_cast<size_t>(r.scenesLoaded));
    const char* scenes[] = {"Boot", "Level", "Level"};
    const int levels[] = {4, 4, 5};  // the win advances the stored level before the reload
    int frames = 0;
    double seconds = 0;
    for (size_t i = 0; i < r.levels.size() && i < 3; ++i) {
        const RunSceneStats& s = r.levels[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(s.scene, scenes[i]);
        EXPECT_EQ(s.level, levels[i]);
        EXPECT_GT(s.frames, 0);
        EXPECT_GT(s.cpuMeanUs, 0.0);
        EXPECT_LE(s.cpuMedianUs, s.cpuP99Us);
        frames += s.frames;
        seconds += s.simulatedSeconds;
    }
    EXPECT_EQ(frames, r.frames);
    EXPECT_NEAR(seconds, r.simulatedSeconds, 1e-3);
    EXPECT_GT(r.peakRssKb, 0);
}

}  // namespace
}  // namespace heft::app

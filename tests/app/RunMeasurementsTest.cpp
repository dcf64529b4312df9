// heft run's per-scene frame measurements: one entry per loaded scene, in order, with
// the level that scene played, and frames and simulated time adding up to the run's.
#include "tests/app/ScriptedRunFixture.h"

namespace heft::app::test {
namespace {

class RunMeasurementsTest : public ScriptedRunFixture {};

TEST_F(RunMeasurementsTest, EachSceneLoadStartsANewEntryWithItsLevel) {
    const RunResult r = Play("win_and_restart.json", {.level = 4}).summary;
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
}  // namespace heft::app::test

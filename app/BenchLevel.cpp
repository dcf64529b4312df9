// `heft bench level`: the standard level scene built in code (see LevelBenchScene.h),
// stepped one 0.02 s fixed step per frame; prints one RESULT line.
#include "app/BenchLevel.h"

#include "app/BenchRun.h"
#include "app/LevelBenchScene.h"

namespace heft::app {

int BenchLevelMain(const Options& o) {
    BenchScene scene;
    scene.name = "level";
    scene.build = [](uint64_t seed) { BuildLevelBenchScene(MakeLevelBenchLayout(static_cast<uint32_t>(seed))); };
    return RunBenchScene(o, scene);
}

}  // namespace heft::app

// `heft bench level`: the standard level scene built in code (see LevelBenchScene.h),
// stepped one 0.02 s fixed step per frame; prints one RESULT line. Rendered, the scene
// wears the shipped level look unless --plain-look asks for the default materials.
#include "app/BenchLevel.h"

#include "app/BenchRun.h"
#include "app/LevelBenchScene.h"

namespace heft::app {

int BenchLevelMain(const Options& o) {
    BenchScene scene;
    scene.name = "level";
    if (o.headless || o.plainLook)
        scene.build = [](uint64_t seed) { BuildLevelBenchScene(MakeLevelBenchLayout(static_cast<uint32_t>(seed))); };
    else
        scene.build = [](uint64_t seed) {
            BuildLevelBenchScene(MakeLevelBenchLayout(static_cast<uint32_t>(seed)), MakeShippedLevelBenchLook());
        };
    return RunBenchScene(o, scene);
}

}  // namespace heft::app

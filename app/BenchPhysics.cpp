// `heft bench physics`: the standard physics scene built in code (a 3,200-triangle mesh
// ground, 500 dynamic boxes, one character controller walking +z), stepped one 0.02 s
// fixed step per frame; prints one RESULT line (see HARNESS.md "Benchmark scenes").
#include "app/BenchPhysics.h"

#include <nlohmann/json.hpp>

#include "app/BenchRun.h"
#include "app/PhysicsBenchScene.h"

namespace heft::app {

static_assert(kPhysicsBenchStep == kBenchStep, "the physics scene's walker assumes the bench step");

int BenchPhysicsMain(const Options& o) {
    BenchScene scene;
    scene.name = "physics";
    scene.build = [](uint64_t) { BuildPhysicsBenchScene(); };  // fixed layout: no randomness
    scene.check = [](nlohmann::json& r) {
        const PhysicsBenchState s = CheckPhysicsBenchScene();
        r["check.boxes"] = s.boxes;
        r["check.boxes_fell_through"] = s.fellThrough;
        r["check.boxes_sleeping"] = s.sleeping;
        r["check.box_y_min"] = s.boxYMin;
        r["check.box_y_max"] = s.boxYMax;
        r["check.capsule_pos"] = {s.capsule.x, s.capsule.y, s.capsule.z};
    };
    return RunBenchScene(o, scene);
}

}  // namespace heft::app

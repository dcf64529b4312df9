// Generating a runner level's track on the shipped content: from the level template's
// copy to the finished track — sections chosen and joined into the main spline, road
// meshes and their colliders, borders, obstacles spawned along the sections, the bot's
// route — in the frames the level takes for it (the road and borders wait 0.01 s, the
// obstacles one per section each frame). Headless, with physics. Counters: frames until
// built, sections, roads (track, routes, borders), obstacles, road vertices.
// Also: one road mesh with its collider over a 100 m spline.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/SessionState.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SessionState.h"
#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/spline/BezierSpline.h"
#include "game/AllTypes.h"
#include "game/core/Msg.h"
#include "game/runner/CreatePathFromSpline.h"
#include "game/runner/M_RoadMeshCreator.h"
#include "game/runner/PathBotRoute.h"
#include "game/runner/PathManager.h"
#include "game/runner/PathSection.h"

namespace {
using namespace heft;

constexpr float kDt = 1.0f / 60.0f;

void Setup() {
    // The initialiser of a static local runs once per process. Every benchmark can therefore call
    // Setup, and be called repeatedly by the library, without registering the types again.
    static bool done = [] {
        Debug::SetEchoToStderr(false);
        RegisterAllTypes(TypeRegistry::Instance());
        AssetDatabase::SetContentRoot(app::ContentDir(app::Options{}));
        return true;
    }();
    (void)done;
}

void BM_RunnerTrackGenerate(benchmark::State& state, const char* level) {
    Setup();
    const Prefab* prefab = AssetDatabase::Load<Prefab>(std::string("levels/") + level + ".json");
    if (!prefab) {
        state.SkipWithError("level template missing");
        return;
    }
    int64_t frames = 0, runs = 0;
    size_t sections = 0, roads = 0, obstacles = 0, vertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Session state and physics settings outlive an engine, so they are reset before each new
        // one. Otherwise a run could start from what the previous run left behind.
        SessionState::Reset();
        PhysicsSettings::Get().Reset();
        auto engine = std::make_unique<Engine>();
        engine->AddSystem<PhysicsWorld>(100);
        engine->CreateEmptyScene("Bench");
        // The bus is a component on a scene object, so each fresh scene needs its own, placed
        // before the level template is copied.
        GameObject::Create("Bus")->AddComponent<Msg>();
        state.ResumeTiming();
        GameObject* root = Instantiate(prefab);
        // The timed part starts with the copy above and ends when this route reports that it is
        // built.
        PathBotRoute* bot = root->GetComponentInChildren<PathBotRoute>();
        int n = 0;
        // The limit of 120 frames is 2 s of game time, so a track that never completes cannot hang
        // the run. A template without a route steps no frames, and only its copy is timed.
        while (bot && !bot->built() && n < 120) {
            engine->Step(kDt);
            ++n;
        }
        state.PauseTiming();
        frames += n;
        ++runs;
        // Everything is counted here, untimed, while the scene still exists; engine.reset() below
        // takes it down. A missing manager or builder leaves its counts at 0.
        PathManager* m = PathManager::instance.Get();
        CreatePathFromSpline* builder = CreatePathFromSpline::instance.Get();
        // These counts are overwritten by each run, so the report shows the last track built,
        // whereas frames is summed and averaged over the runs.
        sections = m ? m->SpawnedSections().size() : 0;
        obstacles = 0;
        if (m)
            for (const Ref<PathSection>& s : m->SpawnedSections()) obstacles += s->SpawnedObstacles().size();
        roads = builder ? builder->Roads().size() : 0;
        vertices = 0;
        if (builder)
            for (const Ref<GameObject>& r : builder->Roads()) vertices += r->GetComponent<MeshFilter>()->mesh()->vertices.size();
        engine.reset();
        SessionState::Reset();
        state.ResumeTiming();
    }
    // The guard covers a loop that completed no run, which would otherwise divide by zero.
    state.counters["frames"] = runs ? static_cast<double>(frames) / static_cast<double>(runs) : 0.0;
    state.counters["sections"] = static_cast<double>(sections);
    state.counters["roads"] = static_cast<double>(roads);
    state.counters["obstacles"] = static_cast<double>(obstacles);
    state.counters["road_vertices"] = static_cast<double>(vertices);
}
// The last argument is passed on as level, so this one loads "levels/RunnerBends.json".
BENCHMARK_CAPTURE(BM_RunnerTrackGenerate, RunnerBends, "RunnerBends")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunnerTrackGenerate, RunnerFork, "RunnerFork")->Unit(benchmark::kMillisecond);

void BM_RoadMesh100m(benchmark::State& state) {
    Setup();
    SessionState::Reset();
    PhysicsSettings::Get().Reset();
    Engine engine;
    engine.AddSystem<PhysicsWorld>(100);
    engine.CreateEmptyScene("Bench");
    GameObject* go = GameObject::Create("Road");
    auto* spline = go->AddComponent<BezierSpline>();
    for (int i = 0; i <= 10; ++i) {
        BezierPoint p;
        // Eleven points, 10 m apart along z, with x swinging between 0 and 2. The road therefore
        // bends, and its straight point-to-point length is about 102 m.
        p.position = {i % 2 == 0 ? 0.0f : 2.0f, 0, 10.0f * static_cast<float>(i)};
        p.handle1 = {0, 0, -3};
        p.handle2 = {0, 0, 3};
        // Inserting at the current count appends, which keeps the points in order of rising z.
        spline->InsertPoint(spline->pointCount(), p);
    }
    auto* creator = go->AddComponent<M_RoadMeshCreator>();
    auto* builder = go->AddComponent<CreatePathFromSpline>();
    // Assigned by hand, as no scene data fills in this reference here; it has to be in place
    // before CreatePath is called.
    builder->roadMeshCreator = creator;
    builder->SetStyle(2.0f, 1.0f, nullptr, nullptr);
    size_t vertices = 0;
    for (auto _ : state) {
        GameObject* road = builder->CreatePath(*spline);
        vertices = road->GetComponent<MeshFilter>()->mesh()->vertices.size();
        state.PauseTiming();
        // Removes the road untimed, so roads and colliders do not pile up from one iteration to
        // the next. It is immediate because this loop steps no frames in which a deferred
        // destruction could take place.
        Object::DestroyImmediate(road);
        state.ResumeTiming();
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_RoadMesh100m)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

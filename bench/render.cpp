// Frame time of the render demo scene and of 2,000 lit cubes at 1080 x 1920 offscreen,
// with and without batching. The label carries the GL renderer string.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/DataTypes.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"

namespace heft {
namespace {

// The repository root, from this file's own path.
std::string SourceDir() {
    // "/src/heft/bench/render.cpp" gives "/src/heft". Searching from the end keeps a parent
    // directory that is also called bench intact. The path needs a slash before "bench" for the
    // cut to happen.
    std::string f = __FILE__;
    return f.substr(0, f.rfind("/bench/"));
}

// Holds what a render benchmark needs, in order of dependence: the window with its GL context,
// then the engine, then the renderer, which the engine owns. Open must return true before Run or
// any use of engine or render.
struct Session {
    Window window;
    std::unique_ptr<Engine> engine;
    RenderSystem* render = nullptr;
    bool Open(benchmark::State& state) {
        WindowOptions o;
        o.width = 1080;
        o.height = 1920;
        o.offscreen = true;
        std::string error;
        if (!window.Open(o, error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        engine = std::make_unique<Engine>();
        render = &engine->AddSystem<RenderSystem>(100, RenderSystem::Mode::Gpu);
        // The window has to be open by now, because the renderer is initialised against its GL
        // context.
        if (!render->Initialise(window.gles(), error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        return true;
    }
    ~Session() {
        // Teardown runs against the order of Open: the engine and the loaded assets go while the
        // GL context still exists, and the window closes last. It also runs after a failed Open,
        // when engine may still be null.
        engine.reset();
        AssetDatabase::UnloadAll();
        window.Close();
    }
    void Run(benchmark::State& state) {
        for (int i = 0; i < 10; ++i) engine->Step(1.0f / 60.0f);  // warm up: uploads, caches
        // Waits for the warm-up frames to finish on the GPU, so their work is not charged to the
        // first timed frame.
        glFinish();
        for (auto _ : state) {
            engine->Step(1.0f / 60.0f);
            glFinish();  // count the GPU's work, not just the submission
        }
        state.SetLabel(render->glRenderer() + (render->batching() ? ", batched" : ", unbatched") +
                       ", draws " + std::to_string(render->stats().drawCalls));
    }
};

void BM_DemoScene(benchmark::State& state) {
    Session s;
    if (!s.Open(state)) return;
    RegisterDataTypes(TypeRegistry::Instance());
    RegisterRenderTypes(TypeRegistry::Instance());
    // Set before loading, since the scene path below is relative to the content root.
    AssetDatabase::SetContentRoot(SourceDir() + "/content");
    Scene& scene = s.engine->CreateEmptyScene("render_demo");
    LoadSceneFile("scenes/render_demo.json", scene);
    s.render->SetBatching(state.range(0) != 0);
    s.render->SetMsaaSamples(static_cast<int>(state.range(1)));
    s.Run(state);
}
// Four runs: batching on and off, each with 0 and 4 MSAA samples. Real time is used because
// waiting in glFinish need not show up as CPU time.
BENCHMARK(BM_DemoScene)->ArgsProduct({{1, 0}, {0, 4}})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Cubes2000(benchmark::State& state) {
    Session s;
    if (!s.Open(state)) return;
    s.engine->CreateEmptyScene("cubes");
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 30, -40});
    camGo->transform()->SetEulerAngles({35, 0, 0});
    auto* cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    GameObject::Create("Light")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
    Material mats[8];
    // Hues run from 0 to 7/8 and stop short of 1, which would be the same red as 0.
    for (int i = 0; i < 8; ++i) mats[i].SetColor("_Color", Color::HSVToRGB(static_cast<float>(i) / 8.0f, 0.5f, 0.95f));
    Mesh* cube = Mesh::Builtin("Cube");
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = GameObject::Create("Cube");
        // A grid of 50 columns and 40 rows, 1.6 apart: cube 0 is at x -40, z 0, and cube 1999
        // (column 49, row 39) at x 38.4, z 62.4.
        go->transform()->SetPosition({static_cast<float>(i % 50) * 1.6f - 40.0f, 0.5f, static_cast<float>(i / 50) * 1.6f});
        go->AddComponent<MeshFilter>()->SetSharedMesh(cube);
        // All cubes share one mesh and take the eight materials in turn, 250 cubes to each, so
        // neighbours in creation order differ in material.
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(&mats[i % 8]);
    }
    s.render->SetBatching(state.range(0) != 0);
    s.Run(state);
}
BENCHMARK(BM_Cubes2000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace heft

BENCHMARK_MAIN();

// The player character as shipped (content/prefabs/player/PlayerModel.json): one frame of
// the running character (animator driver, animator with the run blend tree, skinning of
// the body mesh with its Fat shape part way), and the death's ragdoll copy and push.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/AllTypes.h"
#include "bench/support/AllocationCounter.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/DataError.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerRagdol.h"

namespace heft {
namespace {

// Cuts this file's compile-time path at the last "/bench/": "/src/heft/bench/character.cpp" gives
// "/src/heft". Content is read from there at run time, so the source tree must still be in place.
// Without "/bench/" in the path, the whole string comes back.
std::string SourceDir() {
    std::string here = __FILE__;
    return here.substr(0, here.rfind("/bench/"));
}

// Loads the shipped player prefab into an empty scene and sets it running. The pointers stay null
// when something is not found, so a benchmark must check the one it uses before its first access.
struct CharacterScene {
    Engine engine;
    GameObject* model = nullptr;
    PlayerAnimator* driver = nullptr;
    SkinnedMeshRenderer* body = nullptr;
    PlayerRagdol* ragdol = nullptr;

    CharacterScene() {
        RegisterAllTypes(TypeRegistry::Instance());
        AssetDatabase::SetContentRoot(SourceDir() + "/content");
        engine.CreateEmptyScene("Bench");
        engine.AddSystem<PhysicsWorld>(100);
        engine.AddSystem<AnimationSystem>(200);
        std::ifstream in(SourceDir() + "/content/prefabs/player/PlayerModel.json");
        std::stringstream text;
        text << in.rdbuf();
        DataErrors errors;
        std::vector<GameObject*> roots;
        LoadObjectsFromText(text.str(), "prefabs/player/PlayerModel.json", nullptr, errors, &roots);
        // Success is judged by `roots` alone. A file that cannot be opened just leaves `text`
        // empty, and returning here keeps all four pointers null.
        if (roots.empty()) return;
        model = roots[0];
        driver = model->GetComponent<PlayerAnimator>();
        ragdol = model->GetComponent<PlayerRagdol>();
        // The mesh is reached through the ragdoll's reference, so a non-null `body` also means
        // that `ragdol` was found.
        body = ragdol ? ragdol->originalMesh.Get() : nullptr;
        if (body) body->SetBlendShapeWeight(0, 60);
        if (driver) {
            driver->SetSpeed(1.0f);
            driver->OnSliderChanged(0.6f);
        }
        for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
    }
};

void BM_CharacterRunningFrame(benchmark::State& state) {
    CharacterScene s;
    if (!s.body) {
        state.SkipWithError("PlayerModel.json did not load");
        return;
    }
    for (int i = 0; i < 30; ++i) {  // settle the damped pace and the run blend
        s.engine.Step(1.0f / 60.0f);
        // Skinning is requested in the warm-up too, so its first-use cost falls before the
        // allocation count starts.
        s.body->deformedMesh();
    }
    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        s.engine.Step(1.0f / 60.0f);
        // Asked for after the step, so the mesh is skinned to this frame's pose. DoNotOptimize
        // keeps the result in use for the compiler.
        benchmark::DoNotOptimize(s.body->deformedMesh());  // the skinning a drawn frame does
        ++frames;
    }
    // One reading before the loop and one after it cover both the step and the skinning. The
    // divisor falls back to 1 if no frame ran.
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames ? frames : 1);
    state.counters["vertices"] = static_cast<double>(s.body->sharedMesh()->vertices.size());
}
BENCHMARK(BM_CharacterRunningFrame)->Unit(benchmark::kMicrosecond);

// Times only the pose copy and the push. The engine is not stepped inside the loop, so simulating
// the pushed bodies is not part of the figure.
void BM_RagdollShadowAndPush(benchmark::State& state) {
    CharacterScene s;
    if (!s.ragdol) {
        state.SkipWithError("PlayerModel.json did not load");
        return;
    }
    // Shown as the death shows it: the bodies are in the world.
    Transform* root = s.ragdol->bodyParts[0].shadow->parent()->parent();
    // `root` is two levels above the first part's shadow, so this relies on at least one body part
    // and on that depth in the prefab. Once detached, it no longer hangs under the model.
    root->SetParent(nullptr);
    root->gameObject()->SetActive(true);
    // One frame with the ragdoll active before timing begins, so its entry into the world is not
    // measured.
    s.engine.Step(1.0f / 60.0f);
    for (auto _ : state) {
        s.ragdol->ShadowPlayer();
        s.ragdol->PushPlayer({0, 0.3f, -1}, true, 5.0f);
    }
}
BENCHMARK(BM_RagdollShadowAndPush)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace heft

BENCHMARK_MAIN();

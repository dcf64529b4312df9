// The physics step of the standard physics scene (500 dynamic boxes on a 3,200-triangle
// mesh ground plus a character controller moved every step) through the engine, against
// the same scene stepped by plain Bullet code in the same run. Both run the same fixed
// number of steps after the same warm-up, so they time the same stretch of simulation.
// Prints the ratio wrapper / plain (target: at most 1.2) and heap allocations per step.
// Plain Bullet runs twice: with the engine's box/triangle algorithm (the engine's floor)
// and with Bullet's own convex-against-triangle test.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/PhysicsBenchScene.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxTriangleCollision.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/MeshColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {
using namespace heft;

constexpr int kWarmup = 100;
constexpr int kSteps = 1000;
constexpr float kStep = 0.02f;
constexpr float kSpeed = 3.0f;
constexpr float kGravity = 9.8f;

using app::ForEachPhysicsBenchBox;
using app::PhysicsBenchGround;

void Report(benchmark::State& state, uint64_t allocations) {
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / kSteps;
}

// How the scene stands at the end, so both sides can be seen to simulate the same thing.
void ReportScene(benchmark::State& state, int fellThrough, int sleeping, float capsuleZ) {
    state.counters["fell_through"] = fellThrough;
    state.counters["sleeping"] = sleeping;
    state.counters["capsule_z"] = capsuleZ;
}

void BM_EngineStep(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        Time::SetFixedDeltaTime(kStep);
        engine->AddSystem<PhysicsWorld>(100);
        engine->CreateEmptyScene("Bench");
        app::BuildPhysicsBenchScene();
        for (int i = 0; i < kWarmup; ++i) engine->Step(kStep);
        uint64_t before = bench::AllocationCount();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) engine->Step(kStep);
        state.PauseTiming();
        Report(state, bench::AllocationCount() - before);
        const app::PhysicsBenchState end = app::CheckPhysicsBenchScene();
        ReportScene(state, end.fellThrough, end.sleeping, end.capsule.z);
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}

// The same scene in plain Bullet: the same world settings, the same shapes, a capsule
// moved by the same kind of sweeps (one forward, one down). The ground sleeps and only
// active objects get new bounds, as in the engine's world. Argument 1: boxes meet the
// mesh through the engine's box/triangle algorithm, as in the engine; 0: Bullet's own.
void BM_PlainBulletStep(benchmark::State& state) {
    const bool boxTriangle = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        btDefaultCollisionConfiguration config;
        btCollisionDispatcher dispatcher(&config);
        BoxTriangleCollision::CreateFunc boxTriangleFunc;
        if (boxTriangle) BoxTriangleCollision::Register(dispatcher, boxTriangleFunc);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        std::vector<Vector3> v;
        std::vector<int> t;
        PhysicsBenchGround(v, t);
        btTriangleIndexVertexArray mesh(static_cast<int>(t.size() / 3), t.data(), 3 * sizeof(int),
                                        static_cast<int>(v.size()), &v[0].x, sizeof(Vector3));
        // The engine's mesh shape: Bullet's triangle tree, plus the seams the box/triangle
        // algorithm reads (Bullet's own algorithms do not look at them).
        MeshColliderShape groundShape(&mesh, btVector3(1, 1, 1));
        btCollisionObject ground;
        ground.setCollisionShape(&groundShape);
        ground.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        ground.setActivationState(ISLAND_SLEEPING);  // as addRigidBody does for a static body
        world.addCollisionObject(&ground, btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        btBoxShape box(btVector3(0.25f, 0.25f, 0.25f));
        btVector3 inertia;
        box.calculateLocalInertia(1.0f, inertia);
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        ForEachPhysicsBenchBox([&](Vector3 p) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &box, inertia);
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            info.m_friction = 0.6f;
            // The engine's default angular drag of 0.05 at 50 Hz.
            info.m_angularDamping = 1.0f - std::pow(1.0f / (1.0f + 0.05f * kStep), 1.0f / kStep);
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        });
        btCapsuleShape capsule(0.4f, 1.0f);
        btCollisionObject player;
        player.setCollisionShape(&capsule);
        player.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        player.setActivationState(DISABLE_DEACTIVATION);
        btVector3 pos(0, 0.95f, -30);
        player.setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
        world.addCollisionObject(&player, btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter);
        float fall = 0.0f;
        bool grounded = false;
        auto sweep = [&](const btVector3& from, const btVector3& to) {
            btCollisionWorld::ClosestConvexResultCallback cb(from, to);
            cb.m_collisionFilterGroup = btBroadphaseProxy::KinematicFilter;
            btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
            world.convexSweepTest(&capsule, a, b, cb);
            return cb.hasHit() && cb.m_hitCollisionObject != &player ? cb.m_closestHitFraction : 1.0f;
        };
        auto step = [&]() {
            fall = grounded ? -1.0f : fall - kGravity * kStep;
            btVector3 ahead = pos + btVector3(0, 0, kSpeed * kStep);
            pos = pos.lerp(ahead, sweep(pos, ahead));
            btVector3 below = pos + btVector3(0, fall * kStep, 0);
            float f = sweep(pos, below);
            grounded = f < 1.0f;
            pos = pos.lerp(below, f);
            player.setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
            world.stepSimulation(kStep, 0, kStep);
        };
        for (int i = 0; i < kWarmup; ++i) step();
        uint64_t before = bench::AllocationCount();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) step();
        state.PauseTiming();
        Report(state, bench::AllocationCount() - before);
        int fell = 0, sleeping = 0;
        for (auto& b : bodies) {
            if (b->getWorldTransform().getOrigin().y() < -1.0f) ++fell;
            if (b->getActivationState() == ISLAND_SLEEPING) ++sleeping;
        }
        ReportScene(state, fell, sleeping, pos.z());
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeCollisionObject(&player);
        world.removeCollisionObject(&ground);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}

BENCHMARK(BM_EngineStep)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainBulletStep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// Console output plus the wrapper's cost relative to plain Bullet.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                perStep_[r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args)] =
                    r.real_accumulated_time / static_cast<double>(r.iterations) / kSteps * 1e6;
    }
    void PrintRatio() const {
        auto e = perStep_.find("BM_EngineStep"), p = perStep_.find("BM_PlainBulletStep/1");
        if (e == perStep_.end() || p == perStep_.end() || p->second <= 0) return;
        std::printf("step: engine %.1f us, plain Bullet %.1f us, ratio %.3f (target <= 1.2)\n", e->second, p->second,
                    e->second / p->second);
        auto own = perStep_.find("BM_PlainBulletStep/0");
        if (own != perStep_.end())
            std::printf("plain Bullet with its own box/triangle test: %.1f us\n", own->second);
    }

private:
    std::map<std::string, double> perStep_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}

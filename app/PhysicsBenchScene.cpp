/*
 * Builds a physics benchmark scene of mesh ground, falling boxes and a walking character, and
 * reads back how it stands after a run. The ground mesh and the box centres come from helpers that
 * create no objects, so the same shapes can be built elsewhere.
 */
#include "app/PhysicsBenchScene.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace heft::app {

namespace {
// Walks +z at 3 m/s with gravity, as the game's movement does in FixedUpdate.
class BenchWalker : public Behaviour {
public:
    void FixedUpdate() override {
        // Fall and motion are scaled by the constant step, so the walker keeps its 3 m/s just when
        // the fixed step equals kPhysicsBenchStep.
        fall_ = cc->isGrounded() ? -1.0f : fall_ - 9.8f * kPhysicsBenchStep;
        cc->Move(Vector3{0, fall_, 3.0f} * kPhysicsBenchStep);
    }
    CharacterController* cc = nullptr;

private:
    float fall_ = 0.0f;
};
}  // namespace

void PhysicsBenchGround(std::vector<Vector3>& v, std::vector<int>& t) {
    const int cells = 40;
    const float size = 2.0f, half = cells * size * 0.5f;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) v.push_back({x * size - half, 0.0f, z * size - half});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            int i = z * (cells + 1) + x;
            // With 41 vertices to a row, cell 0 gives the triangles 0, 41, 1 and 1, 41, 42, wound
            // so that their normals point up. Indices count from 0, so v must be empty on entry.
            t.insert(t.end(), {i, i + cells + 1, i + 1, i + 1, i + cells + 1, i + cells + 2});
        }
}

void ForEachPhysicsBenchBox(const std::function<void(Vector3)>& f) {
    // Centres are 1 m apart, leaving 0.5 m between boxes; the lowest layer starts at y = 1 and has
    // 0.75 m to fall.
    for (int y = 0; y < 5; ++y)
        for (int z = 0; z < 10; ++z)
            for (int x = 0; x < 10; ++x) f(Vector3{-4.5f + x, 1.0f + y, -4.5f + z});
}

void BuildPhysicsBenchScene() {
    std::vector<Vector3> v;
    std::vector<int> t;
    PhysicsBenchGround(v, t);
    GameObject::Create("Ground")->AddComponent<MeshCollider>()->SetMesh(std::move(v), std::move(t));
    ForEachPhysicsBenchBox([](Vector3 p) {
        GameObject* g = GameObject::Create("Box");
        g->transform()->SetPosition(p);
        g->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        g->AddComponent<Rigidbody>();
    });
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 0.95f, -30});
    auto* cc = player->AddComponent<CharacterController>();
    cc->SetRadius(0.4f);
    cc->SetHeight(1.8f);
    player->AddComponent<BenchWalker>()->cc = cc;
}

PhysicsBenchState CheckPhysicsBenchScene() {
    PhysicsBenchState s;
    Scene* scene = SceneManager::GetActiveScene();
    if (!scene) return s;
    // With no boxes these start values stay, leaving the minimum above the maximum.
    s.boxYMin = 1e9f;
    s.boxYMax = -1e9f;
    for (const auto& go : scene->objects()) {
        // Whatever has a Rigidbody counts as a box, so adding another dynamic object would alter
        // the figures.
        if (auto* rb = go->GetComponent<Rigidbody>()) {
            const float y = go->transform()->position().y;
            ++s.boxes;
            if (y < -1.0f) ++s.fellThrough;
            if (rb->IsSleeping()) ++s.sleeping;
            s.boxYMin = std::min(s.boxYMin, y);
            s.boxYMax = std::max(s.boxYMax, y);
        } else if (go->GetComponent<CharacterController>()) {
            s.capsule = go->transform()->position();
        }
    }
    return s;
}

}  // namespace heft::app

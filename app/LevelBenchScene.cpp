/*
 * Lays out a benchmark level from a seed and builds it as game objects in the active scene.
 * MakeLevelBenchLayout yields plain positions and sizes, of which just the static boxes depend on
 * the seed; BuildLevelBenchScene turns them into objects, with materials from a look that may be
 * empty. The builder also wires up the behaviours defined here: the walker follows the waypoints
 * in fixed steps and keeps its heading, which the follow camera reads to stay behind it.
 */
#include "app/LevelBenchScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SystemRandom.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace heft::app {

using namespace level_bench;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Angles run from +x towards +z: 0 degrees gives (radius, y, 0), 90 degrees gives (0, y, radius).
Vector3 OnCircle(float radius, float degrees, float y) {
    return {radius * std::cos(degrees * kDegToRad), y, radius * std::sin(degrees * kDegToRad)};
}

// Null: the default lit material (no material set on the renderer).
void AddMesh(GameObject* go, const char* mesh, Material* material) {
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin(mesh));
    auto* r = go->AddComponent<MeshRenderer>();
    if (material) r->SetSharedMaterial(material);
}

// A blob shadow on the ground (y = 0) under `go`, sized in world metres.
void AddShadow(GameObject* go, const LevelBenchLook& look, float worldSize) {
    if (!look.shadow) return;
    GameObject* s = GameObject::Create("Shadow", go->transform());
    auto* b = s->AddComponent<BlobShadow>();
    b->SetSharedMaterial(look.shadow);
    // The shadow is a child and inherits the scale of `go`, so the size is divided by it: 0.7 m
    // under a box scaled to 0.5 becomes 1.4 local units. Set the scale of `go` before calling
    // this. The lower bound keeps a zero scale from dividing by zero.
    const Vector3 scale = go->transform()->lossyScale();
    b->size = {worldSize / std::max(scale.x, 1e-3f), worldSize / std::max(scale.z, 1e-3f)};
    b->groundHeight = 0.0f;
}

// Takes 0xRRGGBB and returns it opaque: 0xFFC83D has the bytes 255, 200 and 61 and becomes about
// (1, 0.78, 0.24, 1).
Color Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, 1.0f};
}

// A lit material as the shipped level materials set it: colour, white rim, gloss.
Material* Lit(const char* name, uint32_t rgb, float gloss, Color rim = {1, 1, 1, 0.18f}, float rimPower = 3.0f) {
    auto m = std::make_unique<Material>("Lit");
    m->SetName(name);
    m->SetColor("_Color", Hex(rgb));
    m->SetColor("_RimColor", rim);
    m->SetFloat("_RimPower", rimPower);
    m->SetFloat("_Glossiness", gloss);
    // The database takes ownership; the pointer handed back is borrowed.
    return static_cast<Material*>(AssetDatabase::Add(std::string("bench/") + name, std::move(m)));
}

// Spins and bobs every frame, from its rest height.
class BenchSpinner : public Behaviour {
public:
    void Update() override {
        Transform* t = transform();
        t->Rotate(Vector3::up(), 90.0f * Time::deltaTime(), Space::World);
        Vector3 p = t->position();
        // Computed from the absolute time, not added up, so the height can't drift with the frame
        // rate. Pi radians per second make one bob every 2 s, between 0.75 and 1.25 for a rest
        // height of 1.
        p.y = restY + 0.25f * std::sin(Time::time() * 3.14159265f + phase);
        t->SetPosition(p);
    }
    float restY = 1.0f, phase = 0.0f;
};

// Walks the waypoint loop at a fixed ground speed with gravity, one move per fixed step.
class BenchWaypointWalker : public Behaviour {
public:
    // Spends one step's distance along the loop, then adds the fall and makes a single Move. A
    // step of 0.02 s has 0.08 m to spend: with 0.03 m left to the waypoint, the other 0.05 m go
    // towards the next. With an empty list the walker just falls.
    void FixedUpdate() override {
        const float dt = Time::fixedDeltaTime();
        Vector3 at = transform()->position();
        Vector3 motion;
        float left = kWalkSpeed * dt;
        // Past a waypoint the rest of the step goes on towards the next one.
        for (size_t guard = 0; guard < waypoints.size() && left > 0; ++guard) {
            // Measured from where the motion gathered so far would end. The height is dropped
            // because waypoints lie on the ground while the character's position is its centre.
            Vector3 to = waypoints[next] - (at + motion);
            to.y = 0;
            const float d = to.magnitude();
            // Here d is above left, which is above 0, so neither division meets a zero. A waypoint
            // at distance 0 takes the other branch, and the guard ends the loop even if the
            // waypoints coincide.
            if (d > left) {
                motion += to * (left / d);
                heading = to * (1.0f / d);
                left = 0;
            } else {
                motion += to;
                left -= d;
                next = (next + 1) % waypoints.size();
            }
        }
        // On the ground the speed is held at 1 m/s downwards, which keeps pressing the controller
        // onto the floor and discards the speed of a finished fall.
        fall_ = cc->isGrounded() ? -1.0f : fall_ - 9.8f * dt;
        motion.y = fall_ * dt;
        cc->Move(motion);
    }
    std::vector<Vector3> waypoints;  // a copy: the layout is gone once the scene is built
    // Must be set before the first fixed step, which uses it unchecked.
    CharacterController* cc = nullptr;
    // Starts at 1 because the character is placed over waypoint 0.
    size_t next = 1;
    // Horizontal and of unit length. It changes when a step ends part-way along a leg, so a step
    // that ends exactly on a waypoint keeps the old direction.
    Vector3 heading{0, 0, 1};

private:
    float fall_ = 0.0f;
};

// Stays a fixed distance behind and above the walker, looking at it.
class BenchFollowCamera : public Behaviour {
public:
    void LateUpdate() override {
        Vector3 target = walker->transform()->position();
        // There is no smoothing: when the heading turns at a waypoint, the camera jumps to its
        // place behind the new leg.
        transform()->SetPosition(target - walker->heading * kCameraBack + Vector3::up() * kCameraUp);
        transform()->LookAt(target);
    }
    BenchWaypointWalker* walker = nullptr;
};

// The trigger spheres count what passes through them.
class BenchTrigger : public Behaviour {
public:
    void OnTriggerEnter(Collider&) override { ++entered; }
    int entered = 0;
};

// Uses the footprint's half diagonal h as a radius, which covers the corners. A 2 x 2 m box has h
// = 1.41: at r = 15 it spans 13.59 to 16.41 and passes; at r = 16 it reaches 17.41, inside the
// ring, and is refused. The ground test uses half edges, which is exact because static boxes
// aren't rotated.
bool FootprintAllowed(Vector3 c, Vector3 size) {
    const float r = std::sqrt(c.x * c.x + c.z * c.z);
    const float h = 0.5f * std::sqrt(size.x * size.x + size.z * size.z);
    const bool onGround = std::fabs(c.x) + 0.5f * size.x <= kGroundHalf && std::fabs(c.z) + 0.5f * size.z <= kGroundHalf;
    return onGround && r - h >= kClearRadius && (r + h <= kRingInner || r - h >= kRingOuter);
}
}  // namespace

LevelBenchLook MakeShippedLevelBenchLook() {
    // The values of assets/materials/level_lilac_*.json, level_coin.json, level_shadow.json
    // and player_body.json (the scene is built without content files).
    LevelBenchLook k;
    k.ground = Lit("level_ground", 0xC9B8F0, 0.05f);
    k.obstacle = Lit("level_decor", 0xFF9EC4, 0.3f);
    k.dynamic = Lit("level_side", 0x9C86D6, 0.05f);  // the boxes a level's crates use
    k.drawTriggers = false;  // trigger volumes are invisible in every level
    k.spinner = Lit("level_coin", 0xFFC83D, 0.7f, {1, 0.95f, 0.6f, 0.6f});
    k.character = Lit("player_body", 0xF7B48E, 0.18f, {1.0f, 0.9f, 0.85f, 0.3f}, 2.5f);
    auto shadow = std::make_unique<Material>("BlobShadow");
    shadow->SetName("level_shadow");
    shadow->SetColor("_Color", {0.25f, 0.12f, 0.4f, 1});
    k.shadow = static_cast<Material*>(AssetDatabase::Add("bench/level_shadow", std::move(shadow)));
    auto sky = std::make_unique<Material>("Sky");
    sky->SetName("level_sky");
    sky->SetColor("Top_Color", Hex(0x7FA7FF));
    sky->SetColor("Middle_Color", Hex(0xD6E4FF));
    sky->SetColor("Bottom_Color", Hex(0xFFDDEB));
    sky->SetFloat("Top_Position", 0.25f);
    sky->SetFloat("Top_Blend_Amount", 0.45f);
    sky->SetFloat("Bottom_Position", -0.05f);
    sky->SetFloat("Bottom_Blend_Amount", 0.25f);
    k.sky = static_cast<Material*>(AssetDatabase::Add("bench/level_sky", std::move(sky)));
    return k;
}

LevelBenchLayout MakeLevelBenchLayout(uint32_t seed) {
    LevelBenchLayout l;
    // The mask keeps the cast non-negative; seeds that differ just in the top bit give the same
    // layout.
    SystemRandom rng(static_cast<int32_t>(seed & 0x7fffffff));
    auto range = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(rng.NextDouble()); };
    while (static_cast<int>(l.staticBoxes.size()) < kStaticBoxes) {
        // Braces evaluate left to right, so the five draws have a fixed order and a seed repeats
        // its layout. A refused candidate has used up its draws too, so changing a limit moves the
        // boxes that follow. Boxes may overlap one another.
        Vector3 size{range(0.8f, 2.0f), range(0.8f, 2.0f), range(0.8f, 2.0f)};
        Vector3 c{range(-kGroundHalf, kGroundHalf), 0.5f * size.y, range(-kGroundHalf, kGroundHalf)};
        if (FootprintAllowed(c, size)) l.staticBoxes.push_back({c, size});
    }
    for (int i = 0; i < kTriggers; ++i) l.triggers.push_back(OnCircle(kPathRadius, 360.0f * i / kTriggers, 1.0f));
    // Halfway between the waypoints at 90 and 105 degrees. The stack's inner face is at r = 21.25,
    // outside the trigger spheres.
    const float gridAngle = 97.5f;
    const Vector3 radial = OnCircle(1.0f, gridAngle, 0.0f);
    const Vector3 tangent{-radial.z, 0.0f, radial.x};
    for (int t = 0; t < 4; ++t)
        for (int layer = 0; layer < 5; ++layer)
            for (int r = 0; r < 2; ++r) {
                // Gives 21.5 and 22.0, so the two boxes meet at 21.75. Along the tangent the
                // centres are at -0.9, -0.3, 0.3 and 0.9, leaving gaps of 0.1 m.
                const float along = 21.75f + 0.5f * (static_cast<float>(r) - 0.5f);
                Vector3 p = radial * along + tangent * (0.6f * (static_cast<float>(t) - 1.5f));
                p.y = 0.25f + 0.5f * static_cast<float>(layer);
                // The loop bounds must multiply to kDynamicBoxes, which isn't read here.
                l.dynamicBoxes.push_back(p);
            }
    for (int i = 0; i < kSpinners; ++i) l.spinners.push_back(OnCircle(kSpinnerRadius, 360.0f * i / kSpinners, 1.0f));
    for (int i = 0; i < kWaypoints; ++i) l.waypoints.push_back(OnCircle(kPathRadius, 360.0f * i / kWaypoints, 0.0f));
    return l;
}

void BuildLevelBenchScene(const LevelBenchLayout& l, const LevelBenchLook& look) {
    // Without a sky the render settings are left as they are.
    if (look.sky) {
        // The first level's environment (content/levels/FirstSteps.json).
        RenderSettings::skybox = look.sky;
        RenderSettings::ambientSkyColor = Color{0.55f, 0.55f, 0.65f, 1};
        RenderSettings::ambientGroundColor = Color{0.42f, 0.36f, 0.44f, 1};
        RenderSettings::ambientIntensity = 1.0f;
        RenderSettings::fog = true;
        RenderSettings::fogColor = Color{1.0f, 0.88f, 0.94f, 1};
        RenderSettings::fogStartDistance = 30.0f;
        RenderSettings::fogEndDistance = 90.0f;
    }
    GameObject* ground = GameObject::Create("Ground");
    // A cube 1 m thick centred at -0.5 has its top face at y = 0, where the boxes rest.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->transform()->SetLocalScale({2 * kGroundHalf, 1, 2 * kGroundHalf});
    ground->AddComponent<BoxCollider>();
    AddMesh(ground, "Cube", look.ground);

    for (const LevelBenchBox& b : l.staticBoxes) {
        GameObject* go = GameObject::Create("StaticBox");
        go->transform()->SetPosition(b.center);
        go->transform()->SetLocalScale(b.size);
        go->AddComponent<BoxCollider>();
        AddMesh(go, "Cube", look.obstacle);
    }
    for (Vector3 p : l.triggers) {
        GameObject* go = GameObject::Create("Trigger");
        go->transform()->SetPosition(p);
        go->transform()->SetLocalScale({2, 2, 2});  // the unit sphere mesh and collider have radius 0.5
        go->AddComponent<SphereCollider>()->SetIsTrigger(true);
        go->AddComponent<BenchTrigger>();
        if (look.drawTriggers) AddMesh(go, "Sphere", look.trigger);
    }
    for (Vector3 p : l.dynamicBoxes) {
        GameObject* go = GameObject::Create("DynamicBox");
        go->transform()->SetPosition(p);
        // Turns the box to face away from the world's centre, in line with the grid's radial
        // direction; y is 0 so that upper layers aren't tilted.
        go->transform()->SetRotation(Quaternion::LookRotation(Vector3{p.x, 0, p.z}));
        go->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>();
        AddMesh(go, "Cube", look.dynamic);
        AddShadow(go, look, 0.7f);
    }
    for (size_t i = 0; i < l.spinners.size(); ++i) {
        GameObject* go = GameObject::Create("Spinner");
        go->transform()->SetPosition(l.spinners[i]);
        go->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        auto* s = go->AddComponent<BenchSpinner>();
        s->restY = l.spinners[i].y;
        // Neighbours are 0.7 rad apart, so the spinners don't bob in unison.
        s->phase = 0.7f * static_cast<float>(i);
        AddMesh(go, "Cube", look.spinner);
        AddShadow(go, look, 0.8f);
    }

    GameObject* character = GameObject::Create("Character");
    const Vector3 start = l.waypoints.empty() ? Vector3{} : l.waypoints[0];
    // The position is the capsule's centre: 0.9 m for half the height plus a 0.05 m gap above the
    // ground.
    character->transform()->SetPosition(start + Vector3{0, 0.5f * kCharacterHeight + 0.05f, 0});
    auto* cc = character->AddComponent<CharacterController>();
    cc->SetRadius(kCharacterRadius);
    cc->SetHeight(kCharacterHeight);
    auto* walker = character->AddComponent<BenchWaypointWalker>();
    walker->waypoints = l.waypoints;
    walker->cc = cc;
    if (l.waypoints.size() > 1) {
        Vector3 h = l.waypoints[1] - l.waypoints[0];
        walker->heading = h.normalized();
    }
    GameObject* body = GameObject::Create("Body", character->transform());
    body->transform()->SetLocalPosition({0, 0, 0});
    // The built-in capsule is 2 m high and 1 m wide, so this gives 1.8 m by 0.8 m. The scale sits
    // on a child so that the character itself, with its controller and shadow, stays at scale 1.
    body->transform()->SetLocalScale({2 * kCharacterRadius, 0.5f * kCharacterHeight, 2 * kCharacterRadius});
    AddMesh(body, "Capsule", look.character);
    AddShadow(character, look, 1.2f);

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = look.sky ? CameraClearFlags::Skybox : CameraClearFlags::SolidColor;
    cam->AddComponent<BenchFollowCamera>()->walker = walker;
    // The same offset as BenchFollowCamera uses, so the view is right even before that behaviour's
    // first update.
    cam->transform()->SetPosition(character->transform()->position() - walker->heading * kCameraBack + Vector3::up() * kCameraUp);
    cam->transform()->LookAt(character->transform()->position());

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    auto* light = sun->AddComponent<Light>();
    light->shadows = LightShadows::None;
    if (look.sky) light->intensity = 0.8f;  // the level scene's sun
}

}  // namespace heft::app

/*
 * Builds the scene the player tests share and moves it forward in fixed frames. SetUp prepares
 * types, physics and the message log before a test makes its first object; MakePlayer then creates
 * the parts and wires their references by hand. StartGame and EndGame queue a run message and step
 * one frame, so its effect can be checked as soon as they return. Tests read the result from the
 * parts themselves and from the log of deaths and finishes.
 */
#pragma once
// A level with a bus, physics and one player assembled in code: root (kinematic body and
// a capsule for triggers), slider, movement host with its controller, rotation object,
// gravity capsule, blob shadow and head. The player's parts sit on layer 8, which does
// not collide with itself, and the ground probe sees only the default layer.
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameMessages.h"
#include "game/player/IArcadeTutorial.h"
#include "game/player/ISpeedUpgrade.h"
#include "game/player/Player.h"
#include "game/player/PlayerMessages.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSlider.h"
#include "game/player/PlayerTypes.h"
#include "game/player/Player_Gravity.h"
#include "game/player/TouchJoystick.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {

// Every death and finish message, in order: "Death:<reason>" or "Finish".
class PlayerMessageLog final : public Behaviour {
public:
    std::vector<std::string> entries;
    // Subscribing happens in Start, so a message sent before this component has started is not
    // recorded.
    void Start() override {
        Msg::AddListener<Player_Msg_Death>(this, &PlayerMessageLog::OnDeath);
        Msg::AddListener<Player_Msg_FinishLine>(this, &PlayerMessageLog::OnFinish);
    }
    void OnDeath(Player_Msg_Death& m) { entries.push_back("Death:" + m.deathReason); }
    void OnFinish(Player_Msg_FinishLine&) { entries.push_back("Finish"); }
};

class PlayerWorld : public BusWorld {
protected:
    static constexpr int PlayerLayer = 8;

    // The base SetUp goes first, since the lines after it already use the engine and make objects.
    void SetUp() override {
        BusWorld::SetUp();
        RegisterPlayerTypes(TypeRegistry::Instance());
        physics = &engine->AddSystem<PhysicsWorld>(100);
        // Body capsule, controller and gravity capsule are all centred on (0, 1, 0) of the same
        // root, so they overlap; without this line they would collide with each other.
        Physics::IgnoreLayerCollision(PlayerLayer, PlayerLayer);
        log = Make("Log")->AddComponent<PlayerMessageLog>();
    }

    // Frames of one 0.02 s fixed step each.
    void Steps(int n) { Step(n, 0.02f); }

    // The size goes to the collider and not to the transform, so the object's scale stays
    // untouched.
    GameObject* Box(const std::string& name, Vector3 center, Vector3 size, Vector3 euler = {}) {
        GameObject* g = Make(name);
        g->transform()->SetPosition(center);
        g->transform()->SetEulerAngles(euler);
        g->AddComponent<BoxCollider>()->SetSize(size);
        return g;
    }
    // A 200 x 200 m floor whose top is at y = 0.
    GameObject* Ground() { return Box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }

    // The player standing with its feet at `at`.
    void MakePlayer(Vector3 at = {0, 0, 0}) {
        root = Make("Player");
        root->SetTag("Player");
        root->SetLayer(PlayerLayer);
        root->transform()->SetPosition(at);
        // Kinematic, so gravity does not pull the root down and a test can place it through its
        // transform, as the bounds tests do.
        root->AddComponent<Rigidbody>()->SetIsKinematic(true);
        player = root->AddComponent<Player>();
        slider = root->AddComponent<PlayerSlider>();
        player->slider = slider;

        GameObject* bodyObj = Make("Body", root->transform());
        bodyObj->SetLayer(PlayerLayer);
        bodyObj->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});

        rotation = Make("Rotation", root->transform())->transform();
        // Starts as a child of the root but is detached in the first frame, after which moving the
        // root no longer moves it.
        GameObject* mover = Make("Mover", root->transform());
        mover->SetLayer(PlayerLayer);
        controller = mover->AddComponent<CharacterController>();
        controller->SetCenter({0, 1, 0});

        // This part also leaves the hierarchy at its start, so it has a body of its own and must
        // be moved separately from then on.
        GameObject* g = Make("Gravity", root->transform());
        g->SetTag("PlayerGravity");
        g->SetLayer(PlayerLayer);
        gravityCapsule = g->AddComponent<CapsuleCollider>();
        gravityCapsule->SetCenter({0, 1, 0});
        auto* gb = g->AddComponent<Rigidbody>();
        gb->SetIsKinematic(true);
        gravity = g->AddComponent<Player_Gravity>();
        gravity->player = player;
        gravity->myBody = gb;
        player->gravity = gravity;

        // Made without a parent, so its position is a world position and switching the root off
        // does not hide it.
        shadow = Make("Shadow")->transform();
        head = Make("Head", root->transform())->transform();
        head->SetLocalPosition({0, 2, 0});

        // The references are filled in after AddComponent, so they are complete only once
        // MakePlayer returns; step no frame before that.
        movement = root->AddComponent<PlayerMovement>();
        movement->player = player;
        movement->MovementTransform = mover->transform();
        movement->BaseTransform = root->transform();
        movement->GravityTransform = g->transform();
        movement->rotationTransform = rotation;
        movement->controller = controller;
        movement->gravityCapsule = gravityCapsule;
        movement->GroundShadow = shadow;
        movement->playerhead = head;
        // The mask holds one bit per layer: 1 is 1 << 0, while the player's layer 8 would be 256,
        // so the probe cannot hit the player's own colliders.
        movement->groundRaycaster.layerMask = 1;  // the default layer only
        movement->groundRaycaster.distance = 50.0f;
        player->movement = movement;
    }

    // The message waits in the queue until the step delivers it. Step at least one frame after
    // MakePlayer first, so that the movement host has started and is listening.
    void StartGame() {
        Msg::Queue<Game_GameStarted>(1);
        Step(1, 0.02f);
    }
    void EndGame() {
        Msg::Queue<Game_GameEnded>(1, false, std::string());
        Step(1, 0.02f);
    }
    // Returns the address of the running state, which tests compare with the host's own members,
    // such as noneMovement.
    PlayerMovement_Base* state() const { return movement->currentMovement(); }
    // Taken from the mover and not from the root, because the detached mover is what the
    // controller moves.
    Vector3 feet() const { return movement->MovementTransform->position(); }

    // SetUp fills in physics and log, MakePlayer the rest; until then they are null. The fixture
    // deletes none of them.
    PhysicsWorld* physics = nullptr;
    PlayerMessageLog* log = nullptr;
    GameObject* root = nullptr;
    Player* player = nullptr;
    PlayerSlider* slider = nullptr;
    PlayerMovement* movement = nullptr;
    CharacterController* controller = nullptr;
    CapsuleCollider* gravityCapsule = nullptr;
    Player_Gravity* gravity = nullptr;
    Transform* rotation = nullptr;
    Transform* shadow = nullptr;
    Transform* head = nullptr;
};

}  // namespace heft::test

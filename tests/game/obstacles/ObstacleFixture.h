#pragma once
// A level with a bus, physics and a minimal player (root with Player, PlayerSlider and
// Player_Key; a ball-shaped body child tagged "Player"). Throw-backs, vibrations and
// sounds asked for are recorded.
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/obstacles/ObstacleContact.h"
#include "game/obstacles/ObstaclePlayer.h"
#include "game/obstacles/ObstaclesTypes.h"
#include "game/obstacles/BreackableWall.h"
#include "game/obstacles/GlassWall.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSlider.h"
#include "game/player/Player_Key.h"
#include "game/utility/IVibrate.h"
#include "game/utility/Vibrator.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {

class VibrationLog final : public IVibrate {
public:
    explicit VibrationLog(std::vector<int64_t>* log) : log_(log) {}
    void Vibrate(int64_t milliseconds) override { log_->push_back(milliseconds); }

private:
    std::vector<int64_t>* log_;
};

// A designer-list target that notes what it was handed.
class GateProbe final : public Behaviour {
public:
    static void Reflect(TypeBuilder<GateProbe>& t) { t.Base<Behaviour>().Method("Hit", &GateProbe::Hit); }
    std::vector<std::string> hits;  // "contact:<object>" or "collider:<object>"
    void Hit(Object* o) {
        if (auto* c = dynamic_cast<ObstacleContact*>(o))
            hits.push_back("contact:" + (c->gameObject ? c->gameObject->name() : std::string("?")));
        else if (auto* col = dynamic_cast<Collider*>(o))
            hits.push_back("collider:" + col->gameObject()->name());
        else
            hits.push_back("other");
    }
};

class ObstacleWorld : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterObstaclesTypes(r);
        r.Add<GateProbe>("GateProbe");
        PhysicsSettings::Get().gravity = {0, 0, 0};
        physics = &engine->AddSystem<PhysicsWorld>(100);
        Vibrator::SetVibrate(std::make_unique<VibrationLog>(&vibrations));
        // Long before the first sound of a test.
        GlassWall::audioTimer = -100.0f;
        BreackableWall::audioTimer = -100.0f;
        vibrations.clear();
        soundBase_ = 0;
        soundBase_ = SoundsRequested();
    }
    void TearDown() override {
        BusWorld::TearDown();
    }

    // The started player at `position` with the given size; its body is a 0.5 m ball.
    void MakePlayer(float size, Vector3 position = {0, 0, 0}) {
        root = Make("Player");
        root->SetTag("Player");
        root->transform()->SetPosition(position);
        player = root->AddComponent<Player>();
        slider = root->AddComponent<PlayerSlider>();
        key = root->AddComponent<Player_Key>();
        carriedKey = Make("CarriedKey", root->transform());
        carriedKey->SetActive(false);
        key->PlayerKey = carriedKey;
        key->player = player;
        player->slider = slider;
        player->key = key;
        // A throw-back starts the movement's push state, which drops a copy of the hit
        // effect at the head: the copies count the pushes. Pushed for good, as there is
        // no controller to run on with.
        pushMark = Make("PushMark");
        pushMark->SetTag("PushMark");
        movement = root->AddComponent<PlayerMovement>();
        movement->player = player;
        movement->hitEffect = pushMark;
        movement->playerhead = root->transform();
        movement->playerMovement_push.timeBeingPushed = 1e6f;
        player->movement = movement;
        slider->player = player;
        slider->CurrentValue = size;
        ball = Make("Body", root->transform());
        ball->SetTag("Player");
        ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
        ballBody = ball->AddComponent<Rigidbody>();
        ballBody->SetUseGravity(false);
        Player::instance = player;
        Steps(1);  // the slider starts at 0.5
        slider->CurrentValue = size;
    }
    // Sends the ball along `velocity` and runs `steps` physics steps of 0.02 s.
    void Fly(Vector3 velocity, int steps) {
        Steps(1);
        ballBody->SetVelocity(velocity);
        for (int i = 0; i < steps; ++i) {
            Steps(1);
        }
    }
    void Steps(int n) { Step(n, 0.02f); }

    GameObject* Box(const std::string& name, Vector3 centre, Vector3 size, Transform* parent = nullptr) {
        GameObject* g = Make(name, parent);
        g->transform()->SetPosition(centre);
        g->AddComponent<BoxCollider>()->SetSize(size);
        return g;
    }
    GameObject* DynamicBox(const std::string& name, Vector3 centre, Transform* parent = nullptr) {
        GameObject* g = Box(name, centre, {0.4f, 0.4f, 0.4f}, parent);
        g->AddComponent<Rigidbody>()->SetUseGravity(false);
        return g;
    }
    // Sounds asked for: no audio manager runs here, so each request logs one warning.
    int SoundsRequested() const {
        int n = 0;
        for (const auto& l : logLines())
            if (l.find("sound not played") != std::string::npos) ++n;
        return n - soundBase_;
    }

    PhysicsWorld* physics = nullptr;
    GameObject* root = nullptr;
    GameObject* ball = nullptr;
    GameObject* carriedKey = nullptr;
    Rigidbody* ballBody = nullptr;
    Player* player = nullptr;
    PlayerSlider* slider = nullptr;
    Player_Key* key = nullptr;
    std::vector<int64_t> vibrations;
    PlayerMovement* movement = nullptr;
    GameObject* pushMark = nullptr;
    // Throw-backs given since the player was made.
    int Pushes() const {
        if (!pushMark) return 0;
        return static_cast<int>(GameObject::FindGameObjectsWithTag("PushMark").size()) - 1;
    }

private:
    int soundBase_ = 0;
};

}  // namespace heft::test

#pragma once
// The obstacle world (bus, physics, a ball player) with the combat types, a coin balance,
// and records of enemy deaths (bus messages and OnDie calls) and of the player's death.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyMessages.h"
#include "game/economy/EconomyTypes.h"
#include "game/economy/Resource.h"
#include "game/economy/ResourceManager.h"
#include "game/player/PlayerMessages.h"
#include "tests/game/obstacles/ObstacleFixture.h"

namespace heft::test {

class CombatProbe final : public Behaviour {
public:
    std::vector<std::string> deaths;     // bus: "<enemy name>"
    std::vector<std::string> onDie;      // OnDie listeners: "<enemy name>"
    std::vector<std::string> playerDeaths;
    int meleeActivated = 0;
    void Start() override {
        Msg::AddListener<Enemy_Msg_Death>(this, &CombatProbe::OnDeath);
        Msg::AddListener<Player_Msg_Death>(this, &CombatProbe::OnPlayerDeath);
        Msg::AddListener<Enemy_Melee_Activated>(this, &CombatProbe::OnMelee);
    }
    void OnDeath(Enemy_Msg_Death& m) { deaths.push_back(m.enemy.Get() ? m.enemy.Get()->gameObject()->name() : "?"); }
    void OnPlayerDeath(Player_Msg_Death& m) { playerDeaths.push_back(m.deathReason); }
    void OnMelee(Enemy_Melee_Activated&) { ++meleeActivated; }
    void Died(Enemy* e) { onDie.push_back(e->gameObject()->name()); }
};

class CombatWorld : public ObstacleWorld {
protected:
    void SetUp() override {
        ObstacleWorld::SetUp();
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterEconomyTypes(r);
        RegisterCombatTypes(r);
        GameObject* m = Make("Resources");
        m->AddComponent<ResourceManager>()->dictionary.Set(ResourceType::Coin,
                                                           Resource{.Name = "Coins", .type = ResourceType::Coin});
        probe = Make("Probe")->AddComponent<CombatProbe>();
    }
    int Coins() const { return ResourceManager::Get(ResourceType::Coin); }

    // An enemy standing at `at`: a kinematic root body with its capsule-like box, and one
    // loose limb above it (the ragdoll), both tagged "Enemy".
    Enemy* MakeEnemy(const std::string& name, Vector3 at, Transform* parent = nullptr) {
        GameObject* g = Make(name, parent);
        g->SetTag("Enemy");
        g->transform()->SetPosition(at);
        Enemy* e = g->AddComponent<Enemy>();
        auto* body = g->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        auto* box = g->AddComponent<BoxCollider>();
        box->SetSize({0.6f, 1.2f, 0.6f});
        e->myBody = body;
        e->myCollider = box;
        GameObject* limb = Make(name + "Limb", g->transform());
        limb->SetTag("Enemy");
        limb->transform()->SetLocalPosition({0, 1.2f, 0});
        limb->AddComponent<SphereCollider>()->SetRadius(0.2f);
        auto* lb = limb->AddComponent<Rigidbody>();
        lb->SetUseGravity(false);
        e->AddOnDie(probe, &CombatProbe::Died);
        return e;
    }
    static Rigidbody* Limb(Enemy* e) {
        return e->transform()->GetChild(0)->gameObject()->GetComponent<Rigidbody>();
    }

    CombatProbe* probe = nullptr;
};

}  // namespace heft::test

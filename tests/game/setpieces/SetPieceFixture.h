#pragma once
// The code-built player of PlayerFixture with the set-piece utilities on its root, a
// floor, and the analytics design events captured (checkpoints arrive as
// "CP:<level>-<name>"; only the names are kept).
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/analytics/GAEvents.h"
#include "game/manipulators/ManipulatorsTypes.h"
#include "game/setpieces/SetPiecesTypes.h"
#include "tests/game/player/PlayerFixture.h"

namespace heft::test {

inline std::vector<std::string>* g_checkpoints = nullptr;

class SetPieceWorld : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        RegisterManipulatorsTypes(TypeRegistry::Instance());
        RegisterSetPiecesTypes(TypeRegistry::Instance());
        g_checkpoints = &checkpoints;
        GAEvents::SetSender([](std::string_view n) {
            const size_t dash = n.rfind('-');
            if (n.starts_with("CP:")) g_checkpoints->emplace_back(dash == n.npos ? n : n.substr(dash + 1));
        });
        Make("Analytics")->AddComponent<GAEvents>();
        GAEvents::StartSendingMsgs();
        Ground();
    }
    void TearDown() override {
        g_checkpoints = nullptr;
        PlayerWorld::TearDown();
    }

    // The player at `at` with its utility of type U (registered in the next frame).
    template <class U>
    U* PlayerWith(Vector3 at = {0, 0, 0}) {
        MakePlayer(at);
        U* u = root->AddComponent<U>();
        u->player = player;
        Player::instance = player;
        return u;
    }
    // A collider tagged "Player" for the set pieces' relays.
    Collider* PlayerCollider() {
        if (!touch_) {
            GameObject* g = Make("Touch", root->transform());
            g->SetTag("Player");
            touch_ = g->AddComponent<BoxCollider>();
            touch_->SetIsTrigger(true);
        }
        return touch_;
    }
    Transform* Point(const std::string& name, Vector3 at, Transform* parent = nullptr) {
        Transform* t = Make(name, parent)->transform();
        t->SetPosition(at);
        return t;
    }

    std::vector<std::string> checkpoints;

private:
    BoxCollider* touch_ = nullptr;
};

}  // namespace heft::test

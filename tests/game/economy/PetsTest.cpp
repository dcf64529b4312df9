// Pets: size and speed follow the player's body size on the three-point blend, the start
// is the blend at 0.5, and a pet that stands still reports no walking.
#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "game/economy/EconomyTypes.h"
#include "game/economy/PetSystem_Pet.h"
#include "game/economy/PetSystem_Pet_Animator.h"
#include "game/economy/PetSystem_Pet_Movement.h"
#include "game/economy/PetSystem_Pet_Scaler.h"
#include "game/economy/PetSystem_Player.h"
#include "tests/game/player/PlayerFixture.h"

namespace heft::test {
namespace {

// A player with a follow point, and a pet whose parts are wired by hand. For speed, radius, height
// and the y and z scales the mid value is not halfway between min and max, so a wrong blend shows
// up in the results.
class PetsTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        RegisterEconomyTypes(TypeRegistry::Instance());
        MakePlayer();
        // The player's instance and its pet link are both set before the pet is made, so the pet
        // can find its target from its first frame.
        Player::instance = player;
        follow = Make("PetFollowPoint", root->transform())->transform();
        follow->SetLocalPosition({-1, 0, -1});
        auto* pp = root->AddComponent<PetSystem_Player>();
        pp->player = player;
        pp->followPoint = follow;
        player->pet = pp;

        GameObject* g = Make("Pet");
        g->transform()->SetPosition({2, 0, 0});
        pet = g->AddComponent<PetSystem_Pet>();
        agent = g->AddComponent<NavMeshAgent>();
        anim = g->AddComponent<PetSystem_Pet_Animator>();
        anim->pet = pet;
        pet->animator = anim;
        move = g->AddComponent<PetSystem_Pet_Movement>();
        move->pet = pet;
        move->agent = agent;
        move->MinSpeed = 3;
        move->MidSpeed = 6;
        move->MaxSpeed = 7;
        scaler = g->AddComponent<PetSystem_Pet_Scaler>();
        scaler->pet = pet;
        scaler->agent = agent;
        // The scaled transform is a child, so the scale is read from the body and not from the pet
        // object that moves.
        scaler->ScalingTransform = Make("Body", g->transform())->transform();
        scaler->MinScale = {0.5f, 0.5f, 0.5f};
        scaler->MidScale = {1, 2, 1};
        scaler->MaxScale = {1.5f, 1.5f, 2.5f};
        scaler->AgentMinRadius = 0.2f;
        scaler->AgentMidRadius = 0.6f;
        scaler->AgentMaxRadius = 0.8f;
        scaler->AgentMinHeight = 0.5f;
        scaler->AgentMidHeight = 1.5f;
        scaler->AgentMaxHeight = 1.7f;
        agent->speed = 9.0f;  // the agent's own until the size first changes
        Step(1);
    }
    Vector3 scale() const { return scaler->ScalingTransform->localScale(); }

    Transform* follow = nullptr;
    PetSystem_Pet* pet = nullptr;
    NavMeshAgent* agent = nullptr;
    PetSystem_Pet_Animator* anim = nullptr;
    PetSystem_Pet_Movement* move = nullptr;
    PetSystem_Pet_Scaler* scaler = nullptr;
};

TEST_F(PetsTest, AtTheStartThePetHasTheBlendAtHalfNotTheMidValues) {
    // (min + 2 mid + max) / 4, component by component.
    EXPECT_NEAR(scale().x, (0.5f + 2 * 1 + 1.5f) / 4, 1e-5f);
    // The y scale separates the blend from the mid value most clearly: (0.5 + 4 + 1.5) / 4 = 1.5,
    // where mid alone would give 2.
    EXPECT_NEAR(scale().y, (0.5f + 2 * 2 + 1.5f) / 4, 1e-5f);
    EXPECT_NEAR(scale().z, (0.5f + 2 * 1 + 2.5f) / 4, 1e-5f);
    // 1.2 is twice the mid radius of 0.6, so the radius is 2.2 / 4 = 0.55. The height works the
    // same way: 5.2 / 4 = 1.3.
    EXPECT_NEAR(agent->radius, (0.2f + 1.2f + 0.8f) / 4, 1e-5f);
    EXPECT_NEAR(agent->height, (0.5f + 3.0f + 1.7f) / 4, 1e-5f);
    // Size is applied at the start but speed is not: the 9 from SetUp has to survive until the
    // slider reports a change.
    EXPECT_EQ(agent->speed, 9.0f);
}

TEST_F(PetsTest, AtTheEndsOfTheSliderThePetHasTheMinOrMaxValues) {
    struct Case {
        float t;
        // The third row repeats the blend of the start, now with the speed: (3 + 2 x 6 + 7) / 4 =
        // 5.5. It comes after the row for 1, so the slider has to lead back to it.
        Vector3 scale;
        float radius, height, speed;
    } cases[] = {{0.0f, {0.5f, 0.5f, 0.5f}, 0.2f, 0.5f, 3.0f},
                 {1.0f, {1.5f, 1.5f, 2.5f}, 0.8f, 1.7f, 7.0f},
                 {0.5f, {1.0f, 1.5f, 1.25f}, 0.55f, 1.3f, 5.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        slider->OnValueChanged(c.t);
        EXPECT_NEAR(Vector3::Distance(scale(), c.scale), 0.0f, 1e-5f);
        EXPECT_NEAR(agent->radius, c.radius, 1e-5f);
        EXPECT_NEAR(agent->height, c.height, 1e-5f);
        EXPECT_NEAR(agent->speed, c.speed, 1e-5f);
    }
}

TEST_F(PetsTest, ThePetHeadsForTheFollowPointAndReportsHowFarItMoved) {
    Step(1);
    EXPECT_EQ(anim->speed(), 0.0f);  // standing still
    // The pet is moved by hand because the reported speed comes from the change of position
    // between two frames. The frame after that has no movement, so the value must drop straight
    // back to 0.
    pet->transform()->SetPosition({2, 0, 0.05f});
    Step(1);
    EXPECT_NEAR(anim->speed(), 5.0f, 1e-4f);  // 0.05 m in one frame, times 100
    Step(1);
    EXPECT_EQ(anim->speed(), 0.0f);
}

TEST_F(PetsTest, ThePetFindsItsTargetThroughThePlayersPet) {
    EXPECT_EQ(pet->player(), player);
    EXPECT_EQ(pet->player_Pet(), player->pet.Get());
    EXPECT_EQ(pet->followPoint(), follow);
    // The follow point is reached through the player, so it must become null once the player is
    // gone. After the Step the fixture's player pointer must not be used.
    Object::Destroy(player->gameObject());
    Step();
    EXPECT_EQ(pet->followPoint(), nullptr);
    Step(2);  // no target: the pet stays put and nothing breaks
    EXPECT_FALSE(LogContains("SetDestination")) << "off the mesh the pet does not ask for a path";
}

}  // namespace
}  // namespace heft::test

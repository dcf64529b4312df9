/*
 * Tests two obstacle features in a stepped world. The first is a wall whose bars scale between an
 * open and a closed size: a button keeps the open state and a one-second cooldown, and its walls
 * and cap follow over the next frames. The second is a camera helper that looks for Hideable
 * objects between camera and player as frames pass, hides new ones and restores those no longer in
 * the way. Results are read from material addresses, scales and call counts, after enough steps
 * for the objects to react.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/obstacles/Bar.h"
#include "game/obstacles/IWall_Bar_Button_Opener.h"
#include "game/obstacles/ObstacleHider.h"
#include "game/obstacles/WallHider.h"
#include "game/obstacles/Wall_Bar.h"
#include "game/obstacles/Wall_Bar_Button.h"
#include "tests/game/obstacles/ObstacleFixture.h"

namespace heft::test {
namespace {

class EnemyMarker final : public Behaviour, public IWall_Bar_Button_Opener {};

// One barred wall of two bars (closed at scale 1, open at 0.1 in y over 0.5 s) and its button.
class BarredWallTest : public ObstacleWorld {
protected:
    void SetUp() override {
        ObstacleWorld::SetUp();
        MakePlayer(0.5f);
        pressed = std::make_unique<Material>();
        released = std::make_unique<Material>();
        GameObject* w = Make("Bars");
        bars = w->AddComponent<Wall_Bar>();
        for (int i = 0; i < 2; ++i) {
            Bar* b = Make("Bar" + std::to_string(i), w->transform())->AddComponent<Bar>();
            b->OpenScale = {1, 0.1f, 1};
            b->CloseScale = {1, 1, 1};
            b->ScaleLerp.Timer.duration = 0.5f;
            bars->bars.push_back(b);
        }
        GameObject* g = Make("Button");
        button = g->AddComponent<Wall_Bar_Button>();
        button->walls.push_back(bars);
        button->Button = Make("Cap", g->transform())->transform();
        button->OpenPos = {0, -0.1f, 0};
        button->ClosedPos = {0, 0.1f, 0};
        button->buttonRend = button->Button->gameObject()->AddComponent<MeshRenderer>();
        button->pressedMat = pressed.get();
        button->unPressedMat = released.get();
    }
    Vector3 BarScale(int i) const { return bars->bars[static_cast<size_t>(i)]->transform()->localScale(); }
    Wall_Bar* bars = nullptr;
    Wall_Bar_Button* button = nullptr;
    // The fixture owns the materials and the button is given plain pointers, so they are compared
    // by address and must live as long as the scene's objects use them.
    std::unique_ptr<Material> pressed, released;
};

TEST_F(BarredWallTest, TouchesWithinASecondSwitchOnceAndTheBarsFollow) {
    Step();
    button->TriggerEnter(ball->GetComponent<Collider>());
    button->TriggerEnter(ball->GetComponent<Collider>());
    StepSeconds(0.5f);
    button->TriggerEnter(ball->GetComponent<Collider>());
    EXPECT_TRUE(button->IsOpen()) << "touches inside the cooldown change nothing";
    EXPECT_EQ(button->buttonRend->sharedMaterial(), pressed.get());
    // Brings the time to 0.7 s after the first touch, past the 0.5 s that a bar needs, so the open
    // scale has been reached.
    StepSeconds(0.2f);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(BarScale(i).y, 0.1f, 1e-4f) << "bar " << i << " open";
    EXPECT_NEAR(button->Button->localPosition().y, -0.1f, 1e-5f) << "the cap sank to its pressed place";
    StepSeconds(0.4f);
    // Now 1.1 s after the first touch but just 0.6 s after the third. That this one counts shows
    // the cooldown runs from the last switch: an ignored touch doesn't prolong it.
    button->TriggerEnter(ball->GetComponent<Collider>());
    EXPECT_FALSE(button->IsOpen()) << "after the cooldown the next touch closes";
    EXPECT_EQ(button->buttonRend->sharedMaterial(), released.get());
    StepSeconds(0.25f);
    // Half of the 0.5 s has passed. The wide bounds ask just for a scale on its way, whatever the
    // shape of the blend.
    EXPECT_GT(BarScale(0).y, 0.2f);
    EXPECT_LT(BarScale(0).y, 0.95f) << "half-way back";
    StepSeconds(0.5f);
    EXPECT_NEAR(BarScale(1).y, 1.0f, 1e-4f);
}

TEST_F(BarredWallTest, OnlyOpenersPressTheButton) {
    Step();
    GameObject* crate = DynamicBox("Crate", {3, 0, 0});
    GameObject* enemy = Make("Enemy");
    GameObject* enemyFoot = Make("Foot", enemy->transform());
    enemy->AddComponent<EnemyMarker>();
    button->CheckSwitch(crate);
    EXPECT_FALSE(button->IsOpen()) << "a crate is not an opener";
    button->CheckSwitch(nullptr);
    EXPECT_FALSE(button->IsOpen());
    // The marker sits on the parent, so the search has to go up from the touched part. The refused
    // calls above must not start the cooldown, or this press in the same frame would be lost.
    button->CheckSwitch(enemyFoot);
    EXPECT_TRUE(button->IsOpen()) << "a marked object's parts press it";
}

TEST_F(BarredWallTest, StartOnOpensOnTheFirstFrame) {
    button->StartOn = true;
    Step();
    EXPECT_TRUE(button->IsOpen());
    StepSeconds(0.6f);
    EXPECT_NEAR(BarScale(0).y, 0.1f, 1e-4f);
}

// A camera 10 m behind the player and walls along the line of sight.
class HiderTest : public ObstacleWorld {
protected:
    void SetUp() override {
        ObstacleWorld::SetUp();
        normal = std::make_unique<Material>();
        clear = std::make_unique<Material>("Transparent");
        MakePlayer(0.5f, {0, 0, 0});
        GameObject* camObj = Make("Camera");
        camObj->transform()->SetPosition({0, 0, -10});
        hider = Make("Hider")->AddComponent<ObstacleHider>();
        hider->cam = camObj->AddComponent<Camera>();
        hider->player = root->transform();
        hider->radius = 0.3f;
    }
    WallHider* MakeWall(const std::string& name, float z) {
        GameObject* g = Box(name, {0, 0, z}, {2, 2, 0.2f});
        WallHider* w = g->AddComponent<WallHider>();
        w->myRenderer = g->AddComponent<MeshRenderer>();
        w->NormalMats = {normal.get()};
        w->HideableMats = {clear.get()};
        // Starts with the normal material, so Hidden turns true only after the see-through one has
        // been swapped in.
        w->myRenderer->SetSharedMaterials(w->NormalMats);
        return w;
    }
    bool Hidden(WallHider* w) const { return w->myRenderer->sharedMaterial() == clear.get(); }
    ObstacleHider* hider = nullptr;
    std::unique_ptr<Material> normal, clear;
};

TEST_F(HiderTest, WallsBetweenCameraAndPlayerTurnSeeThroughAndBackWhenPassed) {
    WallHider* behind = MakeWall("Behind", -5.0f);
    // The wall is 0.2 thick and so spans z 0.3 to 0.5, just within the half unit past the player;
    // FarAhead begins at 2.9.
    WallHider* justAhead = MakeWall("JustAhead", 0.4f);
    WallHider* farAhead = MakeWall("FarAhead", 3.0f);
    Step();
    EXPECT_TRUE(Hidden(behind));
    EXPECT_TRUE(Hidden(justAhead)) << "up to half a unit ahead counts as in the way";
    EXPECT_FALSE(Hidden(farAhead));
    EXPECT_EQ(ObstacleHider::instance.Get(), hider);
    // The player runs on past the far wall.
    root->transform()->SetPosition({0, 0, 4});
    Step();
    EXPECT_TRUE(Hidden(behind));
    EXPECT_TRUE(Hidden(farAhead));
    // Steps aside: nothing is between any more.
    root->transform()->SetPosition({6, 0, 4});
    // Camera and player move together, so the line between them runs along x 6. The walls reach to
    // x 1 and the radius is 0.3, which leaves them well clear.
    hider->cam->transform()->SetPosition({6, 0, -10});
    Step();
    EXPECT_FALSE(Hidden(behind));
    EXPECT_FALSE(Hidden(justAhead));
    EXPECT_FALSE(Hidden(farAhead));
    EXPECT_TRUE(hider->hideables.empty());
}

TEST_F(HiderTest, HidesEachWallOnceWhileItStaysInTheWay) {
    struct CountingHider final : public Hideable {
        int hides = 0, unhides = 0;
        void Hide() override { ++hides; }
        void UnHide() override { ++unhides; }
    };
    GameObject* g = Box("Wall", {0, 0, -4}, {2, 2, 0.2f});
    // The second collider lets the same object turn up twice in one search, and it must still
    // count as one Hideable.
    g->AddComponent<BoxCollider>()->SetSize({1, 1, 0.4f});
    auto* h = g->AddComponent<CountingHider>();
    Step(5);
    EXPECT_EQ(h->hides, 1) << "two colliders on the wall, five frames: one Hide";
    EXPECT_EQ(h->unhides, 0);
    hider->mask = 1 << 12;  // the wall is no longer on a seen layer
    // Three frames without the wall bring one UnHide: it is restored when it drops out, not again
    // on later frames.
    Step(3);
    EXPECT_EQ(h->unhides, 1);
}

TEST_F(HiderTest, WallsMadeAfterFramesWithoutAnyAreStillFound) {
    // Frames with no Hideable in existence make no cast: the first one made must be seen,
    // and so must one made after the last was freed.
    Step(3);
    EXPECT_TRUE(hider->hideables.empty());
    WallHider* first = MakeWall("First", -5.0f);
    Step();
    EXPECT_TRUE(Hidden(first));
    Object::Destroy(first->gameObject());
    // A destroyed wall has to drop out of the list as well, although it was hidden and in the way
    // until then.
    Step(2);
    EXPECT_TRUE(hider->hideables.empty());
    WallHider* second = MakeWall("Second", -3.0f);
    Step();
    EXPECT_TRUE(Hidden(second));
    EXPECT_EQ(hider->hideables.size(), 1u);
}

}  // namespace
}  // namespace heft::test

/*
 * Sends a player or a loose body against doors, glass, brick walls and vases and checks what each
 * lets through, breaks or throws back. Helpers build the obstacle in its intact form, with its
 * broken parts hidden or held still; a test then flies a body at it for a fixed number of steps or
 * calls an entry point directly. Side effects are read from what the fixtures record: vibrations,
 * sound requests, pushes and analytics events. Case tables rebuild the world for each row, so rows
 * don't share objects.
 */
#include <gtest/gtest.h>

#include "game/analytics/GAEvents.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/manipulators/Manipulator.h"
#include "game/obstacles/Key.h"
#include "game/obstacles/Obstacle_Breakable.h"
#include "game/obstacles/Obstacles_IfOverSize.h"
#include "engine/render/ParticleSystem.h"
#include "game/obstacles/Wall.h"
#include "tests/game/obstacles/ObstacleFixture.h"

namespace heft::test {
namespace {

class DoorTest : public ObstacleWorld {
protected:
    void SetUp() override {
        ObstacleWorld::SetUp();
        // Registered before the GAEvents component exists, so events sent from its first moment on
        // are caught. The name is stored as a string because a view needn't outlive the call.
        GAEvents::SetSender([this](std::string_view n) { events.emplace_back(n); });
        Make("Analytics")->AddComponent<GAEvents>();
        GAEvents::StartSendingMsgs();
    }
    Wall* MakeDoor(bool useKey) {
        GameObject* w = Box("Door", {0, 0, 2}, {3, 3, 0.5f});
        Wall* d = w->AddComponent<Wall>();
        d->UseKey = useKey;
        d->myCollider = w->GetComponent<Collider>();
        d->DoorsOpen = w->AddComponent<Manipulator>();
        d->KeyObject = Make("Lock", w->transform());
        return d;
    }
    int Unlocks() const {
        int n = 0;
        for (const auto& e : events)
            if (e.find("KeyDoor_Unlocked") != std::string::npos) ++n;
        return n;
    }
    std::vector<std::string> events;
};

TEST_F(DoorTest, KeyDoorOpensOnlyForAKeyAndUsesItOnce) {
    // The keyless case comes first. The event list isn't cleared by SetUp, but this case adds no
    // unlock, so the next one can expect a count of one.
    for (bool hasKey : {false, true}) {
        SCOPED_TRACE(hasKey ? "with a key" : "without a key");
        // gtest has already called SetUp once and will call TearDown at the end, so this order
        // keeps the calls paired. Pointers from the case before are dead after this.
        TearDown();
        SetUp();
        MakePlayer(0.5f);
        Wall* door = MakeDoor(true);
        if (hasKey) key->Collect(Make("PickedUp"));
        // At 0.02 s a step, thirty steps at speed 4 cover 2.4 units, enough to reach the door,
        // whose near face is at z 1.75.
        Fly({0, 0, 4}, 30);
        EXPECT_EQ(door->IsOpen(), hasKey);
        EXPECT_EQ(door->myCollider->isTrigger(), hasKey) << "a locked door stays solid";
        EXPECT_EQ(door->KeyObject->activeSelf(), !hasKey);
        EXPECT_EQ(door->DoorsOpen->IsPlaying(), hasKey);
        EXPECT_FALSE(key->HasKey()) << "the key is used up";
        EXPECT_EQ(carriedKey->activeSelf(), false);
        Steps(1);
        EXPECT_EQ(Unlocks(), hasKey ? 1 : 0);
        // Back off and touch again: nothing more happens.
        ball->transform()->SetPosition({0, 0, -1});
        Fly({0, 0, 4}, 30);
        EXPECT_EQ(Unlocks(), hasKey ? 1 : 0);
    }
}

TEST_F(DoorTest, PlainDoorOpensOnTouchWithItsEffectAndLeavesTheKeyAlone) {
    MakePlayer(0.5f);
    // The player holds a key on purpose: a door with UseKey off must open without spending it.
    key->Collect(Make("PickedUp"));
    Wall* door = MakeDoor(false);
    door->effect = Make("Dust")->AddComponent<ParticleSystem>();
    Fly({0, 0, 4}, 30);
    EXPECT_TRUE(door->IsOpen());
    EXPECT_TRUE(door->effect->isPlaying());
    EXPECT_EQ(vibrations, (std::vector<int64_t>{30}));
    EXPECT_TRUE(key->HasKey());
    Steps(1);
    EXPECT_EQ(Unlocks(), 0);
}

TEST_F(DoorTest, DoorWithOpenOnCollisionOffIgnoresTouches) {
    MakePlayer(0.5f);
    Wall* door = MakeDoor(false);
    door->OpenOnCollision = false;
    Fly({0, 0, 4}, 30);
    EXPECT_FALSE(door->IsOpen());
}

TEST_F(ObstacleWorld, KeyPickUpGoesToThePlayerAndASecondKeyIsOnlyHidden) {
    MakePlayer(0.5f);
    GameObject* k1 = Box("Key1", {0, 0, 0}, {1, 1, 1});
    k1->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Key* first = k1->AddComponent<Key>();
    first->particle = Make("Sparkle")->AddComponent<ParticleSystem>();
    first->particle->Play();
    int collected = 0;
    first->onCollect.AddListener([&collected] { ++collected; });
    first->OnTriggerEnter(*ball->GetComponent<Collider>());
    EXPECT_TRUE(key->HasKey());
    EXPECT_FALSE(k1->activeSelf());
    EXPECT_TRUE(carriedKey->activeSelf());
    EXPECT_FALSE(first->particle->isPlaying());
    EXPECT_EQ(collected, 1);
    GameObject* k2 = Make("Key2");
    // This key has no particle and no listener, and the pick-up has to work without them.
    k2->AddComponent<Key>()->OnTriggerEnter(*ball->GetComponent<Collider>());
    EXPECT_FALSE(k2->activeSelf());
    EXPECT_TRUE(key->HasKey());
    // Holding a key is a yes or no state, not a count: two pick-ups and one Use leave none.
    key->Use();
    EXPECT_FALSE(key->HasKey()) << "one key, however many were picked up";
}

// A pane 2 m ahead: intact glass and three hidden shards behind it.
class GlassTest : public ObstacleWorld {
protected:
    GlassWall* MakeGlass(const std::string& name, Vector3 at) {
        GameObject* g = Box(name, at, {3, 3, 0.2f});
        GlassWall* glass = g->AddComponent<GlassWall>();
        glass->NormalGlass = Make("Pane", g->transform());
        GameObject* shards = Make("Shards", g->transform());
        for (int i = 0; i < 3; ++i)
            glass->Shards.push_back(
                DynamicBox("Shard" + std::to_string(i), at + Vector3(-1.0f + i, 0.5f, 0.3f), shards->transform())
                    ->GetComponent<Rigidbody>());
        // Switched off once the shards are built, so they stay out of the simulation until
        // shattering switches the parent on.
        shards->SetActive(false);
        glass->ShardsParent = shards;
        glass->forceMultiplier = 300;
        return glass;
    }
};

TEST_F(GlassTest, PlayerBiggerThanTheThresholdShattersItOthersAreThrownBack) {
    struct Case {
        float size;
        bool shatters;
    };
    // The limit is strict: 0.7 is still thrown back and 0.71 goes through. It isn't set here, so
    // the test holds GlassWall's default in place.
    const Case cases[] = {{0.3f, false}, {0.7f, false}, {0.71f, true}, {1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        TearDown();
        SetUp();
        MakePlayer(c.size);
        GlassWall* glass = MakeGlass("Glass", {0, 0, 2});
        glass->pushEffect = Make("Bump");
        Fly({0, 0, 4}, 25);
        EXPECT_EQ(glass->isShattered(), c.shatters);
        EXPECT_EQ(glass->ShardsParent->activeSelf(), c.shatters);
        EXPECT_EQ(glass->NormalGlass->activeSelf(), !c.shatters);
        EXPECT_EQ(Pushes(), c.shatters ? 0 : 1);
        // The effect is a copy of Bump and carries the (Clone) suffix. The template is in the
        // scene in each case, so finding that one would prove nothing.
        EXPECT_EQ(GameObject::Find("Bump(Clone)") != nullptr, !c.shatters) << "the bump effect marks a throw-back";
        if (c.shatters) {
            EXPECT_EQ(vibrations, (std::vector<int64_t>{40}));
            EXPECT_EQ(SoundsRequested(), 1);
            // Shards[1] was placed at x offset -1 + 1 = 0, so this is its starting point, and a
            // distance from it means that the push has acted.
            Vector3 start = glass->transform()->position() + Vector3(0, 0.5f, 0.3f);
            Vector3 moved = glass->Shards[1]->transform()->position() - start;
            EXPECT_GT(moved.magnitude(), 0.01f) << "the shards fly off";
        }
    }
}

TEST_F(GlassTest, OtherThingsShatterItOnlyWhenFastOrAPillar) {
    struct Case {
        const char* tag;
        float speed;
        bool shatters;
    };
    // The speed limit lies between 3 and 8. The pillar is slower than the crate that fails, so its
    // tag must be the reason it breaks the pane.
    const Case cases[] = {{"Untagged", 3.0f, false}, {"Untagged", 8.0f, true}, {"Pillar", 2.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.speed));
        TearDown();
        SetUp();
        GlassWall* glass = MakeGlass("Glass", {0, 0, 2});
        GameObject* crate = DynamicBox("Crate", {0, 0, 0});
        crate->SetTag(c.tag);
        Steps(1);
        crate->GetComponent<Rigidbody>()->SetVelocity({0, 0, c.speed});
        // Sixty steps are 1.2 s: even the slowest crate, at speed 2, covers 2.4 units and meets
        // the pane at z 2.
        Steps(60);
        EXPECT_EQ(glass->isShattered(), c.shatters);
    }
}

TEST_F(GlassTest, PanesShatteredWithinFourTenthsOfASecondShareOneSound) {
    GlassWall* a = MakeGlass("A", {0, 0, 2});
    GlassWall* b = MakeGlass("B", {5, 0, 2});
    GlassWall* c = MakeGlass("C", {10, 0, 2});
    Steps(30);
    a->Shatter({0, 0, 2});
    Steps(10);  // 0.2 s later
    b->Shatter({5, 0, 2});
    EXPECT_EQ(SoundsRequested(), 1);
    EXPECT_EQ(vibrations, (std::vector<int64_t>{40, 40})) << "the second still vibrates";
    EXPECT_TRUE(b->ShardsParent->activeSelf());
    Steps(25);  // 0.5 s after the first sound
    // C breaks 0.7 s after A and 0.5 s after B, outside the window whichever of them it is counted
    // from.
    c->Shatter({10, 0, 2});
    EXPECT_EQ(SoundsRequested(), 2);
}

TEST_F(GlassTest, PillarEnteringTheTriggerShattersEvenBrokenGlass) {
    GlassWall* glass = MakeGlass("Glass", {0, 0, 2});
    GameObject* pillar = Make("Pillar");
    pillar->SetTag("Pillar");
    Collider* pc = pillar->AddComponent<SphereCollider>();
    glass->OnTriggerEnter(*pc);
    EXPECT_TRUE(glass->isShattered());
    glass->OnTriggerEnter(*pc);
    EXPECT_EQ(vibrations.size(), 2u) << "the trigger path does not look at the broken flag";
}

// A wall of three loose bricks (kinematic, trigger colliders) in front of the player.
class CollapseTest : public ObstacleWorld {
protected:
    BreackableWall* MakeWall() {
        GameObject* w = Box("Bricks", {0, 0, 3}, {3, 2, 0.5f});
        BreackableWall* wall = w->AddComponent<BreackableWall>();
        wall->myCollider = w->GetComponent<Collider>();
        for (int i = 0; i < 3; ++i) {
            GameObject* b = DynamicBox("Brick" + std::to_string(i), {-1.0f + i, 0, 3}, w->transform());
            // Kinematic bodies don't fall and triggers don't block, so until the break the wall's
            // own box does the stopping and the bricks stay in place.
            b->GetComponent<Rigidbody>()->SetIsKinematic(true);
            b->GetComponent<Collider>()->SetIsTrigger(true);
            wall->Pieces.push_back(b->GetComponent<Collider>());
        }
        return wall;
    }
};

TEST_F(CollapseTest, EachEntryPointLaunchesThePiecesAwayFromThePlayer) {
    for (int entry = 0; entry < 3; ++entry) {
        SCOPED_TRACE(entry);
        TearDown();
        SetUp();
        MakePlayer(0.9f);
        BreackableWall* wall = MakeWall();
        Steps(2);
        if (entry == 0) wall->BreakBy(ball->GetComponent<Collider>());
        if (entry == 1) wall->Break(Vector3{0, 0, 2.5f});
        if (entry == 2) {
            // Through a gate's contact list, as levels wire it.
            auto* gate = wall->gameObject()->AddComponent<Obstacles_IfOverSize>();
            gate->OverSize = 0.5f;
            // The method is bound by its name, as data would do it. A name that doesn't resolve
            // fails here and not later as a wall that didn't break.
            ASSERT_TRUE(gate->OnCollision.AddEntry(wall, "Break"));
            // The player's 0.9 is over the gate's 0.5. Forty steps at speed 4 cover 3.2 units,
            // which brings him to the wall at z 3.
            Fly({0, 0, 4}, 40);
        }
        EXPECT_TRUE(wall->myCollider->isTrigger());
        Steps(10);
        for (const Ref<Collider>& piece : wall->Pieces) {
            EXPECT_FALSE(piece->isTrigger());
            EXPECT_FALSE(piece->attachedRigidbody()->isKinematic());
            EXPECT_GT(piece->transform()->position().z, 3.05f) << piece->gameObject()->name() << " flies away";
        }
        EXPECT_EQ(vibrations.size(), 0u) << "no effect, no vibration";
        EXPECT_EQ(SoundsRequested(), 1);
    }
}

TEST_F(CollapseTest, BreakingAgainRelaunchesThePieces) {
    MakePlayer(0.9f);
    BreackableWall* wall = MakeWall();
    Steps(2);
    wall->Break(Vector3{0, 0, 3});
    Steps(30);
    Rigidbody* brick = wall->Pieces[1]->attachedRigidbody();
    // Sends the brick back at speed 3. A new push merely added to that could still leave it moving
    // backwards.
    brick->SetVelocity({0, 0, -3});
    wall->Break(Vector3{0, 0, 3});
    Steps(2);
    EXPECT_GT(brick->velocity().z, 0.0f) << "the old velocity was cleared before the new push";
}

class BreakableTest : public ObstacleWorld {
protected:
    // Leaves BreakByPlayer and BreakByForce alone, so each test turns on the one way of breaking
    // that it wants to check.
    Obstacle_Breakable* MakeVase() {
        GameObject* v = Box("Vase", {0, 0, 2}, {1, 1, 1});
        Obstacle_Breakable* b = v->AddComponent<Obstacle_Breakable>();
        b->OriginalObject = Make("Whole", v->transform());
        GameObject* parts = Make("Parts", v->transform());
        b->BreakableParts.push_back(DynamicBox("Part", {0, 0, 2.2f}, parts->transform())->GetComponent<Rigidbody>());
        parts->SetActive(false);
        b->BreakableParent = parts;
        b->myCollider = v->GetComponent<Collider>();
        b->ForceMultiplier = 200;
        b->ExplosionRadius = 5;
        b->GivePluse = false;
        b->glowParticle = Make("Glow")->AddComponent<ParticleSystem>();
        b->glowParticle->Play();
        return b;
    }
};

TEST_F(BreakableTest, BigEnoughPlayerBreaksItOnlyAfterTheGameStarted) {
    struct Case {
        const char* name;
        bool started;
        float size;
        bool breaks;
    };
    const Case cases[] = {
        {"before the start", false, 0.9f, false},
        {"equal size", true, 0.6f, false},
        {"bigger", true, 0.61f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MakePlayer(c.size);
        Obstacle_Breakable* vase = MakeVase();
        vase->BreakByPlayer = true;
        vase->MinPlayerSlider = 0.6f;
        vase->Vibrate = true;
        vase->Vibration = 55;
        int broke = 0;
        vase->OnBreak.AddListener([&broke] { ++broke; });
        // The vase gets a frame to start before the message is queued, and the Step after the
        // queueing delivers it. Only then may a hit break the vase.
        Step();
        if (c.started) Msg::Queue<Game_GameStarted>(1);
        Step();
        Fly({0, 0, 4}, 25);
        EXPECT_EQ(broke, c.breaks ? 1 : 0);
        EXPECT_EQ(vase->BreakableParent->activeSelf(), c.breaks);
        EXPECT_EQ(vase->OriginalObject->activeSelf(), !c.breaks);
        EXPECT_EQ(vase->myCollider->isTrigger(), c.breaks);
        EXPECT_EQ(vase->glowParticle->isPlaying(), !c.breaks);
        EXPECT_EQ(vibrations, c.breaks ? std::vector<int64_t>{55} : std::vector<int64_t>{});
    }
}

TEST_F(BreakableTest, HardHitsBreakItWhenBreakByForceIsOn) {
    struct Case {
        float speed;
        bool breaks;
    };
    // One speed on each side of BreakForceMagnitude 4. In the slow case forty steps still cover
    // 1.6 units, past the vase's near face at z 1.5, so the vase stays whole because the hit is
    // weak and not because it was missed.
    const Case cases[] = {{2.0f, false}, {6.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        TearDown();
        SetUp();
        Obstacle_Breakable* vase = MakeVase();
        vase->BreakByForce = true;
        vase->BreakForceMagnitude = 4.0f;
        Step();
        Msg::Queue<Game_GameStarted>(1);
        Step();
        GameObject* ball = DynamicBox("Ball", {0, 0, 0});
        Steps(1);
        ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, c.speed});
        Steps(40);
        EXPECT_EQ(vase->BreakableParent->activeSelf(), c.breaks);
        EXPECT_EQ(vase->isDone(), c.breaks);
    }
}

}  // namespace
}  // namespace heft::test

// The player root and its movement host: state switching, the run's start and end, the
// ground probe and shadow, hits and death, fall-out bounds and the finish, the key, the
// spawner, the leftover body of a revive and the set-piece utility registry.
#include <memory>

#include "engine/data/DataError.h"
#include "engine/data/Instantiate.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/player/PlayerRagdol.h"
#include "game/player/Player_Key.h"
#include "game/player/Player_Spawner.h"
#include "game/player/Raycaster.h"
#include "game/setpieces/PlayerUtility.h"
#include "tests/game/player/PlayerFixture.h"

namespace heft::test {
namespace {

// Writes its start and end into a shared journal under a label, so the order of calls across two
// states can be compared as one list. The journal is borrowed and must outlive the state.
class RecordingState final : public PlayerMovement_Base {
public:
    RecordingState(std::string label, Journal* j) : label_(std::move(label)), journal_(j) {}
    void StateStarted() override { journal_->Add(label_ + ".Started"); }
    void StateEnded() override { journal_->Add(label_ + ".Ended"); }

private:
    std::string label_;
    Journal* journal_;
};

using PlayerHost = PlayerWorld;

// The first switch adds a.Started, the second a.Ended and b.Started, and the third, to the state
// already running, b.Ended and b.Started. The end of the host's own earlier state leaves no entry,
// since that one does not record.
TEST_F(PlayerHost, SwitchingEndsTheRunningStateFirstAndRestartsTheSameOne) {
    MakePlayer();
    Steps(1);
    RecordingState a("a", &journal), b("b", &journal);
    movement->SetState(&a);
    movement->SetState(&b);
    movement->SetState(&b);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"a.Started", "a.Ended", "b.Started", "b.Ended", "b.Started"}));
    EXPECT_EQ(state(), &b);
}

TEST_F(PlayerHost, RunStartsOnGameStartedAndStopsOnGameEnded) {
    Ground();
    auto* stick = Make("Joystick")->AddComponent<TouchJoystick>();
    MakePlayer();
    // The override stands in for a finger on the stick and stays set for the whole test, so from
    // here on only the current state decides whether the character walks.
    movement->SetDirectionOverride({0, 1});
    Steps(1);
    EXPECT_EQ(movement->joyStick.Get(), stick);
    EXPECT_EQ(state(), &movement->noneMovement);
    EXPECT_EQ(movement->MovementTransform->parent(), nullptr) << "the controller moves in world space";
    EXPECT_EQ(movement->noneMovement.Name, "PlayerMovement_None");
    const Vector3 standing = feet();
    Steps(10);
    EXPECT_NEAR(feet().z, standing.z, 1e-4f) << "no walking before the start";

    StartGame();
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    // The position was taken before the start frame, so at most 11 frames of 0.02 s count: 0.3 m
    // in 0.22 s is about 1.4 m/s.
    Steps(10);
    EXPECT_GT(feet().z, standing.z + 0.3f);

    EndGame();
    EXPECT_EQ(state(), &movement->noneMovement);
    EXPECT_FALSE(stick->gameObject()->activeSelf()) << "the joystick disappears";
    const Vector3 stopped = feet();
    // The forward override is still set during these 0.4 s, so standing still proves that the none
    // state ignores it.
    Steps(20);
    EXPECT_NEAR(Vector3::Distance(stopped, feet()), 0.0f, 1e-4f) << "the stick no longer drives the character";
}

TEST_F(PlayerHost, RevivedPlayerRunsFromItsFirstFrameWithoutAStartMessage) {
    Ground();
    MakePlayer();
    movement->SetDirectionOverride({0, 1});
    // Called before the first frame, so the host already knows of the revive when it starts and
    // goes to the running state without waiting for Game_GameStarted.
    player->Revive();
    const Vector3 start = root->transform()->position();
    Steps(1);
    EXPECT_EQ(state(), &movement->normalImprovedMovement);
    // One frame lasts 0.02 s, so more than 0.01 m means the character moves at over 0.5 m/s from
    // the very first frame.
    EXPECT_GT(feet().z, start.z + 0.01f);
}

TEST_F(PlayerHost, TeleportMovesControllerAndRootTurnOffHidesControllerAndGravity) {
    Ground();
    MakePlayer();
    // The first frame detaches the mover, so afterwards Teleport has to place mover and root one
    // by one; moving the root alone would leave the controller behind.
    Steps(1);
    movement->Teleport({4, 1, -3});
    EXPECT_NEAR(Vector3::Distance(feet(), {4, 1, -3}), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(root->transform()->position(), {4, 1, -3}), 0.0f, 1e-5f);
    // The controller and the gravity capsule are no longer children of the root, so each has to be
    // switched off by itself.
    movement->TurnOff();
    EXPECT_FALSE(controller->gameObject()->activeSelf());
    EXPECT_FALSE(gravityCapsule->gameObject()->activeSelf());
    EXPECT_EQ(gravity->transform()->parent(), nullptr) << "the gravity capsule left the hierarchy at its start";
}

// The states' designer values live in the host's data and survive a copy of the player.
TEST_F(PlayerHost, StateValuesLoadWithTheHostAndABadValueIsReportedByItsPath) {
    // One value is bad on purpose: Gravity is a string where a number belongs. The rest is valid,
    // so exactly one error is expected, and the values around it must still load.
    const char* text = R"([{"id": "p", "name": "Loaded", "components": [{"type": "PlayerMovement",
        "groundRaycaster": {"layerMask": 5, "distance": 3},
        "normalImprovedMovement": {"MidWalkSpeed": 4, "Gravity": "heavy", "ExtraSizeGravity": 20},
        "playerMovement_push": {"timeBeingPushed": 0.5, "pushAmount": 6},
        "playerMovement_Ball": {"minSpeed": 3},
        "playerMovement_Cart": {"sensitivity": 2.5}}]}])";
    DataErrors errors;
    errors.quiet = true;
    std::vector<GameObject*> roots;
    // The result is false because of that one error, yet the object is built and handed back
    // through roots.
    EXPECT_FALSE(LoadObjectsFromText(text, "prefabs/test_player.json", nullptr, errors, &roots));
    ASSERT_EQ(roots.size(), 1u) << "the object is still built";
    ASSERT_EQ(errors.list().size(), 1u);
    EXPECT_EQ(errors.list()[0].file, "prefabs/test_player.json");
    EXPECT_NE(errors.list()[0].path.find("normalImprovedMovement.Gravity"), std::string::npos) << errors.list()[0].path;

    // Runs the same checks on the loaded object and on a copy of it, so a state value that is
    // loaded but not copied fails in the second round.
    for (GameObject* g : {roots[0], Instantiate(roots[0])}) {
        auto* m = g->GetComponent<PlayerMovement>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->groundRaycaster.layerMask, 5);
        EXPECT_FLOAT_EQ(m->groundRaycaster.distance, 3.0f);
        EXPECT_FLOAT_EQ(m->normalImprovedMovement.MidWalkSpeed, 4.0f);
        EXPECT_FLOAT_EQ(m->normalImprovedMovement.Gravity, 30.0f) << "a bad value keeps the default";
        EXPECT_FLOAT_EQ(m->normalImprovedMovement.ExtraSizeGravity, 20.0f);
        EXPECT_FLOAT_EQ(m->playerMovement_push.timeBeingPushed, 0.5f);
        EXPECT_FLOAT_EQ(m->playerMovement_push.pushAmount, 6.0f);
        EXPECT_FLOAT_EQ(m->playerMovement_Ball.minSpeed, 3.0f);
        // maxSpeed is not in the text, so it keeps its default although minSpeed beside it was
        // loaded.
        EXPECT_FLOAT_EQ(m->playerMovement_Ball.maxSpeed, 15.0f);
        EXPECT_FLOAT_EQ(m->playerMovement_Cart.sensitivity, 2.5f);
    }
    Steps(1);  // a host without its parts starts and runs without harm
    EXPECT_TRUE(LogContains("no Player"));
}

// ---- ground probe and shadow -------------------------------------------------------------

struct ShadowCase {
    float height;  // of the feet above the ground
    bool shown;
};

class GroundShadow : public PlayerWorld, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(GroundShadow, ShowsOnlyAboveTheGroundDistanceJustAboveTheGround) {
    Ground();
    MakePlayer({1, GetParam().height, 2});
    movement->GroundDistance = 0.2f;
    // Starts from the opposite of the expected state, so the test passes only if the host really
    // switches the shadow, in either direction.
    shadow->gameObject()->SetActive(!GetParam().shown);
    Steps(2);
    // The floor's top is at y = 0, so the measured distance equals the height at which the player
    // was placed.
    EXPECT_NEAR(movement->CurrentGroundDistance, GetParam().height, 1e-3f);
    EXPECT_EQ(shadow->gameObject()->activeSelf(), GetParam().shown);
    // The shadow lies 0.1 m above the floor, straight below the player, and is placed there even
    // while it is hidden.
    EXPECT_NEAR(Vector3::Distance(shadow->position(), {1, 0.1f, 2}), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(PlayerHost, GroundShadow,
                         ::testing::Values(ShadowCase{0.05f, false}, ShadowCase{0.2f, false}, ShadowCase{0.25f, true}, ShadowCase{3.0f, true}));

TEST_F(PlayerHost, GroundProbeMissLeavesTheShadowAsItWas) {
    Ground();
    MakePlayer({0, 2, 0});
    Steps(2);
    ASSERT_TRUE(shadow->gameObject()->activeSelf());
    // Far beyond the floor: nothing below.
    movement->Teleport({500, 2, 0});
    // The gravity capsule is detached, so it is moved by hand to keep the player's parts together.
    // The floor ends at x = 100, so at 500 a ray straight down meets nothing.
    gravity->transform()->SetPosition({500, 2, 0});
    Steps(2);
    EXPECT_TRUE(shadow->gameObject()->activeSelf());
    // Both values are those of the last hit: the shadow stays at the old spot, and the distance
    // keeps the 2 m measured there. A miss resets neither.
    EXPECT_NEAR(Vector3::Distance(shadow->position(), {0, 0.1f, 0}), 0.0f, 1e-3f);
    EXPECT_NEAR(movement->CurrentGroundDistance, 2.0f, 1e-3f);
}

// ---- hits, death, bounds, finish ---------------------------------------------------------

class PlayerDeath : public PlayerWorld {
protected:
    // Wires ragdoll and bounds before the first frame and starts the run last, so a test begins
    // with a living, running player. Each test calls this before anything else.
    void SetUpRagdoll() {
        Ground();
        MakePlayer();
        ragdoll = Make("Ragdoll", root->transform());
        ragdoll->SetLayer(9);
        ragdoll->transform()->SetLocalPosition({0, 1, 0});
        ragdoll->AddComponent<SphereCollider>()->SetRadius(0.3f);
        ragdollBody = ragdoll->AddComponent<Rigidbody>();
        // Without gravity the ragdoll's velocity comes from the push alone, so a test can check
        // its slope directly.
        ragdollBody->SetUseGravity(false);
        // Hidden while the player lives; a hit has to switch it on.
        ragdoll->SetActive(false);
        auto* r = root->AddComponent<PlayerRagdol>();
        r->rigidbodies.push_back(ragdollBody);
        player->ragdol = r;
        player->SetRagdolTransform(ragdoll->transform());
        // Covers x from 9 to 11, y from 0 to 2 and z from -1 to 1, so the player at the origin
        // starts outside it.
        bounds = Box("Bounds", {10, 1, 0}, {2, 2, 2});
        bounds->SetTag("Bounds");
        bounds->GetComponent<BoxCollider>()->SetIsTrigger(true);
        Steps(1);
        StartGame();
    }
    // Moves the root into the box and back out, with two frames at each place for physics to
    // notice. Leaving matters: while the player stays inside, a second call would not be a new
    // entry.
    void EnterBoundsAndLeave() {
        root->transform()->SetPosition({10, 0.5f, 0});
        Steps(2);
        root->transform()->SetPosition({0, 0, 0});
        Steps(2);
    }
    GameObject* ragdoll = nullptr;
    Rigidbody* ragdollBody = nullptr;
    GameObject* bounds = nullptr;
};

// One row for each kind of hit. The name becomes the end of the test's name, and the reason is the
// text expected after "Death:" in the log.
struct HitCase {
    const char* name;
    bool shot;
    const char* reason;
};

class HitKinds : public PlayerDeath, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitKinds, RagdollFliesAwayFromTheHitOnceAndOneDeathIsSent) {
    SetUpRagdoll();
    const HitCase& c = GetParam();
    auto hit = [&](Vector3 from) { c.shot ? player->GotShot(from) : player->GotStabbed(from); };
    // The hit comes from 4 m up and 3 m behind, so away from it means forward and down. The knife
    // keeps both parts, while the bullet drops the vertical one.
    hit({0, 4, -3});  // from behind and above
    EXPECT_TRUE(player->isDead());
    // No frame has been stepped since the hit, so the state change, the ragdoll's release and its
    // velocity must all happen inside the call.
    EXPECT_EQ(state(), &movement->noneMovement);
    EXPECT_TRUE(ragdoll->activeSelf());
    // The ragdoll leaves the root and from then on moves on its own.
    EXPECT_EQ(ragdoll->transform()->parent(), nullptr);
    const Vector3 v = ragdollBody->velocity();
    EXPECT_GT(v.z, 1.0f) << "flies away from the hit";
    if (c.shot) {
        EXPECT_NEAR(v.y, 0.0f, 1e-4f) << "a bullet push is level";
    } else {
        EXPECT_LT(v.y, -1.0f) << "a knife push keeps its slope";
    }

    hit({5, 0, 0});  // a second hit from the side does nothing
    EXPECT_NEAR(Vector3::Distance(ragdollBody->velocity(), v), 0.0f, 1e-4f);
    // Dying again is ignored too. The step gives a queued message time to arrive, so a second
    // death would show up in the log.
    player->Die("again");
    Steps(1);
    EXPECT_EQ(log->entries, (std::vector<std::string>{std::string("Death:") + c.reason}));
}

// The last argument names the tests after the rows, bullet and knife. GoogleTest needs these names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PlayerDeath, HitKinds,
                         ::testing::Values(HitCase{"bullet", true, "Bullet"}, HitCase{"knife", false, "Stabbed"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two falls, a shot and another fall give four entries in that order. Entering the bounds does not
// mark the player dead, and being dead does not hold back the message, so a fall is reported after
// the shot as well.
TEST_F(PlayerDeath, EveryBoundsEntrySendsFallenAlsoAfterADeathByAHit) {
    SetUpRagdoll();
    EnterBoundsAndLeave();
    EXPECT_EQ(state(), &movement->normalImprovedMovement) << "a fall leaves the character moving";
    EXPECT_FALSE(player->isDead());
    EnterBoundsAndLeave();
    player->GotShot({0, 1, -1});
    EnterBoundsAndLeave();
    EXPECT_EQ(log->entries, (std::vector<std::string>{"Death:fallen", "Death:fallen", "Death:Bullet", "Death:fallen"}));
}

TEST_F(PlayerDeath, FinishLineEndsTheLevelAndOtherTriggersDoNothing) {
    SetUpRagdoll();
    GameObject* other = Box("Other", {-10, 1, 0}, {2, 2, 2});
    other->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* finish = Box("Finish", {0, 1, 10}, {2, 2, 2});
    finish->SetTag("FinishLine");
    finish->GetComponent<BoxCollider>()->SetIsTrigger(true);
    // Other is a trigger without a tag, so entering it must leave no entry; the FinishLine tag on
    // the second box is what produces "Finish". Both boxes lie clear of the bounds box.
    root->transform()->SetPosition({-10, 0.5f, 0});
    Steps(2);
    // The player stays inside for two frames, yet only one entry is expected: the message belongs
    // to the entry, not to each frame within.
    root->transform()->SetPosition({0, 0.5f, 10});
    Steps(2);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"Finish"}));
}

TEST_F(PlayerDeath, BodyLeftByAReviveIsTheRagdollInTheReviveMaterials) {
    SetUpRagdoll();
    auto* mesh = ragdoll->AddComponent<SkinnedMeshRenderer>();
    auto mat = std::make_unique<Material>();
    // ReviveMats holds a plain pointer, so the test's unique_ptr stays the owner of the material.
    player->ReviveMats = {mat.get()};
    player->DestroyObj();
    EXPECT_FALSE(root->activeSelf());
    // activeInHierarchy is false below an inactive parent, so this also proves that the ragdoll
    // was taken out of the root before the root was switched off.
    EXPECT_TRUE(ragdoll->activeInHierarchy()) << "the body left behind must stay visible";
    EXPECT_FALSE(controller->gameObject()->activeSelf());
    ASSERT_EQ(mesh->sharedMaterials().size(), 1u);
    EXPECT_EQ(mesh->sharedMaterials()[0], mat.get());
    // Nothing is checked afterwards: the frames only have to run through with the player switched
    // off and its body left behind.
    Steps(2);
}

// ---- key, spawner, ray probe, utilities --------------------------------------------------

TEST_F(PlayerHost, KeyIsCarriedFromPickUpToDoor) {
    MakePlayer();
    auto* key = root->AddComponent<Player_Key>();
    GameObject* carried = Make("CarriedKey", root->transform());
    carried->SetActive(false);
    key->PlayerKey = carried;
    GameObject* pickup = Make("KeyPickup");
    EXPECT_FALSE(key->HasKey());
    // Collect hides the pick-up and shows the carried key, and Use hides the carried key again;
    // HasKey changes along with it each time.
    key->Collect(pickup);
    EXPECT_TRUE(key->HasKey());
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_TRUE(carried->activeSelf());
    key->Use();
    EXPECT_FALSE(key->HasKey());
    EXPECT_FALSE(carried->activeSelf());
    key->Collect(nullptr);  // a key without an object still counts
    EXPECT_TRUE(key->HasKey());
}

class SpawnerTest : public PlayerWorld {
protected:
    // A player template held inactive in the scene, as levels keep them.
    GameObject* Template() {
        GameObject* t = Make("PlayerTemplate");
        // Switched off before Player is added, so the template never counts as a live player.
        t->SetActive(false);
        t->AddComponent<Player>();
        return t;
    }
    // Looks only at the scene's root objects and skips inactive ones, which leaves the template
    // out.
    std::vector<GameObject*> LivePlayers() const {
        std::vector<GameObject*> out;
        for (GameObject* g : SceneManager::GetActiveScene()->GetRootGameObjects())
            if (g->activeInHierarchy() && g->GetComponent<Player>()) out.push_back(g);
        return out;
    }
    // The object stays inactive while Players and Index are filled in, so the spawner first runs
    // with both set. It does its work within SetActive(true), which is why tests look for the
    // result without stepping a frame.
    void Spawn(GameObject* t, int index) {
        GameObject* s = Make("Spawner");
        s->SetActive(false);
        auto* spawner = s->AddComponent<Player_Spawner>();
        spawner->Players = {t};
        spawner->Index = index;
        s->SetActive(true);
    }
};

// The template is inactive, yet the player made from it must be live and must have become
// Player::instance. The second spawner finds that player and adds none.
TEST_F(SpawnerTest, MakesALivePlayerOnlyWhenTheSceneHasNone) {
    GameObject* t = Template();
    Spawn(t, 0);
    const std::vector<GameObject*> made = LivePlayers();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->name(), "PlayerTemplate(Clone)");
    EXPECT_EQ(Player::instance.Get(), made[0]->GetComponent<Player>());
    Spawn(t, 0);
    EXPECT_EQ(LivePlayers().size(), 1u) << "a player exists: nothing is made";
}

TEST_F(SpawnerTest, LivePlayerNotYetAwakeAlsoCounts) {
    GameObject* t = Template();
    {
        // The spawner wakes before LevelPlayer does, so it cannot count on anything a player sets
        // up in its own Awake; it has to notice a player that is present but not awake yet.
        Engine::ConstructionScope scene;  // a scene load: every Awake runs once all is built
        Spawn(t, 0);                      // the spawner comes first in the file
        Make("LevelPlayer")->AddComponent<Player>();
    }
    EXPECT_EQ(LivePlayers().size(), 1u);
    EXPECT_EQ(LivePlayers()[0]->name(), "LevelPlayer");
}

TEST_F(SpawnerTest, BadIndexIsReportedAndNothingIsMade) {
    GameObject* t = Template();
    // The list holds one template, so 0 is the only valid index: 3 lies past the end and -1 before
    // the start. Each is logged with its value.
    Spawn(t, 3);
    Spawn(t, -1);
    EXPECT_TRUE(LogContains("Index 3"));
    EXPECT_TRUE(LogContains("Index -1"));
    EXPECT_TRUE(LivePlayers().empty());
}

// A probe's length and layer mask, with the expected result. The mask has one bit per layer, so 1
// << 3 stands for layer 3 alone.
struct RayCase {
    float distance;
    int mask;
    bool hits;
};

class RaycasterProbe : public PlayerWorld, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycasterProbe, HitsWithinItsLengthOnItsLayersAndCallsBackOnlyOnAHit) {
    // The box is 1 m deep around z = 5, so its near face is at 4.5, the distance a ray from the
    // origin along +z must report.
    GameObject* target = Box("Target", {0, 0, 5}, {2, 2, 1});
    target->SetLayer(3);
    Steps(1);
    Raycaster probe;
    probe.distance = GetParam().distance;
    probe.layerMask = GetParam().mask;
    // Counting the calls shows that the callback runs once on a hit and not at all on a miss, in
    // step with the returned value.
    int calls = 0;
    const bool hit = probe.Raycast(Vector3{0, 0, 0}, Vector3::forward(), [&](const RaycastHit& h) {
        ++calls;
        EXPECT_NEAR(h.distance, 4.5f, 1e-3f);
    });
    EXPECT_EQ(hit, GetParam().hits);
    EXPECT_EQ(calls, GetParam().hits ? 1 : 0);
}

// A length of 10 reaches the face at 4.5 and a length of 4 stops 0.5 m short. In the last row the
// length would do, but the mask lets in layer 0 only and the target is on layer 3.
INSTANTIATE_TEST_SUITE_P(PlayerHost, RaycasterProbe,
                         ::testing::Values(RayCase{10.0f, 1 << 3, true}, RayCase{4.0f, 1 << 3, false}, RayCase{10.0f, 1 << 0, false}));

// Calls Done while it is still being activated, so the hand-back has already happened when
// Activate returns.
class ProbeUtility final : public PlayerUtility {
public:
    int activations = 0;
    void OnActivate(Utility_Data&) override {
        ++activations;
        Done();
    }
};

TEST_F(PlayerHost, UtilitiesRegisterUnderTheirClassNameAndHandBackThroughOnDone) {
    MakePlayer();
    auto* u = root->AddComponent<ProbeUtility>();
    auto* twin = root->AddComponent<ProbeUtility>();
    EXPECT_TRUE(player->Utilities.empty()) << "created empty, filled in the first frame";
    Steps(1);
    // Find returns a pointer to the stored reference and null for an unknown name, so it is
    // checked before use.
    const Ref<PlayerUtility>* found = player->Utilities.Find("ProbeUtility");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Get(), u) << "the first stays, the second is reported";
    EXPECT_TRUE(LogContains("second ProbeUtility"));

    Utility_Data data;
    int done = 0;
    u->Activate(data, [&] { ++done; });
    u->Activate(data);  // no hand-back callback: Done does nothing
    // Both activations ran, but done stays at 1: the callback of the first call is not kept for
    // the second, which gave none.
    EXPECT_EQ(u->activations, 2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(twin->activations, 0);
}

}  // namespace
}  // namespace heft::test

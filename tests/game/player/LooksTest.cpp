/*
 * Checks how the character looks and moves outside its controls: animation pace by body size,
 * state behaviours and clip events, the ragdoll's push and pose copy, palette colours, the stored
 * name and the player model's content. LooksWorld parses a small controller from text, and derived
 * fixtures add a two-body ragdoll, materials or the content root. Tests build their objects, step
 * so that the components start, then act and read back parameters, velocities or colours. The
 * fixture owns the controller and the materials while components hold plain pointers to them, so
 * loops destroy old objects before building new ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UITypes.h"
#include "game/core/Configs.h"
#include "game/player/AnimatorEventsListener.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerColorManager.h"
#include "game/player/PlayerName.h"
#include "game/player/PlayerRagdol.h"
#include "game/player/Player_BodyPart.h"
#include "game/player/Player_SetAsRagdolTransform.h"
#include "tests/game/player/PlayerFixture.h"

namespace heft::test {
namespace {

// Names every animator event it hears, in order.
class AnimEventLog final : public Behaviour {
public:
    // Kept as a list and not a count, so a test can check names, order and repeats at once.
    std::vector<std::string> events;
    void OnEvent(const std::string& name) { events.push_back(name); }
};

// Two looping one-second states without transitions, so the state changes just when a test calls
// Play. The event mark at 0.4 falls between the second and third step of 0.15, and Slider and
// AnimationSpeed default to the values for a size of 0.5.
constexpr const char* kController = R"({
  "type": "AnimatorController",
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Slider", "type": "float", "default": 0.5},
                 {"name": "AnimationSpeed", "type": "float", "default": 1},
                 {"name": "Attacking", "type": "bool"}],
  "layers": [{"name": "Base", "defaultState": "Loop", "states": [
    {"name": "Loop", "motion": {"type": "AnimationClip", "length": 1, "loop": true,
       "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]},
     "behaviours": [{"type": "AnimationEvent", "NormalizedTime": 0.4, "eventName": "Hit"}]},
    {"name": "Other", "motion": {"type": "AnimationClip", "length": 1, "loop": true, "curves": []},
     "behaviours": [{"type": "ResetBool", "boolName": "Attacking"}]}]}]})";

class LooksWorld : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        // Registration comes before the parse because the controller text names its clips and
        // behaviours by string.
        TypeRegistry& r = TypeRegistry::Instance();
        RegisterAnimTypes(r);
        RegisterRenderTypes(r);
        RegisterUITypes(r);
        controller = ParseAnimatorController(nlohmann::json::parse(kController), "test controller");
        // A fatal failure in SetUp makes gtest skip the test body, so tests can use the controller
        // without checking it.
        ASSERT_TRUE(controller);
    }

    // An animated object with the events listener and a recorder subscribed to it.
    Animator* MakeAnimated(Transform* parent = nullptr) {
        GameObject* g = Make("Model", parent);
        Animator* a = g->AddComponent<Animator>();
        // Borrowed from the fixture: animators made in the same test share this one controller,
        // while each keeps its own parameter values.
        a->SetController(controller.get());
        listener = g->AddComponent<AnimatorEventsListener>();
        events = g->AddComponent<AnimEventLog>();
        listener->SubscribeEvent(events, &AnimEventLog::OnEvent);
        return a;
    }

    std::unique_ptr<AnimatorController> controller;
    // These two point at the result of the latest MakeAnimated call; a second call replaces them.
    AnimatorEventsListener* listener = nullptr;
    AnimEventLog* events = nullptr;
};

// --- animator driver -------------------------------------------------------------------

TEST_F(LooksWorld, AnimationSpeedSettlesByBodySizeThroughTheDampedParameter) {
    struct Case {
        float size, speed;
    };
    // The rows fit 1.5 - size: a thin body moves at 1.5 times the normal pace, a fat one at half
    // of it.
    for (const Case c : {Case{0.0f, 1.5f}, Case{1.0f, 0.5f}, Case{0.5f, 1.0f}}) {
        MakePlayer();
        Animator* a = MakeAnimated(root->transform());
        auto* driver = root->AddComponent<PlayerAnimator>();
        driver->animator = a;
        // The driver needs this step to start before the slider changes.
        Step();
        slider->ForceSlider(c.size);
        // Slider is passed on at once, without a step or damping. AnimationSpeed is the one that
        // takes time.
        EXPECT_FLOAT_EQ(a->GetFloat("Slider"), c.size);
        Step();
        // Size 0.5 aims at 1, which is also the parameter's default, so there is no movement to
        // look at. For size 0 the target is 1.5, and the first frame must move the value by more
        // than 0 but less than 0.25.
        if (c.speed != 1.0f) {  // damped: one frame moves part of the way only
            const float first = a->GetFloat("AnimationSpeed");
            EXPECT_GT(std::fabs(first - 1.0f), 0.0f) << c.size;
            EXPECT_LT(std::fabs(first - 1.0f), std::fabs(c.speed - 1.0f) * 0.5f) << c.size;
        }
        StepSeconds(1.5f);
        EXPECT_NEAR(a->GetFloat("AnimationSpeed"), c.speed, 1e-3f) << "size " << c.size;
        // The model is a child of the root and goes with it, so the next size starts with a new
        // animator at its defaults.
        Object::Destroy(root);
        Step();
    }
}

TEST_F(LooksWorld, EndOfRunStopsTheRunningBlend) {
    MakePlayer();
    Animator* a = MakeAnimated(root->transform());
    auto* driver = root->AddComponent<PlayerAnimator>();
    driver->animator = a;
    Step();
    driver->SetSpeed(0.8f);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.8f);
    // Speed was just seen at 0.8, so the zero below can come from nothing but the end of the run.
    // No step is needed in between.
    EndGame();
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.0f);
}

TEST_F(LooksWorld, DriverWithoutAnimatorIgnoresEveryCall) {
    MakePlayer();
    auto* driver = root->AddComponent<PlayerAnimator>();
    Step();
    driver->SetSpeed(1);
    driver->SetTrigger("Nope");
    driver->CrossFadeToAnimtion("Idle");
    driver->GoToIdle(0.2f);
    driver->Disable();
    slider->ForceSlider(1.0f);
    Step();
    // The size is still tracked without an animator, even after Disable: a size of 1 gives a
    // target of 0.5, where the starting size would give 1.
    EXPECT_FLOAT_EQ(driver->targetAnimationSpeed(), 0.5f);
}

// --- state behaviours ------------------------------------------------------------------

TEST_F(LooksWorld, AnimationEventFiresOnceAfterItsMarkPerEntryIntoALoopingState) {
    Animator* a = MakeAnimated();
    // Evaluates the animator directly, without engine steps, so the clip time is known exactly:
    // each call adds 0.15 of the one-second loop.
    auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i) a->Evaluate(0.15f);
    };
    run(2);  // 0.30 of the first loop
    EXPECT_TRUE(events->events.empty());
    run(1);  // 0.45: past the mark
    EXPECT_EQ(events->events, std::vector<std::string>{"Hit"});
    // Thirteen steps add up to 1.95 loops, so the mark has been passed again at 1.4. The count
    // must stay at one, since the event is tied to entering the state and not to each loop.
    run(10);  // through the second loop's 0.4 and into the third
    EXPECT_EQ(events->events.size(), 1u);

    // Leaving and coming back is what arms the event again. The new entry starts from zero, so its
    // first step reaches 0.15 and stays silent, and two more reach 0.45 and fire.
    a->Play("Other");
    run(1);
    a->Play("Loop");
    run(1);  // 0.15 of the new entry
    EXPECT_EQ(events->events.size(), 1u);
    run(2);
    EXPECT_EQ(events->events, (std::vector<std::string>{"Hit", "Hit"}));
}

TEST_F(LooksWorld, ResetBoolClearsItsFlagOnEnteringItsState) {
    Animator* a = MakeAnimated();
    a->SetBool("Attacking", true);
    // Shows first that evaluating alone leaves the flag set, so the clearing below is the work of
    // the state just entered.
    a->Evaluate(0.1f);
    EXPECT_TRUE(a->GetBool("Attacking"));  // "Loop" has no reset
    a->Play("Other");
    a->Evaluate(0.1f);
    EXPECT_FALSE(a->GetBool("Attacking"));
}

TEST_F(LooksWorld, ClipEventsReachSubscribersByName) {
    MakeAnimated();
    listener->FireAnimEvent("Check_Started");
    // The subscription is identified by the receiver together with the method, so both are given
    // again to remove it.
    listener->UnsubscribeEvent(events, &AnimEventLog::OnEvent);
    listener->FireAnimEvent("Check_Finished");
    EXPECT_EQ(events->events, std::vector<std::string>{"Check_Started"});
}

// --- ragdoll -----------------------------------------------------------------------------

class RagdollWorld : public LooksWorld {
protected:
    // A hidden two-body ragdoll (root inactive, so its bodies have never been simulated).
    void MakeRagdoll(bool startHidden) {
        // The PlayerRagdol sits on an object of its own, outside ragRoot, so hiding the ragdoll
        // doesn't switch off the component that pushes it. The root is hidden before the bones are
        // added.
        ragRoot = Make("Ragdoll");
        ragRoot->SetLayer(9);
        if (startHidden) ragRoot->SetActive(false);
        ragdol = Make("Ragdol")->AddComponent<PlayerRagdol>();
        // Different masses tell an impulse from a plain velocity change: the same push must give
        // the heavier body half the speed.
        const float masses[] = {1.0f, 2.0f};
        for (int i = 0; i < 2; ++i) {
            GameObject* g = Make("Bone" + std::to_string(i), ragRoot->transform());
            g->SetLayer(9);
            // The bones are 0.6 apart and their boxes 0.3 wide, which leaves 0.3 between them.
            // They don't touch, and with gravity off too, the push alone decides their motion.
            g->transform()->SetLocalPosition({static_cast<float>(i) * 0.6f, 1.0f, 0});
            g->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
            auto* rb = g->AddComponent<Rigidbody>();
            rb->SetMass(masses[i]);
            rb->SetUseGravity(false);
            bodies.push_back(rb);
            ragdol->rigidbodies.push_back(rb);
        }
    }
    GameObject* ragRoot = nullptr;
    PlayerRagdol* ragdol = nullptr;
    // MakeRagdoll appends to this list, so a test that builds several ragdolls must clear it after
    // destroying one.
    std::vector<Rigidbody*> bodies;
};

void ExpectNear(Vector3 a, Vector3 b, float eps, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST_F(RagdollWorld, PushClearsEarlierMotionAndThrowsAwayFromTheHit) {
    // The player stands at the origin facing +z; hits come from the front, a little high.
    struct Case {
        const char* name;
        Vector3 direction;
        bool clearY;
        Vector3 unit;
    };
    // Points from the hit to the body, (0, -0.5, -5). Flattened, it loses the -0.5 and becomes (0,
    // 0, -1); unflattened, its unit vector is about (0, -0.1, -0.995).
    const Vector3 fromFront = Vector3{0, 1, 0} - Vector3{0, 1.5f, 5};
    const Case cases[] = {
        {"bullet: level, backwards", fromFront, true, {0, 0, -1}},
        {"knife: keeps the dip", fromFront, false, fromFront.normalized()},
        {"straight down, flattened: no push", {0, -2, 0}, true, {0, 0, 0}},
        {"no direction at all", {0, 0, 0}, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        MakeRagdoll(false);
        Steps(2);
        // The rows without a push rely on this: a zero direction must still wipe the earlier
        // motion and leave the bodies at rest, with no NaN from normalising a zero vector.
        for (Rigidbody* rb : bodies) {  // motion the ragdoll had before the push
            rb->SetVelocity({3, 4, 5});
            rb->SetAngularVelocity({1, 2, 3});
        }
        ragdol->PushPlayer(c.direction, c.clearY, 5.0f);
        for (Rigidbody* rb : bodies) {
            // The force of 5 acts as an impulse, so the body of mass 1 leaves at 5 and the one of
            // mass 2 at 2.5. It is read before a step, while no contact or damping has changed it.
            ExpectNear(rb->velocity(), c.unit * (5.0f / rb->mass()), 1e-4f, c.name);
            ExpectNear(rb->angularVelocity(), {}, 1e-4f, c.name);
        }
        Object::Destroy(ragRoot);
        // The component lives outside ragRoot and needs its own Destroy.
        Object::Destroy(ragdol->gameObject());
        bodies.clear();
        Steps(1);
    }
}

TEST_F(RagdollWorld, RagdollShownThisFrameStillTakesThePush) {
    MakeRagdoll(true);
    Steps(3);
    ragRoot->SetActive(true);  // as the death does, right before the push
    ragdol->PushPlayer({0, 0, -1}, true, 5.0f);
    for (Rigidbody* rb : bodies) ExpectNear(rb->velocity(), {0, 0, -5.0f / rb->mass()}, 1e-4f, rb->gameObject()->name());
    // The velocities above could be stored without the bodies ever waking. Stepping on shows that
    // they really travel: the slower one needs 0.12 seconds for the 0.3 checked here.
    Steps(10);
    for (Rigidbody* rb : bodies) EXPECT_LT(rb->transform()->position().z, -0.3f) << rb->gameObject()->name();
}

TEST_F(RagdollWorld, ShadowPlayerCopiesLocalPoseAndBodyShape) {
    GameObject* live = Make("Live");
    // The live body stands 10 m away from the ragdoll, so a copy of world positions would not
    // match the local ones compared below.
    live->transform()->SetPosition({10, 0, 0});
    GameObject* rag = Make("Rag");
    auto* ragdolObj = Make("Ragdol")->AddComponent<PlayerRagdol>();
    std::vector<Transform*> from, to;
    // Builds two chains of the same shape, each bone the child of the one before it. Offsets and
    // angles differ from bone to bone, so a mixed-up pair shows.
    for (int i = 0; i < 3; ++i) {
        Transform* a = Make("L" + std::to_string(i), i ? from.back() : live->transform())->transform();
        Transform* b = Make("R" + std::to_string(i), i ? to.back() : rag->transform())->transform();
        a->SetLocalPosition({0.1f * i, 0.5f, 0.2f});
        a->SetLocalEulerAngles({10.0f * i, 20, -30});
        from.push_back(a);
        to.push_back(b);
        ragdolObj->bodyParts.emplace_back(a, b);
    }
    ragdolObj->bodyParts.emplace_back(from[0], nullptr);  // a broken pair is passed over

    auto mesh = std::make_unique<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->SetTriangles({0, 1, 2});
    mesh->AddBlendShapeFrame("Fat", 100, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    auto* bodyMesh = live->AddComponent<SkinnedMeshRenderer>();
    auto* ragMesh = rag->AddComponent<SkinnedMeshRenderer>();
    bodyMesh->SetSharedMesh(mesh.get());
    ragMesh->SetSharedMesh(mesh.get());
    // 70 differs from a new renderer's weight of 0, so finding it on the ragdoll proves that the
    // body shape was copied along with the bones.
    bodyMesh->SetBlendShapeWeight(0, 70);
    ragdolObj->originalMesh = bodyMesh;
    ragdolObj->shadowMesh = ragMesh;

    ragdolObj->ShadowPlayer();
    for (size_t i = 0; i < from.size(); ++i) {
        ExpectNear(to[i]->localPosition(), from[i]->localPosition(), 1e-6f, "bone " + std::to_string(i));
        // The dot product of two unit quaternions is 1 when they are equal, which compares the
        // rotations without going through Euler angles.
        EXPECT_GT(Quaternion::Dot(to[i]->localRotation(), from[i]->localRotation()), 0.99999f) << i;
    }
    EXPECT_FLOAT_EQ(ragMesh->GetBlendShapeWeight(0), 70.0f);
    // The mesh belongs to this function while both renderers point at it, so they are destroyed
    // and flushed before it goes out of scope.
    Object::Destroy(live);
    Object::Destroy(rag);
    Step();
}

TEST_F(RagdollWorld, BodyPartReconnectsItsJointWithProjectionAndLeavesAJointlessBoneAlone) {
    MakeRagdoll(false);
    auto* joint = bodies[1]->gameObject()->AddComponent<CharacterJoint>();
    joint->SetConnectedBody(bodies[0]);
    // The anchor is set by hand to a place that doesn't fit the bones. The part must turn
    // automatic anchors back on during its first step and keep the same connected body.
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedAnchor({1, 2, 3});
    auto* part = bodies[1]->gameObject()->AddComponent<Player_BodyPart>();
    part->joint = joint;
    // Starts in the same step as the other part and must get through it with a null joint.
    bodies[0]->gameObject()->AddComponent<Player_BodyPart>();  // no joint
    Steps(1);
    EXPECT_EQ(joint->connectedBody(), bodies[0]);
    EXPECT_TRUE(joint->autoConfigureConnectedAnchor());
    EXPECT_TRUE(joint->enableProjection());
}

TEST_F(RagdollWorld, RagdollRootRegistersWithThePlayerAndHides) {
    MakePlayer();
    GameObject* rag = Make("Ragdoll", root->transform());
    rag->AddComponent<Player_SetAsRagdolTransform>();
    // Registering and hiding both happen in the component's first step. The player must keep the
    // transform, because the hidden object is needed again at death.
    Step();
    EXPECT_EQ(player->ragdolTransform(), rag->transform());
    EXPECT_FALSE(rag->activeSelf());
}

// --- colours -----------------------------------------------------------------------------

class ColorWorld : public LooksWorld {
protected:
    PlayerColorManager* MakeManager(int index, int palettes) {
        // Fresh materials are white, which Painted takes as untouched. Replacing them frees the
        // old ones, so the manager that pointed at those must already be gone.
        for (auto& m : mats) m = std::make_unique<Material>();
        auto* c = Make("Colors")->AddComponent<PlayerColorManager>();
        c->playerPants = mats[0].get();
        c->playerBody = mats[1].get();
        c->playerSalupette = mats[2].get();
        for (int i = 0; i < palettes; ++i) {
            // Palette i uses 0.1 * (i + 1) in one channel per garment: red for the pants, green
            // for the body, blue for the salupette. Starting at 0.1 keeps palette 0 apart from
            // black.
            const float v = 0.1f * static_cast<float>(i + 1);
            c->palettes.push_back({Color{v, 0, 0, 1}, Color{0, v, 0, 1}, Color{0, 0, v, 1}});
        }
        c->Index = index;
        return c;
    }
    void MakeConfigs(bool debug, int colorIndex) {
        auto* cfg = Make("Configs")->AddComponent<Configs>();
        cfg->debugBuild = debug;
        cfg->playerColorIndex = colorIndex;
    }
    // The palette painted, read back from the three materials; -1 when they are untouched.
    int Painted() const {
        const Color p = mats[0]->GetColor("_Color");
        if (p == Color::white()) return -1;
        // Reverses the formula in MakeManager: a red of 0.3 gives 3, minus 1 is palette 2.
        // Rounding absorbs the float error, and the other two materials must carry the same value
        // in their own channels.
        const int i = static_cast<int>(std::lround(p.r / 0.1f)) - 1;
        EXPECT_EQ(mats[1]->GetColor("_Color"), (Color{0, p.r, 0, 1}));
        EXPECT_EQ(mats[2]->GetColor("_Color"), (Color{0, 0, p.r, 1}));
        return i;
    }
    std::unique_ptr<Material> mats[3];
};

// The manager's own index is clamped into the list, so -4 paints palette 0 and 9 paints palette 2.
// The debug index is taken as it is: 7 of 3 paints nothing and is reported in the log.
TEST_F(ColorWorld, PaletteIndexIsClampedAndTheDebugBuildPicksItsOwn) {
    struct Case {
        const char* name;
        bool debug;
        int configIndex, index, palettes, painted;
    };
    const Case cases[] = {
        {"in range", false, 0, 1, 3, 1},
        {"below: first", false, 0, -4, 3, 0},
        {"above: last", false, 0, 9, 3, 2},
        {"config ignored outside debug builds", false, 2, 0, 3, 0},
        {"debug build: the config's index", true, 2, 0, 3, 2},
        {"debug build, index past the list: nothing painted", true, 7, 0, 3, -1},
        {"no palettes", false, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        MakeConfigs(c.debug, c.configIndex);
        PlayerColorManager* m = MakeManager(c.index, c.palettes);
        // Remembers where this case's log lines begin, so a report from an earlier case isn't
        // counted again.
        const size_t logged = logLines().size();
        Step();
        EXPECT_EQ(Painted(), c.painted) << c.name;
        bool reported = false;
        for (size_t i = logged; i < logLines().size(); ++i)
            reported = reported || logLines()[i].find("Colors: PlayerColorManager: no palette") != std::string::npos;
        EXPECT_EQ(reported, c.painted < 0) << c.name;
        Object::Destroy(m->gameObject());
        // The configuration is reached through a static instance, so the old one has to be gone
        // before the next case makes its own.
        Object::Destroy(Configs::instance.Get()->gameObject());
        Step();
    }
}

// --- name --------------------------------------------------------------------------------

TEST_F(LooksWorld, PlayerNameIsStoredAsTypedAndShownNextTime) {
    EXPECT_EQ(PlayerName::Player_Name(), "Enter Name...");
    auto* name = Make("Name")->AddComponent<PlayerName>();
    // Quotes, a semicolon and dashes must come back unchanged. This component has no input field
    // assigned and stores the text all the same.
    name->OnValueChanged("Robert'); DROP TABLE prefs;--");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Robert'); DROP TABLE prefs;--");

    GameObject* fieldObj = Make("Field");
    auto* field = fieldObj->AddComponent<InputField>();
    // A second component stands in for the next visit to the screen: it has seen no typing and
    // must fill its field from the stored preference when it starts.
    auto* shown = Make("Name2")->AddComponent<PlayerName>();
    shown->inputField = field;
    Step();
    EXPECT_EQ(field->text(), "Robert'); DROP TABLE prefs;--");
}

// --- the character content -----------------------------------------------------------------

class CharacterContentWorld : public LooksWorld {
protected:
    void SetUp() override {
        LooksWorld::SetUp();
        AssetDatabase::SetContentRoot(SourceDir() + "/content");
    }
    // A failed load marks the test as failed, and an empty result gives null, so callers assert on
    // the pointer before they use it.
    GameObject* LoadModel(Transform* parent) {
        std::ifstream in(SourceDir() + "/content/prefabs/player/PlayerModel.json");
        std::stringstream text;
        text << in.rdbuf();
        DataErrors errors;
        std::vector<GameObject*> roots;
        EXPECT_TRUE(LoadObjectsFromText(text.str(), "prefabs/player/PlayerModel.json", parent, errors, &roots));
        EXPECT_EQ(roots.size(), 1u);
        return roots.empty() ? nullptr : roots[0];
    }
};

TEST_F(CharacterContentWorld, ControllerDefinesWhatTheGameSets) {
    MakePlayer();
    GameObject* model = LoadModel(root->transform());
    ASSERT_TRUE(model);
    Animator* a = model->GetComponent<Animator>();
    ASSERT_TRUE(a && a->controller());
    const AnimatorController& c = *a->controller();
    struct Param {
        const char* name;
        AnimatorParameterType type;
    };
    // The game sets these by name, so a parameter renamed or given another type in the content
    // would break the link without a compile error.
    for (const Param p : {Param{"Speed", AnimatorParameterType::Float}, Param{"Grounded", AnimatorParameterType::Bool},
                          Param{"Flying", AnimatorParameterType::Bool}, Param{"Slider", AnimatorParameterType::Float},
                          Param{"AnimationSpeed", AnimatorParameterType::Float},
                          Param{"AttackType", AnimatorParameterType::Int}, Param{"Attacking", AnimatorParameterType::Bool},
                          Param{"DirectionX", AnimatorParameterType::Float},
                          Param{"DirectionY", AnimatorParameterType::Float},
                          Param{"HamsterStart", AnimatorParameterType::Trigger},
                          Param{"HamsterDone", AnimatorParameterType::Trigger},
                          Param{"EnterCanon", AnimatorParameterType::Trigger},
                          Param{"CanonShot", AnimatorParameterType::Trigger},
                          Param{"PathStart", AnimatorParameterType::Trigger},
                          Param{"PathDone", AnimatorParameterType::Trigger}}) {
        const int i = c.FindParameter(p.name);
        // Fatal, because the index is used on the parameter list right after.
        ASSERT_GE(i, 0) << p.name;
        EXPECT_EQ(c.parameters[static_cast<size_t>(i)].type, p.type) << p.name;
    }
    EXPECT_GE(c.FindState(0, "Idle"), 0);
    // The loop above has shown that AnimationSpeed exists, so this can't pass by comparing two
    // failed lookups.
    for (const AnimatorState& s : c.layers[0].states)
        EXPECT_EQ(s.speedParameter, c.FindParameter("AnimationSpeed")) << s.name << " ignores the size's pace";
}

TEST_F(CharacterContentWorld, ShotCharacterLeavesItsRagdollFlyingBackwardsInTheLivePose) {
    Ground();
    // The ragdoll appears in the same place as the player's own collider. If the two layers
    // collided, the contact would push the bodies and spoil the velocities checked below.
    Physics::IgnoreLayerCollision(PlayerLayer, 9);  // player and ragdoll, as the game's layers have it
    MakePlayer();
    GameObject* model = LoadModel(root->transform());
    ASSERT_TRUE(model);
    // The model is loaded after the player was made, so its parts are assigned by hand, before the
    // steps that start the components.
    player->animator = model->GetComponent<PlayerAnimator>();
    player->ragdol = model->GetComponent<PlayerRagdol>();
    ASSERT_TRUE(player->animator && player->ragdol);
    Steps(2);

    PlayerRagdol* rag = player->ragdol.Get();
    Transform* ragRoot = player->ragdolTransform();
    ASSERT_TRUE(ragRoot);
    EXPECT_FALSE(ragRoot->gameObject()->activeSelf());  // hidden while alive
    // Fatal, since pair 6 is indexed further down.
    ASSERT_EQ(rag->bodyParts.size(), 19u);
    // Each pair must join bones of the same name, the shadow under the ragdoll root and the
    // original outside it. A swapped pair would copy the ragdoll's pose onto the live body.
    for (const BodyParts& p : rag->bodyParts) {
        ASSERT_TRUE(p.originalPart && p.shadow);
        EXPECT_EQ(p.originalPart->name(), p.shadow->name());
        EXPECT_TRUE(p.shadow->IsChildOf(ragRoot)) << p.shadow->name();
        EXPECT_FALSE(p.originalPart->IsChildOf(ragRoot)) << p.originalPart->name();
    }
    for (const Ref<Rigidbody>& rb : rag->rigidbodies) {
        ASSERT_TRUE(rb);
        EXPECT_TRUE(rb->transform()->IsChildOf(ragRoot)) << rb->gameObject()->name();
    }

    // Pose the live body and make it fat; the shot copies both.
    Transform* liveArm = rag->bodyParts[6].originalPart.Get();
    // Bends the arm away from its loaded pose, so the comparison after the shot shows a copy made
    // at that moment and not two equal rest poses.
    liveArm->SetLocalEulerAngles({-40, 0, 0});
    rag->originalMesh->SetBlendShapeWeight(0, 80);
    player->GotShot({0, 1.2f, 3});
    EXPECT_TRUE(ragRoot->gameObject()->activeInHierarchy());
    // The ragdoll has left the player's hierarchy, so it no longer moves or hides along with the
    // player.
    EXPECT_EQ(ragRoot->parent(), nullptr);
    EXPECT_FLOAT_EQ(rag->shadowMesh->GetBlendShapeWeight(0), 80.0f);
    EXPECT_GT(Quaternion::Dot(rag->bodyParts[6].shadow->localRotation(), liveArm->localRotation()), 0.9999f);
    for (const Ref<Rigidbody>& rb : rag->rigidbodies) {
        EXPECT_LT(rb->velocity().z, -0.5f) << rb->gameObject()->name();
        // The shot flattens its direction: it comes from in front at height 1.2, yet the bodies
        // start out level and backwards.
        EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-4f) << rb->gameObject()->name();
    }
    Steps(40);
    for (const Ref<Rigidbody>& rb : rag->rigidbodies) {
        const Vector3 p = rb->transform()->position();
        // An unstable joint setup tends to end in infinite or NaN positions, and those are caught
        // here with a clear cause before the limits below are read.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << rb->gameObject()->name();
        EXPECT_GT(p.y, -0.1f) << rb->gameObject()->name() << " fell through the ground";
        EXPECT_LT(p.z, -0.2f) << rb->gameObject()->name();
    }
}

}  // namespace
}  // namespace heft::test

/*
 * Drives animator controllers through a stepped test world and checks the poses, states, events
 * and log lines that come out. Most tests build a controller as JSON, parse it, attach it to a new
 * object, step the world by known times and compare with values worked out by hand. The usual
 * controller has state A holding x at 0 and state B holding x at 10, so the object's x position
 * shows how far a blend has gone. The fixture owns the parsed controller and must keep it while an
 * animator points to it. Other tests feed the parsers broken entries and expect a message with
 * file and JSON path while the rest still loads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

using nlohmann::json;

// A constant clip on the root's localPosition.x, so a blend reads as a number.
json ConstClip(float x, float length = 1.0f, bool loop = true) {
    // One key at time 0 holds x for the whole clip, and the empty path means the animated object
    // itself. Length and looping don't change the pose, but they decide normalised time and when
    // an exit time is reached.
    return {{"length", length},
            {"loop", loop},
            {"curves", json::array({{{"path", ""}, {"property", "localPosition.x"}, {"keys", {{0, x}}}}})}};
}

class AnimatorTest : public test::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine->AddSystem<AnimationSystem>(0);
    }
    // Parses the controller into the fixture and attaches it to a new object. A second call
    // replaces the stored controller, so an object made by an earlier call has to be destroyed
    // first. The null check is an EXPECT because a gtest ASSERT can't be used in a function that
    // returns a value.
    Animator* MakeAnimated(const json& controllerJson, const std::string& name = "Hero") {
        controller = ParseAnimatorController(controllerJson, "test.json");
        EXPECT_NE(controller, nullptr);
        go = Make(name);
        auto* a = go->AddComponent<Animator>();
        a->SetController(controller.get());
        return a;
    }
    float X() const { return go->transform()->localPosition().x; }

    // Owns what the animator receives as a raw pointer.
    std::unique_ptr<AnimatorController> controller;
    std::unique_ptr<Mesh> mesh;  // outlives the objects using it
    GameObject* go = nullptr;
};

// Builds a one-layer controller that starts in A, with the given transition leading out of A. B
// has no way out unless a test adds one. Tests change single entries of the returned JSON before
// parsing, with states[0] being A and states[1] being B.
json TwoStates(json transition, json parameters = json::array()) {
    return {{"parameters", parameters},
            {"layers",
             {{{"name", "Base"},
               {"defaultState", "A"},
               {"states",
                {{{"name", "A"}, {"motion", ConstClip(0)}, {"transitions", {transition}}},
                 {{"name", "B"}, {"motion", ConstClip(10)}}}}}}}};
}

TEST_F(AnimatorTest, CrossFadeBlendsLinearlyOverTheGivenDuration) {
    // The same half-second fade, from a controller transition and from code.
    // A controller transition starts inside the evaluation that sees its condition; a
    // call from code starts at once, so that evaluation already fades.
    struct Case {
        const char* how;
        std::function<void(Animator&)> start;
        // Steps to run before the fade's clock counts: one for the controller transition, whose
        // first evaluation only starts it, and none for calls from code.
        int framesBeforeFade;
    };
    const Case cases[] = {
        {"transition", [](Animator& a) { a.SetBool("Go", true); }, 1},
        {"CrossFadeInFixedTime", [](Animator& a) { a.CrossFadeInFixedTime("B", 0.5f); }, 0},
        {"CrossFade (fraction of the 2 s source)", [](Animator& a) { a.CrossFade("B", 0.25f); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A lasts two seconds so that CrossFade's fraction of 0.25 comes to the same 0.5 s as the
        // other two cases.
        json clipA = ConstClip(0, 2.0f);
        json ctl = TwoStates({{"to", "B"}, {"duration", 0.5}, {"conditions", {{{"parameter", "Go"}}}}},
                             {{{"name", "Go"}, {"type", "bool"}}});
        ctl["layers"][0]["states"][0]["motion"] = clipA;
        Animator* a = MakeAnimated(ctl);
        Step(2, 0.1f);
        EXPECT_FLOAT_EQ(X(), 0.0f);
        c.start(*a);
        Step(c.framesBeforeFade, 0.1f);
        EXPECT_TRUE(a->IsInTransition(0));
        EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("B"));
        // x goes from 0 to 10 in 0.5 s, so 0.2 s gives 10 * 0.4 = 4. Two more steps reach 0.4 s
        // and 8, and the fifth completes the fade and makes B the current state.
        Step(2, 0.1f);  // 0.2 s of 0.5 s
        EXPECT_NEAR(X(), 4.0f, 1e-3f);
        Step(2, 0.1f);
        EXPECT_NEAR(X(), 8.0f, 1e-3f);
        Step(1, 0.1f);
        EXPECT_FALSE(a->IsInTransition(0));
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
        EXPECT_FLOAT_EQ(X(), 10.0f);
        // The next round's MakeAnimated frees the controller this animator still points to, so the
        // object is destroyed and the world stepped first.
        Object::Destroy(go);
        Step();
    }
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
    json ctl = TwoStates({{"to", "B"}, {"duration", 0}, {"conditions", {{{"parameter", "Jump"}}}}},
                         {{{"name", "Jump"}, {"type", "trigger"}}});
    // B returns to A at its end; a trigger left set would send it straight back.
    ctl["layers"][0]["states"][1]["transitions"] = {{{"to", "A"}, {"hasExitTime", true}, {"exitTime", 1.0}}};
    // B doesn't loop and lasts 0.5 s. Exit time 1.0 is one full clip length, so the 0.6 s below is
    // enough to be back in A.
    ctl["layers"][0]["states"][1]["motion"] = ConstClip(10, 0.5f, false);
    Animator* a = MakeAnimated(ctl);
    Step(3);
    a->SetTrigger("Jump");
    Step(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
    StepSeconds(0.6f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
    StepSeconds(1.0f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A")) << "the trigger fired twice";

    // ResetTrigger takes back a trigger that has not fired yet.
    a->SetTrigger("Jump");
    // Set and reset happen with no step between them, so no evaluation ever sees the trigger.
    a->ResetTrigger("Jump");
    Step(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST_F(AnimatorTest, AnyStateTransitionNeedsItsConditionAndSkipsItsOwnState) {
    json ctl = TwoStates({{"to", "B"}, {"conditions", {{{"parameter", "Level"}, {"mode", "equals"}, {"threshold", 2}}}}},
                         {{{"name", "Level"}, {"type", "int"}}, {{"name", "Hit"}, {"type", "trigger"}}});
    ctl["layers"][0]["anyStateTransitions"] = {{{"to", "A"}, {"conditions", {{{"parameter", "Hit"}}}}}};
    Animator* a = MakeAnimated(ctl);
    a->SetInteger("Level", 1);
    Step(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
    a->SetInteger("Level", 2);
    // The transition gives no duration, and one step is enough to make B current: it switches
    // without a fade.
    Step(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("B"));
    // Level leaves 2 before the trigger sends the animator back; otherwise A's own transition to B
    // would be ready to fire again.
    a->SetInteger("Level", 0);
    a->SetTrigger("Hit");
    Step(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST_F(AnimatorTest, DampedSetFloatSettlesAtTheSizeDependentSpeed) {
    // Nothing here waits for the exit time. A transition with neither conditions nor an exit time
    // would be rejected by the parser.
    json ctl = TwoStates({{"to", "B"}, {"hasExitTime", true}}, {{{"name", "AnimationSpeed"}, {"type", "float"}, {"default", 1.0}}});
    Animator* a = MakeAnimated(ctl);
    const struct {
        float size, settles;
    } cases[] = {{0.0f, 1.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // The form without damping sets the value at once, so each case starts from exactly 1.
        a->SetFloat("AnimationSpeed", 1.0f);
        // Size 0 gives 1.5, size 0.5 gives 1.0 and size 1 gives 0.5. The cases therefore cover a
        // rise, no change and a fall.
        const float target = 1.5f - c.size;
        const float dt = 1.0f / 60.0f;
        float previous = 1.0f;
        bool overshot = false;
        for (int frame = 0; frame < 60; ++frame) {
            // The world isn't stepped in this loop. The value moves only through these calls, each
            // with its own dt; 60 of them make one second, or ten damp times.
            a->SetFloat("AnimationSpeed", target, 0.1f, dt);
            const float v = a->GetFloat("AnimationSpeed");
            // The middle case starts on its target, so there is no jump to detect, and the share
            // computed further down would divide by zero.
            if (frame == 0 && target != 1.0f) {
                EXPECT_NE(v, target) << "damping jumped straight to the target";
            }
            // Critically damped: moves monotonically towards the target, never past it.
            if ((target - previous) * (target - v) < -1e-6f) overshot = true;
            // Steps too small to matter are ignored, so rounding near the target isn't taken for a
            // move the wrong way.
            if (std::fabs(v - previous) > 1e-7f) {
                EXPECT_GE((v - previous) * (target - 1.0f), 0.0f);
            }
            previous = v;
            // Frame 5 is the sixth call, and 6/60 s is 0.1 s.
            if (frame == 5 && target != 1.0f) {
                // After 0.1 s (one damp time) most of the way, not all of it.
                const float done = (v - 1.0f) / (target - 1.0f);
                EXPECT_GT(done, 0.4f);
                EXPECT_LT(done, 0.95f);
            }
        }
        EXPECT_FALSE(overshot);
        EXPECT_NEAR(a->GetFloat("AnimationSpeed"), c.settles, 1e-3f);
    }
}

// Records the normalised times it is shown and counts passes of a mark, like the
// game's timed state behaviours.
struct MarkWatcher : StateMachineBehaviour {
    // The JSON field "At" sets the mark; the name must match exactly, including case.
    static void Reflect(TypeBuilder<MarkWatcher>& t) { t.Base<StateMachineBehaviour>().Field("At", &MarkWatcher::at); }
    // Static because the watchers are created from their type name in the controller JSON, so a
    // test has no instance to hand a journal to. It must be set before a state with a watcher is
    // entered, as the callbacks use it unchecked.
    static inline std::vector<std::string>* journal = nullptr;
    float at = 0.4f;
    double lastFraction = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int layer) override {
        journal->push_back(Str("enter ", s.name(), " ", layer));
        // Starts from the fraction at entry, so a mark that lies before the entry point isn't
        // counted as passed.
        lastFraction = s.normalizedTime - std::floor(s.normalizedTime);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override {
        const double fraction = s.normalizedTime - std::floor(s.normalizedTime);
        // A smaller fraction than last time means a new loop has begun. This holds as long as one
        // update advances by less than a full loop.
        const bool wrapped = fraction < lastFraction;
        // Without a wrap, the mark is passed when the last fraction was below it and the new one
        // isn't. With a wrap, it is passed if the old loop was left before the mark or the new one
        // is already beyond it. For a mark at 0.4, 0.38 to 0.42 counts and 0.3 to 0.1 counts, but
        // 0.95 to 0.05 doesn't.
        if ((!wrapped && lastFraction < at && fraction >= at) || (wrapped && (fraction >= at || lastFraction < at)))
            journal->push_back(Str("pass ", s.name(), " ", static_cast<int>(std::floor(s.normalizedTime))));
        lastFraction = fraction;
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { journal->push_back(Str("exit ", s.name())); }
};

TEST_F(AnimatorTest, StateBehaviourSeesNormalisedTimePassTheMarkOncePerLoop) {
    std::vector<std::string> journal;
    MarkWatcher::journal = &journal;
    // Registered before the controller is parsed, because the parser looks behaviours up by this
    // name.
    TypeRegistry::Instance().Add<MarkWatcher>("AnimTest_MarkWatcher");
    json ctl = TwoStates({{"to", "B"}, {"conditions", {{{"parameter", "Go"}}}}}, {{{"name", "Go"}, {"type", "bool"}}});
    ctl["layers"][0]["states"][0]["behaviours"] = {{{"type", "AnimTest_MarkWatcher"}, {"At", 0.4}}};
    ctl["layers"][0]["states"][0]["speed"] = 2.0;  // a 1 s loop played at double speed: 0.5 s a loop
    Animator* a = MakeAnimated(ctl);
    // At 2.8 loops the mark has been passed at 0.4, 1.4 and 2.4, which gives passes 0, 1 and 2.
    StepSeconds(1.4f);  // 2.8 loops
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.8f, 0.02f);
    a->SetBool("Go", true);
    // The switch to B adds only the exit line, since B carries no watcher and the time is well
    // past the mark in its third loop.
    Step(1);
    const std::vector<std::string> expected = {"enter A 0", "pass A 0", "pass A 1", "pass A 2", "exit A"};
    EXPECT_EQ(journal, expected);
    // The journal is a local of this test, so the static pointer must not keep its address.
    MarkWatcher::journal = nullptr;
}

// A reflected type that isn't derived from StateMachineBehaviour. Once registered, its name is
// found and only its kind is wrong, unlike a name that is not registered at all.
struct NotABehaviour {
    static void Reflect(TypeBuilder<NotABehaviour>& t) { t.Field("x", &NotABehaviour::x); }
    int x = 0;
};

TEST_F(AnimatorTest, BadStateBehavioursAreReportedAtLoad) {
    TypeRegistry::Instance().Add<MarkWatcher>("AnimTest_MarkWatcher");
    TypeRegistry::Instance().Add<NotABehaviour>("AnimTest_NotABehaviour");
    json ctl = TwoStates({{"to", "B"}, {"hasExitTime", true}});
    ctl["layers"][0]["states"][0]["behaviours"] = {{{"type", "AnimTest_MarkWatcher"}, {"At", "soon"}},
                                                   {{"type", "AnimTest_MarkWatcher"}, {"Att", 0.5}},
                                                   {{"type", "NoSuchBehaviour"}},
                                                   {{"type", "AnimTest_NotABehaviour"}}};
    MakeAnimated(ctl);
    // The index in each message is the position in the document. It doesn't shift when earlier
    // entries are dropped.
    const std::string at = "test.json: $.layers[0].states[0].behaviours";
    EXPECT_TRUE(LogContains(at + "[0]: ")) << "a field of the wrong type";
    EXPECT_TRUE(LogContains("At"));
    EXPECT_TRUE(LogContains(at + "[1]: ")) << "an unknown field";
    EXPECT_TRUE(LogContains("Att"));
    EXPECT_TRUE(LogContains(at + "[2]: unknown state behaviour type \"NoSuchBehaviour\""));
    EXPECT_TRUE(LogContains(at + "[3]: \"AnimTest_NotABehaviour\" is not a state behaviour"));
    // A bad field costs the whole behaviour, not just that field, while the layer and the state
    // remain.
    EXPECT_TRUE(controller->layers[0].states[0].behaviours.empty());
}

// Event receivers: designer-callable methods in the type registry, as game behaviours have.
struct EventRecorder : Behaviour {
    // Clip events find their receiver by these registered names. The parameter types cover the
    // forms an event can take: no argument, int, float and string.
    static void Reflect(TypeBuilder<EventRecorder>& t) {
        t.Base<Behaviour>()
            .Method("Begin", &EventRecorder::Begin)
            .Method("AnimationEvent", &EventRecorder::AnimationEvent)
            .Method("SetLean", &EventRecorder::SetLean)
            .Method("FireAnimEvent", &EventRecorder::FireAnimEvent);
    }
    void Begin() { calls.push_back("Begin()"); }
    void AnimationEvent(int i) { calls.push_back(Str("AnimationEvent(", i, ")")); }
    void SetLean(float f) { calls.push_back(Str("SetLean(", f, ")")); }
    void FireAnimEvent(std::string name) { calls.push_back(Str("FireAnimEvent(\"", name, "\")")); }
    std::vector<std::string> calls;
};
// Shares only Begin with EventRecorder, to show that one event reaches more than one component on
// the object.
struct SecondListener : Behaviour {
    static void Reflect(TypeBuilder<SecondListener>& t) { t.Base<Behaviour>().Method("Begin", &SecondListener::Begin); }
    void Begin() { ++begins; }
    int begins = 0;
};

TEST_F(AnimatorTest, ClipEventsCallMethodsWithTheirArgumentOncePerPass) {
    json clip = ConstClip(0, 1.0f, true);
    clip["events"] = {{{"time", 0.0}, {"function", "Begin"}},
                      {{"time", 0.25}, {"function", "AnimationEvent"}, {"int", 3}},
                      {{"time", 0.5}, {"function", "SetLean"}, {"float", 0.5}},
                      {{"time", 0.75}, {"function", "FireAnimEvent"}, {"string", "Check_Started"}},
                      {{"time", 0.9}, {"function", "Ignored"}}};
    // Go is never set, so A keeps looping and its events repeat.
    json ctl = TwoStates({{"to", "B"}, {"conditions", {{{"parameter", "Go"}}}}}, {{{"name", "Go"}, {"type", "bool"}}});
    ctl["layers"][0]["states"][0]["motion"] = clip;
    TypeRegistry::Instance().Add<EventRecorder>("AnimTest_EventRecorder");
    TypeRegistry::Instance().Add<SecondListener>("AnimTest_SecondListener");
    MakeAnimated(ctl);
    auto* rec = go->AddComponent<EventRecorder>();
    auto* second = go->AddComponent<SecondListener>();
    // One and a half loops: the first fires the four handled events, the second fires those at 0,
    // 0.25 and 0.5. The last is due exactly at 1.5 s, so an event on the end of a step's interval
    // belongs to that step.
    StepSeconds(1.5f);
    const std::vector<std::string> expected = {"Begin()", "AnimationEvent(3)", "SetLean(0.5)",
                                               "FireAnimEvent(\"Check_Started\")", "Begin()", "AnimationEvent(3)",
                                               "SetLean(0.5)"};
    EXPECT_EQ(rec->calls, expected);
    EXPECT_EQ(second->begins, 2) << "every behaviour with the method hears the event";
    int warnings = 0;
    for (const auto& l : logLines())
        if (l.find("receiver of animation event \"Ignored\"") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1) << "an event nobody handles warns once";
}

TEST_F(AnimatorTest, SampleAnimationPosesTheHierarchyAtTheCurveValue) {
    // The last curve names a child that doesn't exist; sampling has to pass over it and still pose
    // the others.
    auto clip = ParseAnimationClip(json::parse(R"({
        "type": "AnimationClip", "length": 2,
        "curves": [
          {"path": "Arm/Hand", "property": "localPosition.y", "keys": [[0, 0], [2, 4]], "tangents": "linear"},
          {"path": "", "property": "localEulerAngles.y", "keys": [[0, 0], [2, 90]], "tangents": "linear"},
          {"path": "", "property": "localScale.z", "keys": [{"time": 0, "value": 1}, {"time": 2, "value": 3, "inTangent": 0}]},
          {"path": "Missing", "property": "localPosition.x", "keys": [[0, 5]]}
        ]})"),
                                   "walk.json");
    ASSERT_NE(clip, nullptr);
    GameObject* root = Make("Root");
    GameObject* arm = Make("Arm", root->transform());
    GameObject* hand = Make("Hand", arm->transform());
    // An x that no curve touches, to show that writing y leaves its neighbours alone.
    hand->transform()->SetLocalPosition({7, 0, 0});
    // Poses the objects directly, without an animator or a step. One second is halfway, so the
    // linear curves give 4 / 2 = 2 and 90 / 2 = 45.
    clip->SampleAnimation(root, 1.0f);
    EXPECT_NEAR(hand->transform()->localPosition().y, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(hand->transform()->localPosition().x, 7.0f) << "unanimated members stay";
    EXPECT_NEAR(root->transform()->localEulerAngles().y, 45.0f, 1e-3f);
    // This curve isn't marked linear and sets a tangent, so its middle value isn't simply 2. The
    // curve's own evaluation is the reference.
    EXPECT_NEAR(root->transform()->localScale().z, clip->curves()[2].curve.Evaluate(1.0f), 1e-5f);
    clip->SampleAnimation(root, 5.0f);  // not looping: clamped at the end
    EXPECT_NEAR(hand->transform()->localPosition().y, 4.0f, 1e-4f);
}

TEST_F(AnimatorTest, BadClipEntriesAreReportedWithFileAndPath) {
    const struct {
        const char* doc;
        const char* error;
    } cases[] = {
        {R"({"curves": [{"property": "localPositon.x", "keys": [[0, 1]]}]})", "clip.json: $.curves[0].property: expected"},
        {R"({"curves": [{"property": "localPosition.x", "keys": [[0, 1], [0, 2]]}]})", "clip.json: $.curves[0].keys[1]: two keys at the same time"},
        {R"({"curves": [{"property": "localPosition.x", "keys": [[0]]}]})", "clip.json: $.curves[0].keys[0]: a key is [time, value]"},
        {R"({"curves": [{"property": "localPosition.x", "keys": [{"time": 0}]}]})", "clip.json: $.curves[0].keys[0]: missing \"value\""},
        {R"({"curves": [{"property": "active", "keys": []}]})", "clip.json: $.curves[0].keys: must be a non-empty list"},
        {R"({"length": -1})", "clip.json: $.length: must be a number of seconds"},
        {R"({"length": 1, "events": [{"time": 0.5}]})", "clip.json: $.events[0].function: an event needs a method name"},
        {R"({"length": 1, "events": [{"time": 2, "function": "F"}]})", "clip.json: $.events[0].time: after the end"},
        {R"({"length": 1, "events": [{"time": 0, "function": "F", "int": 1, "string": "x"}]})", "clip.json: $.events[0]: an event takes at most one argument"},
        {R"({"curves": [{"property": "localPosition.x", "keys": [[0, 1]], "interpolation": "step"}], "lenght": 2})", "clip.json: $.curves[0].interpolation: unknown field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        auto clip = ParseAnimationClip(json::parse(c.doc), "clip.json");
        ASSERT_NE(clip, nullptr) << "a bad entry is skipped, the clip stays";
        EXPECT_TRUE(LogContains(c.error));
        // Unknown fields are the exception: they are reported, but the entry that holds them is
        // kept. This case has two, one in the curve and one at the top level.
        if (std::string(c.error).find("unknown field") != std::string::npos) {
            EXPECT_TRUE(LogContains("clip.json: $.lenght: unknown field"));
            EXPECT_EQ(clip->curves().size(), 1u) << "reported; the rest of the curve is read";
            continue;
        }
        // The remaining documents hold at most one entry, the bad one, so nothing may be left in
        // either list.
        EXPECT_TRUE(clip->curves().empty());
        EXPECT_TRUE(clip->events().empty());
        EXPECT_TRUE(LogContains(c.error));
    }
    // Null is kept for documents that can't be a clip at all: one of another type, or one that
    // isn't an object. A missing type is accepted, as the cases above show.
    EXPECT_EQ(ParseAnimationClip(json::parse(R"({"type": "Material"})"), "m.json"), nullptr);
    EXPECT_EQ(ParseAnimationClip(json::parse("[1, 2]"), "m.json"), nullptr);
}

TEST_F(AnimatorTest, BadControllerEntriesAreReportedWithFileAndPath) {
    // Each transition has one fault. The parameter Go is a bool, which is why the mode "greater"
    // doesn't fit it.
    const struct {
        json transition;
        const char* error;
    } cases[] = {
        {{{"to", "C"}, {"hasExitTime", true}}, "$.layers[0].states[0].transitions[0].to: no state \"C\" in this layer"},
        {{{"to", "B"}, {"conditions", {{{"parameter", "Nope"}}}}}, "transitions[0].conditions[0].parameter: no parameter \"Nope\""},
        {{{"to", "B"}, {"conditions", {{{"parameter", "Go"}, {"mode", "greater"}}}}}, "transitions[0].conditions[0].mode: \"greater\" does not fit parameter \"Go\""},
        {{{"to", "B"}}, "transitions[0]: a transition needs conditions or an exit time"},
        {{{"to", "B"}, {"duration", "long"}, {"hasExitTime", true}}, "transitions[0].duration: must be a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        auto ctl = ParseAnimatorController(TwoStates(c.transition, {{{"name", "Go"}, {"type", "bool"}}}), "hero.json");
        ASSERT_NE(ctl, nullptr);
        EXPECT_TRUE(ctl->layers[0].states[0].transitions.empty());
        // An error that starts with $ is a full path; the others are given from the state on.
        // "transitions[0]: ..." is thus looked up as "hero.json:
        // $.layers[0].states[0].transitions[0]: ...".
        EXPECT_TRUE(LogContains(std::string("hero.json: ") + (c.error[0] == '$' ? "" : "$.layers[0].states[0].") + c.error));
    }
    // Single bad entries are dropped, but a controller without a layer has nothing to play and
    // comes back as null.
    EXPECT_EQ(ParseAnimatorController(json::parse(R"({"layers": []})"), "x.json"), nullptr);
    EXPECT_TRUE(LogContains("x.json: $.layers: no usable layer"));
    // The third argument resolves clip paths. Here it finds none, which must give an error for the
    // motion and still a controller.
    auto missingClip = ParseAnimatorController(
        json::parse(R"({"layers": [{"states": [{"name": "Idle", "motion": "assets/anim/none.json"}]}]})"), "y.json",
        [](std::string_view) -> const AnimationClip* { return nullptr; });
    ASSERT_NE(missingClip, nullptr);
    EXPECT_TRUE(LogContains("y.json: $.layers[0].states[0].motion: cannot load clip \"assets/anim/none.json\""));
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
    // Exit time 5 lies far beyond the two steps below, so A can't be left by its own transition.
    json ctl = TwoStates({{"to", "B"}, {"hasExitTime", true}, {"exitTime", 5}}, {{{"name", "Speed"}, {"type", "float"}}});
    Animator* a = MakeAnimated(ctl);
    // Three rounds make twelve failing calls, but each distinct problem may be logged only once,
    // which leaves four lines.
    for (int i = 0; i < 3; ++i) {
        a->SetFloat("Sped", 2.0f);
        a->SetBool("Speed", true);  // wrong kind
        a->CrossFade("Jump", 0.1f);
        a->Play("Jump", 0);
    }
    Step(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.0f);
    int warnings = 0;
    for (const auto& l : logLines())
        if (l.find("does not exist") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 4);  // "Sped", bool "Speed", state "Jump", state "Jump" in layer 0
}

TEST_F(AnimatorTest, PlayJumpsAndNormalisedTimeCountsLoops) {
    Animator* a = MakeAnimated(TwoStates({{"to", "B"}, {"hasExitTime", true}, {"exitTime", 9}}));
    // Starts B halfway through its one-second clip. The following 0.25 s step already counts,
    // which gives 0.75.
    a->Play("B", -1, 0.5f);
    Step(1, 0.25f);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("B"));
    EXPECT_NEAR(info.normalizedTime, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    a->speed = 2.0f;
    // Two steps of 0.25 s at double speed add 1.0. Normalised time runs on to 1.75 instead of
    // wrapping to 0.75.
    Step(2, 0.25f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.75f, 1e-5f);
    a->SetEnabled(false);
    Step(4, 0.25f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.75f, 1e-5f) << "a disabled animator stands still";
}

TEST_F(AnimatorTest, BlendTreeAndOverrideLayerMixPoses) {
    // The blend tree lists threshold 4 before 0, so the order in the file must not matter. The
    // upper layer starts at weight 0 and is the only one with a y curve.
    json ctl = json::parse(R"({
      "parameters": [{"name": "Speed", "type": "float"}],
      "layers": [
        {"name": "Base", "states": [{"name": "Move", "blendTree": {"parameter": "Speed", "children": [
            {"threshold": 4, "motion": {"length": 1, "curves": [{"property": "localPosition.x", "keys": [[0, 40]]}]}},
            {"threshold": 0, "motion": {"length": 1, "curves": [{"property": "localPosition.x", "keys": [[0, 0]]}]}}]}}]},
        {"name": "Upper", "weight": 0, "states": [{"name": "Wave",
            "motion": {"length": 1, "curves": [{"property": "localPosition.x", "keys": [[0, 100]]},
                                              {"property": "localPosition.y", "keys": [[0, 8]]}]}}]}
      ]})");
    Animator* a = MakeAnimated(ctl);
    // Speed 1 lies a quarter of the way from 0 to 4 and gives 10; speed 9 is clamped to the last
    // child's 40. At speed 2 the base gives 20, and half of the upper layer's 100 on top makes 20
    // + (100 - 20) * 0.5 = 60, with y at 8 * 0.5 = 4.
    const struct {
        float speed, layerWeight, x, y;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 10, 0}, {4, 0, 40, 0}, {9, 0, 40, 0}, {2, 0.5f, 60, 4}, {2, 1, 100, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " weight " << c.layerWeight);
        a->SetFloat("Speed", c.speed);
        a->SetLayerWeight(1, c.layerWeight);
        Step(1);
        EXPECT_NEAR(X(), c.x, 1e-3f);
        EXPECT_NEAR(go->transform()->localPosition().y, c.y, 1e-3f);
    }
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectByWhatTheCurveTravels) {
    // One loop walks 2 m forward; with root motion that accumulates instead of snapping back.
    json ctl = json::parse(R"({"layers": [{"states": [{"name": "Walk", "motion": {"length": 1, "loop": true,
        "curves": [{"property": "localPosition.z", "keys": [[0, 0], [1, 2]], "tangents": "linear"}]}}]}]})");
    Animator* a = MakeAnimated(ctl);
    a->applyRootMotion = true;
    go->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));  // facing +x
    // Two and a half loops of 2 m make 5 m. The distance follows the object's rotation, so the
    // clip's z travel appears on x.
    StepSeconds(2.5f, 0.05f);
    EXPECT_NEAR(go->transform()->localPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->localPosition().z, 0.0f, 1e-3f);
    a->applyRootMotion = false;
    // The clip is now at 2.55 loops, and 0.55 of the 2 m gives 1.1 on z, written directly and no
    // longer turned by the rotation.
    Step(1, 0.05f);
    EXPECT_NEAR(go->transform()->localPosition().z, 1.1f, 1e-3f) << "without root motion the curve sets the pose";
}

TEST_F(AnimatorTest, BlendShapeAndActiveCurvesDriveTheirTargets) {
    GameObject* body = nullptr;
    json ctl = json::parse(R"({"layers": [{"states": [{"name": "Grow", "motion": {"length": 1,
        "curves": [{"path": "Body", "property": "blendShape.Fat", "keys": [[0, 0], [1, 100]], "tangents": "linear"},
                   {"path": "Hat", "property": "active", "keys": [[0, 1], [0.4, 1], [0.5, 0]], "tangents": "linear"}]}}]}]})");
    controller = ParseAnimatorController(ctl, "grow.json");
    go = Make("Hero");
    body = Make("Body", go->transform());
    GameObject* hat = Make("Hat", go->transform());
    mesh = std::make_unique<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Thin comes first, so Fat has index 1. A curve that drove the first shape instead of looking
    // up the name would fail below.
    mesh->AddBlendShapeFrame("Thin", 100, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    mesh->AddBlendShapeFrame("Fat", 100, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    auto* shapes = body->AddComponent<SkinnedMeshRenderer>();
    shapes->SetSharedMesh(mesh.get());
    go->AddComponent<Animator>()->SetController(controller.get());
    // A quarter of the one-second clip gives weight 25, and the hat's curve is still at 1.
    Step(1, 0.25f);
    EXPECT_NEAR(shapes->GetBlendShapeWeight(1), 25.0f, 1e-3f);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(0), 0.0f);
    EXPECT_TRUE(hat->activeSelf());
    // At 0.5 s the weight is 50 and the hat's curve has reached 0. The slope between 0.4 and 0.5
    // is never sampled, so the test doesn't depend on where between 1 and 0 the object switches
    // off.
    Step(1, 0.25f);
    EXPECT_NEAR(shapes->GetBlendShapeWeight(1), 50.0f, 1e-3f);
    EXPECT_FALSE(hat->activeSelf());
}

}  // namespace
}  // namespace heft

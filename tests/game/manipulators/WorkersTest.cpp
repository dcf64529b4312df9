/*
 * Plays workers through a Manipulator on the same object and reads back what they changed:
 * position, scale, rotation, fill, other sequences, effects and currency. A worker is added and
 * set up first, then Activate gives the sequence its length, and Play and Step drive it.
 * Quarter-second ticks put the progress of a one-second run at exactly 0.25, 0.5, 0.75 and 1, so
 * the expected values can be worked out by hand. The last two tests build their sequences from
 * scene text instead and read the paid currency.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/economy/ResourceManager.h"
#include "game/manipulators/workers/M_LerpTwoFloatOL.h"
#include "game/manipulators/workers/M_MoveOL.h"
#include "game/manipulators/workers/M_RotateOL.h"
#include "game/manipulators/workers/M_ScaleOL.h"
#include "game/manipulators/workers/M_GameObjectWorkers.h"
#include "game/manipulators/workers/M_ParticleWorkers.h"
#include "game/manipulators/workers/M_SequenceWorkers.h"
#include "game/manipulators/workers/M_VibrateWorkers.h"
#include "game/utility/Vibrator.h"
#include "tests/game/manipulators/ManipulatorFixture.h"
#include "tests/game/utility/BuzzLog.h"

namespace heft::test {
namespace {

class WorkersTest : public ManipulatorWorld {
protected:
    // Plays a one-second run in quarter-second ticks, to its end.
    void RunToEnd(Manipulator* m) {
        m->Play();
        Step(4, 0.25f);
    }
};

TEST_F(WorkersTest, MoveStopsAtItsMarkAndStaysThere) {
    struct Case {
        float stopAt;
        Space space;
        Vector3 end;
    };
    // With StopAt 0.5 the move is held at half of the way, (5, 0, 0), though the run goes on for
    // two more ticks.
    const Case cases[] = {{0.5f, Space::World, {5, 0, 0}}, {1.0f, Space::World, {10, 0, 0}}, {1.0f, Space::Self, {10, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopAt);
        GameObject* parent = Make("Parent");
        parent->transform()->SetPosition({0, 100, 0});
        GameObject* go = MakeHost();
        // With false the local values are kept, so the parent's height of 100 enters the world
        // position. In the World cases an end with y 0 then shows that the world position was
        // written and not the local one.
        go->transform()->SetParent(parent->transform(), false);
        auto* w = go->AddComponent<M_MoveTwoVector3OL>();
        w->StopAt = c.stopAt;
        w->space = c.space;
        Manipulator* m = Activate(go, 1.0f);
        m->Set<Vector3>("To", Vector3(10, 0, 0));
        RunToEnd(m);
        const Vector3 got = c.space == Space::Self ? go->transform()->localPosition() : go->transform()->position();
        EXPECT_EQ(got, c.end);
        Object::Destroy(parent);
        Step();
    }
}

TEST_F(WorkersTest, MoveFromCurrentStartsWhereTheTargetIs) {
    GameObject* go = MakeHost();
    go->transform()->SetPosition({2, 2, 2});
    auto* w = go->AddComponent<M_MoveTwoVector3OL>();
    w->StartFromCurrent = true;
    w->To.value = {2, 2, 6};
    Manipulator* m = Activate(go, 1.0f);
    m->Play();
    // Two ticks are half of the run: from z 2 to 6 that gives z 4.
    Step(2, 0.25f);
    EXPECT_EQ(go->transform()->position(), Vector3(2, 2, 4));
}

TEST_F(WorkersTest, ScaleEndsOnStopUnlessToldNotAndTheLastTickMayWriteAgain) {
    struct Case {
        bool stopAtStop;
        float stopAt;
        float curveEnd;  // the curve runs linearly from 0 to this
        float endScale;  // x of the local scale after the run
    };
    const Case cases[] = {
        {false, 1.0f, 0.5f, 2.0f},  // Stop sets 3, the last tick writes the curve end (1 + 2 * 0.5)
        {false, 0.9f, 0.5f, 3.0f},  // the last tick is past StopAt: EndScale stays
        {true, 0.9f, 1.0f, 2.5f},   // no end scale: the last write at 0.75 stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stopAtStop << " " << c.stopAt);
        GameObject* go = MakeHost();
        auto* w = go->AddComponent<M_ScaleTwoVector3OL>();
        w->StopAtStop = c.stopAtStop;
        w->StopAt = c.stopAt;
        // With a curve end of 0.5 the curve reads 0.375 at progress 0.75, so the second case
        // stands at 1 + 2 * 0.375 = 1.75 until Stop writes 3.
        w->Curve = AnimationCurve::Linear(0, 0, 1, c.curveEnd);
        w->StartScale.value = {1, 1, 1};
        w->EndScale.value = {3, 3, 3};
        Manipulator* m = Activate(go, 1.0f);
        // A scale unlike StartScale, so the check after Play proves that Play itself writes the
        // start, before the first tick.
        go->transform()->SetLocalScale({7, 7, 7});
        m->Play();
        EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
        Step(4, 0.25f);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.endScale);
        Object::Destroy(go);
        Step();
    }
}

TEST_F(WorkersTest, RotateBlendsTheTwoRotations) {
    GameObject* go = MakeHost();
    auto* w = go->AddComponent<M_RotateOL>();
    w->To = {0, 90, 0};
    Manipulator* m = Activate(go, 1.0f);
    m->Play();
    Step(2, 0.25f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 45.0f, 0.01f);
    Step(2, 0.25f);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 90.0f, 0.01f);
}

TEST_F(WorkersTest, FillAmountBlendsFromCurrentAndAMissingImageIsLogged) {
    GameObject* go = MakeHost("Bar");
    auto* img = Make("Fill")->AddComponent<Image>();
    img->SetFillAmount(0.2f);
    auto* w = go->AddComponent<M_ImageFillAmountLerpOL>();
    w->image = img;
    w->FromCurrent = true;
    w->Curve = AnimationCurve::Linear(0, 0, 1, 1.2f);  // overshoot is clamped
    Manipulator* m = Activate(go, 1.0f);
    m->Set<float>("To", 0.8f);
    m->Play();
    Step(2, 0.25f);
    // The curve reads 0.6 at half time, so the fill is 0.2 + 0.6 * (0.8 - 0.2) = 0.56. At the end
    // it reads 1.2, which would give 0.92, but the blend holds at To.
    EXPECT_NEAR(img->fillAmount(), 0.2f + 0.6f * 0.6f, 1e-5f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.8f);

    // The same sequence is played again with the reference cleared: the run must go through, and
    // the log line names the object and the call that was skipped.
    w->image = nullptr;
    RunToEnd(m);
    EXPECT_TRUE(LogContains("on 'Bar' skipped in Play: no image"));
}

TEST_F(WorkersTest, OneMomentWorkersActAtPlayOrStop) {
    std::vector<int64_t> buzz;
    Vibrator::SetVibrate(std::make_unique<BuzzLog>(&buzz));

    GameObject* other = MakeHost("Other");
    AddRecorder(other, "o")->recordUpdates = false;
    // A length of 100 s keeps this sequence from ending by itself during the one-second run. Its
    // progress after that second is 0.01, the number in the last journal line.
    Manipulator* otherSeq = Activate(other, 100.0f);
    GameObject* popup = Make("Popup");
    popup->SetActive(false);
    GameObject* fxHost = Make("Fx");
    auto* fx = fxHost->AddComponent<ParticleSystem>();

    GameObject* go = MakeHost();
    auto* onPlay = go->AddComponent<M_EventInvokeOnPlay>();
    onPlay->EventToInvoke.AddListener([this] { journal.Add("event.play"); });
    auto* onStop = go->AddComponent<M_EventInvokeOnStop>();
    onStop->EventToInvoke.AddListener([this] { journal.Add("event.stop"); });
    auto* player = go->AddComponent<M_ManipulatorPlayer>();
    player->manipulators = {otherSeq};
    player->StopOnStop = true;
    go->AddComponent<M_ParticleSystemPlayer>()->particles = {fx};
    go->GetComponent<M_ParticleSystemPlayer>()->StopOnEnd = true;
    go->AddComponent<M_GameObjectSetActive>();
    go->AddComponent<M_VibrateOnPlay>()->Vibration = 40;
    Manipulator* m = Activate(go, 1.0f);
    m->Set<Ref<GameObject>>("ObjectToSetStatus", Ref<GameObject>(popup));

    m->Play();
    // The event comes before the other sequence's play, the order in which the two workers were
    // added.
    EXPECT_EQ(journal.Joined(), "event.play o.play@0.00");
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(buzz, std::vector<int64_t>{40});
    EXPECT_TRUE(otherSeq->IsPlaying());
    journal.Clear();
    // A reset of the outer sequence is passed on to the listed one and leaves the outer run going:
    // the four ticks below still bring it to its Stop.
    m->OnReset();
    EXPECT_EQ(journal.Joined(), "o.reset@0.00");
    journal.Clear();
    Step(4, 0.25f);
    EXPECT_EQ(journal.Joined(), "event.stop o.stop@0.01");
    EXPECT_FALSE(otherSeq->IsPlaying());
    EXPECT_FALSE(fx->isPlaying());
}

}  // namespace
}  // namespace heft::test

namespace heft::test {
namespace {

using SequenceFileTest = ManipulatorWorld;

// A sequence and a balance as level data: data fields hold plain values and
// references, the manager's dictionary is keyed by currency name.
TEST_F(SequenceFileTest, LoadsFromSceneDataAndReportsBadFields) {
    const char* scene = R"([
      {"id": "res", "name": "Resources", "components": [{"type": "ResourceManager",
        "dictionary": [{"key": "Coin", "value": {"Name": "Coins", "StartValue": 4}}]}]},
      {"id": "pop", "name": "Popup", "active": false},
      {"id": "seq", "name": "Seq", "components": [
        {"type": "Manipulator", "LifeTime": 0.5, "updateMode": "UnscaledUpdate", "PlayOnStart": true},
        {"type": "M_GameObjectSetActive", "ObjectToSetStatus": "@pop"},
        {"type": "M_MoveTwoVector3OL", "To": [0, 0, 8], "StopAt": 1},
        {"type": "M_AddResourceOnStop", "Amount": 6}]},
      {"id": "bad", "name": "Bad", "components": [
        {"type": "Manipulator"}, {"type": "M_AddResourceOnStop", "Amount": "lots"}]}
    ])";
    DataErrors errors;
    LoadObjectsFromText(scene, "scenes/test.json", nullptr, errors);
    // The count is asserted first because the next line indexes the list. Exactly one error means
    // the text in Amount is reported while the other objects load as written.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.list()[0].ToString().find("Amount"), std::string::npos) << errors.list()[0].ToString();
    Step();
    // The frame above lets PlayOnStart begin the run; these two ticks then cover the LifeTime of
    // 0.5, so the Stop that pays is reached.
    Step(2, 0.25f);
    EXPECT_TRUE(GameObject::Find("Popup")->activeSelf());
    EXPECT_EQ(GameObject::Find("Seq")->transform()->position(), Vector3(0, 0, 8));
    // Start value 4 plus Amount 6. The stored key is the Name field, Coins, not the dictionary key
    // Coin.
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 10);
}

}  // namespace
}  // namespace heft::test

namespace heft::test {
namespace {

using PayOnStopTest = ManipulatorWorld;

// A reward paid on Stop is paid once per run: stopping a sequence that is not running
// (a second Stop, a Stop before any Play) pays nothing.
TEST_F(PayOnStopTest, PaysOncePerRun) {
    DataErrors errors;
    LoadObjectsFromText(R"([
      {"name": "Resources", "components": [{"type": "ResourceManager",
        "dictionary": [{"key": "Coin", "value": {"Name": "Coins", "StartValue": 0}}]}]},
      {"name": "Seq", "components": [{"type": "Manipulator", "LifeTime": 0.5}, {"type": "M_AddResourceOnStop", "Amount": 5}]}
    ])", "scenes/pay.json", nullptr, errors);
    ASSERT_TRUE(errors.empty());
    Step();
    auto* m = GameObject::Find("Seq")->GetComponent<Manipulator>();
    auto coins = [] { return ResourceManager::instance->GetResource(ResourceType::Coin); };
    m->Stop(false);
    EXPECT_EQ(coins(), 0) << "never played";
    m->Play();
    // Three ticks make 0.75 s, past the LifeTime of 0.5, so the sequence has stopped by itself
    // when the coins are read.
    Step(3, 0.25f);  // the run ends by its life time
    EXPECT_EQ(coins(), 5);
    m->Stop(true);
    EXPECT_EQ(coins(), 5) << "stopped again after its end";
    m->Play();
    // No time passes between Play and this Stop: a run cut short pays in full, and the second Stop
    // finds nothing running.
    m->Stop(false);
    m->Stop(false);
    EXPECT_EQ(coins(), 10) << "the second run pays once";
}

}  // namespace
}  // namespace heft::test

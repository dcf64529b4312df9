#include <gtest/gtest.h>

#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "game/utility/Feedback.h"
#include "game/utility/PosFeedbackManager.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// Praise pop-ups come from copies made at load; a finished one is shown again from the look
// it first had (not from where its last showing left it, shrunk to nothing), and a request
// finding every copy busy copies the template.
class PraisePoolTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        RegisterUITypes(TypeRegistry::Instance());  // copies are made through reflection
        panel = Make("Panel");
        panel->AddComponent<RectTransform>();
        great = Make("Great", panel->transform());
        great->AddComponent<RectTransform>();
        auto* fb = great->AddComponent<Feedback>();
        auto* image = great->AddComponent<Image>();
        fb->MyTransform = great->transform();
        fb->myImage = image;
        fb->isRandom = false;
        fb->WaitTime = 0.1f;
        fb->ScaleCurve = AnimationCurve::Linear(0, 0, 1, 1);
        fb->ScaleDownCurve = AnimationCurve::Linear(0, 0, 1, 1);
        great->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        image->SetColor({1, 1, 1, 0.2f});
        great->SetActive(false);
        manager = Make("Praise")->AddComponent<PosFeedbackManager>();
        manager->generalFeedbacks = {Ref<GameObject>(great)};
        manager->dictionary.Set(FeedBackTypes::Strike, Ref<GameObject>(great));  // the same template twice
        manager->ContentPanel = panel->transform();
        manager->prefilled = 1;
        Step();
    }
    // The praise shown last: the panel's last active child that is not the template.
    GameObject* Shown() const {
        const auto& children = panel->transform()->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            GameObject* go = (*it)->gameObject();
            if (go != great && go->activeSelf()) return go;
        }
        return nullptr;
    }
    static float Alpha(GameObject* go) {
        const Image* image = go->GetComponent<Image>();
        return image ? image->color().a : -1.0f;
    }

    GameObject* panel = nullptr;
    GameObject* great = nullptr;
    PosFeedbackManager* manager = nullptr;
};

TEST_F(PraisePoolTest, ShowsTheCopyMadeAtLoadThenReplaysItFromItsFirstLookAndCopiesWhenAllAreBusy) {
    ASSERT_EQ(manager->copiesMade(), 1u) << "one copy per template, the template listed twice";
    EXPECT_EQ(panel->transform()->childCount(), 1) << "the copy waits outside the panel";

    Msg::Queue<PosFeedbackManager_DoGeneralFeedBack>();
    Step(2);
    GameObject* first = Shown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager->copiesMade(), 1u);
    EXPECT_GE(first->transform()->localScale().x, 0.5f);  // growing from its first scale
    EXPECT_LT(first->transform()->localScale().x, 0.6f);
    EXPECT_GE(Alpha(first), 0.0f);
    EXPECT_LT(Alpha(first), 0.5f);

    StepSeconds(2.0f);  // grown, held, shrunk: the pop-up switches itself off
    ASSERT_FALSE(first->activeSelf());
    EXPECT_NEAR(first->transform()->localScale().x, 0.0f, 1e-4f);

    Msg::Queue<PosFeedbackManager_DoSpecificFeedBack>(FeedBackTypes::Strike);
    Step(2);
    EXPECT_EQ(Shown(), first) << "the finished copy is shown again";
    EXPECT_EQ(manager->copiesMade(), 1u);
    EXPECT_GE(first->transform()->localScale().x, 0.5f) << "from its first scale, not from nothing";
    EXPECT_LT(first->transform()->localScale().x, 0.6f);
    EXPECT_LT(Alpha(first), 0.5f) << "faded in again from its first colour";

    Msg::Queue<PosFeedbackManager_DoGeneralFeedBack>();  // the copy is still up
    Step(2);
    EXPECT_EQ(manager->copiesMade(), 2u);
    GameObject* second = Shown();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->activeSelf());
}

TEST_F(PraisePoolTest, WithoutPrefilledCopiesEveryRequestStillShowsOne) {
    PosFeedbackManager* bare = Make("Bare")->AddComponent<PosFeedbackManager>();
    bare->generalFeedbacks = {Ref<GameObject>(great)};
    bare->ContentPanel = panel->transform();
    Step();
    EXPECT_EQ(bare->copiesMade(), 0u);
    manager->generalFeedbacks.clear();  // only the bare manager answers with a copy
    Msg::Queue<PosFeedbackManager_DoGeneralFeedBack>();
    Step(2);
    EXPECT_EQ(bare->copiesMade(), 1u);
    EXPECT_NE(Shown(), nullptr);
}

// The count made at load comes from content: none below one, and a count past the most is cut
// there with an error naming the field, instead of filling memory.
TEST_F(PraisePoolTest, PrefilledCountsOutsideTheirRangeAreKeptInIt) {
    struct Case {
        int prefilled;
        size_t made;
        bool error;
    };
    for (const Case c : {Case{-3, 0, false}, Case{0, 0, false}, Case{3, 3, false},
                         Case{1000000, static_cast<size_t>(PosFeedbackManager::kMostPrefilled), true}}) {
        SCOPED_TRACE(c.prefilled);
        const size_t logged = logLines().size();
        auto* m = Make("Praise " + std::to_string(c.prefilled))->AddComponent<PosFeedbackManager>();
        m->generalFeedbacks = {Ref<GameObject>(great)};
        m->prefilled = c.prefilled;
        Step();
        EXPECT_EQ(m->copiesMade(), c.made);
        bool error = false;
        for (size_t k = logged; k < logLines().size(); ++k) error |= logLines()[k].find("prefilled 1000000") != std::string::npos;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace heft::test

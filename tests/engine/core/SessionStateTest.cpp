// Session state: one reset puts every registered value back, whatever its kind.
#include "engine/core/SessionState.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

SessionStatic<bool> onceFlag;
SessionStatic<float> timer{0.5f};
SessionStatic<int> counter{3};
SessionStatic<std::vector<std::string>> saved;
SessionStatic<std::map<std::string, int>> seeded{std::map<std::string, int>{{"a", 1}}};

// Initial values that would also fit the declaring file's name.
SessionStatic<const char*> label{"ready"};
SessionStatic<int*> nothing{nullptr};
SessionStatic<std::string> title{"heft"};

enum class Mode { Off, On };
SessionStatic<Mode> mode{Mode::Off};

SessionStatic<std::unique_ptr<std::string>> owned;  // cannot be copied: reset to empty
SessionStatic<const int*> pointer{nullptr};
int (*const kTwice)(int) = [](int v) { return 2 * v; };
SessionStatic<int (*)(int)> callback{nullptr};

// A reset with a side the declared value cannot give: counts its runs.
int g_hookRuns = 0;
SessionHook countRuns{[] { ++g_hookRuns; }};

int& TouchLocal() {
    static SessionStatic<int> local{7};
    return local;
}

TEST(SessionState, ResetPutsEveryKindOfValueBackToItsDeclaredValue) {
    onceFlag = true;
    timer += 2.0f;
    counter++;
    saved.push_back("Game_GameEnded");
    seeded["b"] = 2;
    mode = Mode::On;
    TouchLocal() = 40;
    owned = std::make_unique<std::string>("left over");
    static const int seven = 7;
    pointer = &seven;
    callback = kTwice;
    EXPECT_EQ(callback(4), 8);  // a function pointer is called as before
    const int hookRunsBefore = g_hookRuns;

    SessionState::Reset();

    EXPECT_FALSE(onceFlag);
    EXPECT_FLOAT_EQ(timer, 0.5f);
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(seeded.size(), 1u);
    EXPECT_EQ(seeded.at("a"), 1);
    EXPECT_EQ(static_cast<Mode>(mode), Mode::Off);
    EXPECT_EQ(TouchLocal(), 7);
    EXPECT_FALSE(owned);
    EXPECT_EQ(pointer.value(), nullptr);
    EXPECT_EQ(callback.value(), nullptr);
    EXPECT_EQ(g_hookRuns, hookRunsBefore + 1);
}

TEST(SessionState, ChangedNamesWhereALeftoverValueIsDeclared) {
    SessionState::Reset();
    EXPECT_TRUE(SessionState::Changed().empty());
    counter = 9;
    const std::vector<std::string> changed = SessionState::Changed();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_NE(changed[0].find("SessionStateTest.cpp:"), std::string::npos) << changed[0];
    SessionState::Reset();
    EXPECT_TRUE(SessionState::Changed().empty());
}

class SessionStateRef : public test::TestWorld {};

TEST_F(SessionStateRef, AnInstanceHandleKeepsItsCallsAndIsClearedByReset) {
    static SessionStatic<Ref<GameObject>> instance;
    GameObject* go = Make("Service");
    instance = go;
    EXPECT_EQ(instance.Get(), go);
    EXPECT_TRUE(instance == go);
    Ref<GameObject> copy = instance;
    EXPECT_EQ(copy.Get(), go);

    SessionState::Reset();
    EXPECT_FALSE(instance);
    EXPECT_EQ(copy.Get(), go);  // copies taken out are the caller's own
}

}  // namespace
}  // namespace heft

/*
 * Checks that clips and controllers written as JSON files come through the asset database linked
 * together and ready to play. Each test writes its files under a temporary content root, loads
 * them by relative path, and looks at the resulting objects or at the collected errors. The
 * content root and the loaded assets are static state of AssetDatabase, so the fixture points them
 * at the temporary directory first and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

// Clip and controller files loaded through the asset database, as a level loads them.
class AnimAssetTest : public test::TestWorld {
protected:
    // The directory carries the test's name, so two tests of this fixture don't share files. The
    // types are registered and the content root is set before a test body loads anything.
    void SetUp() override {
        TestWorld::SetUp();
        RegisterAnimTypes(TypeRegistry::Instance());
        root = std::filesystem::temp_directory_path() /
               ("heft-anim-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root / "anim");
        AssetDatabase::SetContentRoot(root.string());
    }
    // Drops the loaded assets and restores the "content" root before deleting the files, so that
    // nothing from this test is found by the next one in the same process.
    void TearDown() override {
        AssetDatabase::UnloadAll();
        AssetDatabase::SetContentRoot("content");
        std::filesystem::remove_all(root);
        TestWorld::TearDown();
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next Load. Only the "anim" directory exists under the root.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    std::filesystem::path root;
};

TEST_F(AnimAssetTest, ControllerLoadsItsClipsByPathAndShares) {
    Write("anim/wave.json", R"({"type": "AnimationClip", "length": 1, "loop": true,
        "curves": [{"path": "Arm", "property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]], "tangents": "linear"}]})");
    Write("anim/hero.json", R"({"type": "AnimatorController",
        "parameters": [{"name": "Waving", "type": "bool"}],
        "layers": [{"states": [{"name": "Idle", "motion": {"length": 1}},
                               {"name": "Wave", "motion": "anim/wave.json"}],
                    "anyStateTransitions": [{"to": "Wave", "conditions": [{"parameter": "Waving"}]}]}]})");
    auto* controller = AssetDatabase::Load<AnimatorController>("anim/hero.json");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->name(), "hero");
    const AnimationClip* wave = AssetDatabase::Load<AnimationClip>("anim/wave.json");
    ASSERT_NE(wave, nullptr);
    // Comparing addresses shows the sharing: a second load of the same path must return the very
    // object the controller's state already refers to.
    EXPECT_EQ(controller->layers[0].states[1].motion.clip, wave) << "one clip shared, not loaded twice";

    engine->AddSystem<AnimationSystem>(0);
    GameObject* hero = Make("Hero");
    GameObject* arm = Make("Arm", hero->transform());
    auto* animator = hero->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetBool("Waving", true);
    // The first step lets the any-state transition see Waving; the next thirty play the clip. The
    // curve turns 90 degrees a second, so 45 degrees is half a second in, and the tolerance of 2
    // degrees is about 0.02 s.
    Step(1);
    Step(30);
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 45.0f, 2.0f);
}

TEST_F(AnimAssetTest, ErrorsGoToTheLoadersErrorList) {
    Write("anim/bad.json", R"({"type": "AnimatorController",
        "layers": [{"states": [{"name": "Idle", "motion": "anim/missing.json"}]}]})");
    DataErrors errors;
    errors.quiet = true;
    Asset* a = AssetDatabase::Load("anim/bad.json", errors);
    ASSERT_NE(a, nullptr) << "a state without its clip still makes a controller";
    // Looks for one entry that matches in file, JSON path and reason together, so other errors in
    // the list neither help nor hurt.
    bool named = false;
    for (const auto& e : errors.list())
        named = named || (e.file == "anim/bad.json" && e.path == "$.layers[0].states[0].motion" &&
                          e.reason.find("cannot load clip \"anim/missing.json\"") != std::string::npos);
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace heft

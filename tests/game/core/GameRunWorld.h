#pragma once
// A headless world that plays the game's own scenes (the shipped build list or the stand-in
// one) as a scripted run does: a clean session before and after, every game type
// registered, each delivered message logged as "Type{fields}", and an input system for
// taps and keys.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SessionState.h"
#include "engine/data/AssetDatabase.h"
#include "engine/input/InputSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/AllTypes.h"
#include "game/core/GameCoreRuntime.h"
#include "game/core/GamePrefs.h"
#include "tests/support/TestWorld.h"

namespace heft::test {

class GameRunWorld : public TestWorld {
protected:
    void SetUp() override {
        SessionState::Reset();
        TestWorld::SetUp();
        CleanGame();
        RegisterAllTypes(TypeRegistry::Instance());
        InstallGameCore();
        SetMessageLogger([this](std::string_view type, std::string_view fields) {
            messages.push_back(std::string(type) + std::string(fields));
        });
        input = &engine->AddSystem<InputSystem>(0);
    }
    void TearDown() override {
        TestWorld::TearDown();
        CleanGame();
    }

    // content/ of the source tree as the asset root.
    static std::string UseShippedContent() {
        const std::string content = SourceDir() + "/content";
        AssetDatabase::SetContentRoot(content);
        return content;
    }

    // Messages logged as "Type{fields}", e.g. Game_GameStarted{"level":1}.
    bool Logged(const std::string& line) const { return Find(line) != std::string::npos; }
    // The index of the first such line at or after `from`, or npos.
    size_t Find(const std::string& line, size_t from = 0) const {
        for (size_t i = from; i < messages.size(); ++i)
            if (messages[i] == line) return i;
        return std::string::npos;
    }

    InputSystem* input = nullptr;
    std::vector<std::string> messages;

private:
    static void CleanGame() {
        SessionState::Reset();
        GamePrefs::DeleteAll();
    }
};

}  // namespace heft::test

#pragma once
// A headless engine for tests: build objects in code, step frames with a fixed dt. SetUp
// and TearDown reset every SessionStatic, so no test sees another's instances or flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SessionState.h"
#include "engine/core/Time.h"

namespace heft::test {

class TestWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs n frames of dt seconds (default 1/60).
    void Step(int frames = 1, float dt = 1.0f / 60.0f);
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
    GameObject* Make(const std::string& name, Transform* parent = nullptr) { return GameObject::Create(name, parent); }
    // Log lines captured since SetUp (warnings and errors prefixed as in the log).
    const std::vector<std::string>& logLines() const { return log_; }
    bool LogContains(const std::string& text) const;

    std::unique_ptr<Engine> engine;

private:
    std::vector<std::string> log_;
    int listener_ = 0;
};

// The source tree (content/, tests/scripts/, test data): HEFT_SOURCE_DIR as CTest sets it,
// else the tree the tests were built from. Every test finds the tree through this.
std::string SourceDir();

// Records hook calls as "name.Hook" into a shared journal, for order tests.
struct Journal {
    std::vector<std::string> entries;
    void Add(const std::string& s) { entries.push_back(s); }
    std::string Joined() const;
    void Clear() { entries.clear(); }
};

}  // namespace heft::test

/*
 * Gives tests an engine with an empty scene that advances only when stepped, plus a searchable
 * copy of the log, and helpers for the source path and call journals.
 */
#include "tests/support/TestWorld.h"

#include <cstdlib>

#include "engine/core/SessionState.h"

namespace heft::test {

std::string SourceDir() {
    if (const char* src = std::getenv("HEFT_SOURCE_DIR")) return src;
    return HEFT_TEST_SOURCE_DIR;
}

void TestWorld::SetUp() {
    SessionState::Reset();  // whatever ran before in this process is not seen here
    Debug::SetEchoToStderr(false);
    listener_ = Debug::AddListener([this](LogType, std::string_view line) { log_.emplace_back(line); });
    engine = std::make_unique<Engine>();
    engine->CreateEmptyScene("Test");
}

void TestWorld::TearDown() {
    // The engine goes while the listener is still attached and before the session state it may use
    // is reset.
    engine.reset();
    Debug::RemoveListener(listener_);
    SessionState::Reset();
}

void TestWorld::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine->Step(dt);
}

void TestWorld::StepSeconds(float seconds, float dt) {
    // Rounds to the nearest frame: 0.25 s at 1/60 is 15 frames, even if the division gives
    // 14.9999.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    Step(frames, dt);
}

bool TestWorld::LogContains(const std::string& text) const {
    for (const auto& l : log_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

std::string Journal::Joined() const {
    std::string s;
    for (const auto& e : entries) {
        if (!s.empty()) s += ' ';
        s += e;
    }
    return s;
}

}  // namespace heft::test

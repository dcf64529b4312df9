#include "game/core/GameInput.h"

#include <array>
#include <cstring>

#include "engine/core/Time.h"

namespace heft {

namespace {
struct State {
    std::array<bool, size_t(GameKey::Count)> held{};
    std::array<int, size_t(GameKey::Count)> downFrame{};
    int pointerFrame = -100;
    bool uiSelected = false;
};
State& state() {
    static State s = [] {
        State x;
        x.downFrame.fill(-100);
        return x;
    }();
    return s;
}
// A press made between frames counts for the frame that follows it.
int NextFrame() { return Time::state().inFrame ? Time::frameCount() + 1 : Time::frameCount(); }
}  // namespace

bool GameInput::PointerDown() { return state().pointerFrame == Time::frameCount(); }
bool GameInput::GetKey(GameKey key) { return state().held[size_t(key)]; }
bool GameInput::GetKeyDown(GameKey key) { return state().downFrame[size_t(key)] == Time::frameCount(); }
bool GameInput::UISelected() { return state().uiSelected; }

void GameInput::PressPointer() { state().pointerFrame = NextFrame(); }
void GameInput::Press(GameKey key) {
    state().held[size_t(key)] = true;
    state().downFrame[size_t(key)] = NextFrame();
}
void GameInput::Release(GameKey key) { state().held[size_t(key)] = false; }
void GameInput::SetUISelected(bool selected) { state().uiSelected = selected; }
void GameInput::Reset() { state() = State{}, state().downFrame.fill(-100), state().pointerFrame = -100; }

GameKey ParseGameKey(const char* name) {
    static const struct {
        const char* n;
        GameKey k;
    } table[] = {{"T", GameKey::T},           {"G", GameKey::G},         {"H", GameKey::H},
                 {"LeftControl", GameKey::LeftControl}, {"Space", GameKey::Space}, {"Escape", GameKey::Escape}};
    for (const auto& e : table)
        if (std::strcmp(e.n, name) == 0) return e.k;
    return GameKey::None;
}

}  // namespace heft

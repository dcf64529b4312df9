#pragma once
// What the game core reads of the player's input: the primary pointer going down, keys,
// and whether a UI element holds the selection. Backed by the engine's input once it
// is in the build; until then fed by Press/Release calls (tests, scripted runs), which
// take effect for the next frame.
#include <cstdint>

namespace heft {

enum class GameKey : uint8_t { None, T, G, H, LeftControl, Space, Escape, Count };

class GameInput {
public:
    static bool PointerDown();             // touch began or mouse button 0 pressed this frame
    static bool GetKey(GameKey key);       // held
    static bool GetKeyDown(GameKey key);   // went down this frame
    static bool UISelected();              // a UI element holds the selection

    // Feeding (test side). A press is seen as "down" in the next frame only.
    static void PressPointer();
    static void Press(GameKey key);
    static void Release(GameKey key);
    static void SetUISelected(bool selected);
    static void Reset();
};

// Name → key for designer fields ("T", "G", "LeftControl"); None when unknown.
GameKey ParseGameKey(const char* name);

}  // namespace heft

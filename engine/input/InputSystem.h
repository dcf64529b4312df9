#pragma once
// Feeds Input once per frame (phase 1), from SDL events when polling is on, and from
// injected events (tests, scripted runs) otherwise or in addition. Injected events are
// queued and applied in order at the next FrameBegin.
//
// A release that arrives in the same frame as its press is held back one frame, so
// GetMouseButtonDown / a Began touch is always seen before the matching Up / Ended.
// The left mouse button drives touch 0 while no finger is down; SDL's synthetic mouse
// events from fingers move the mouse but never make a second touch.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace heft {

class InputSystem : public EngineSystem {
public:
    InputSystem();
    const char* Name() const override { return "Input"; }
    void FrameBegin() override;
    void Shutdown() override;

    // Positions in screen pixels, origin bottom-left.
    void InjectPointerDown(float x, float y, int button = 0);
    void InjectPointerMove(float x, float y);
    void InjectPointerUp(int button = 0);
    void InjectPointerUp(float x, float y, int button = 0);
    // A finger of a touch screen; `finger` is any id that is stable while the finger is down.
    void InjectTouchDown(int64_t finger, float x, float y);
    void InjectTouchMove(int64_t finger, float x, float y);
    void InjectTouchUp(int64_t finger, float x, float y);
    void InjectTouchCancel(int64_t finger);
    void InjectKeyDown(KeyCode key);
    void InjectKeyUp(KeyCode key);
    // Down at the next frame, up at the one after; the modifiers are held alongside.
    void InjectKeyPress(KeyCode key, bool ctrl = false, bool shift = false, bool alt = false);
    void InjectScroll(float dx, float dy);
    void InjectText(const std::string& utf8);
    // Focus lost: fingers are cancelled and held keys and buttons released.
    void InjectFocusLost();

    // SDL: FrameBegin drains SDL's queue; events that are not input go to the listener
    // (the window: quit, resize, focus).
    void SetPollSdl(bool poll) { pollSdl_ = poll; }
    void SetSdlListener(std::function<void(const SDL_Event&)> listener) { sdlListener_ = std::move(listener); }
    void HandleSdlEvent(const SDL_Event& e);

private:
    enum class Kind : uint8_t { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Scroll,
                                TouchDown, TouchMove, TouchUp, TouchCancel, Text, FocusLost };
    struct Event {
        Kind kind;
        int code = 0;       // key or button
        int64_t source = 0; // finger
        float x = 0, y = 0;
        uint32_t textBegin = 0, textLength = 0;
    };
    struct Tracked {
        int64_t source = 0;
        bool fromMouse = false;
        bool beganThisFrame = false;
        float lastChange = 0;
    };

    void Push(const Event& e) { pending_.push_back(e); }
    void Apply(const Event& e);
    void NewFrame();
    int FindTouch(int64_t source, bool fromMouse) const;
    void BeginTouch(int64_t source, bool fromMouse, float x, float y);
    void MoveTouch(int index, float x, float y);
    void EndTouch(int index, TouchPhase phase, const Event& e, bool hasPosition);
    int FreeFingerId() const;
    bool HasFingerTouch() const;

    std::vector<Event> pending_, working_, deferred_;
    std::vector<Tracked> tracked_;  // parallel to Input::State::touches
    std::string pendingText_, workingText_;
    bool pollSdl_ = false;
    std::function<void(const SDL_Event&)> sdlListener_;
};

}  // namespace heft

/*
 * Turns SDL events and injected calls into queued events, and once per frame applies the queue to
 * the shared Input::State that queries read. HandleSdlEvent and the Inject functions queue into
 * pending_; FrameBegin clears the one-frame flags in NewFrame, then runs Apply over the held-back
 * and pending events in order. A release whose press landed in the same frame goes to deferred_
 * and is applied first in the next one. tracked_ runs parallel to the state's touches, so the two
 * must be grown, compacted and indexed together.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/platform/Screen.h"

namespace heft {

namespace {
// Only a label: FindTouch matches the mouse's touch by its fromMouse flag and ignores the source
// there, so a finger whose id is -1 cannot be mistaken for it.
constexpr int64_t kMouseSource = -1;

// Folds any code outside the key range into slot 0, which Apply ignores. This keeps the bitset
// indexing in Apply within bounds for whatever KeyCode a caller injects.
int KeyIndex(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeyCodeCount ? i : 0;
}

// Letters, digits and function keys are mapped by offset, so KeyCode must keep A to Z, Alpha0 to
// Alpha9 and F1 to F12 consecutive: SDLK_c gives A + 2, which is C. Keys without a mapping become
// None and are dropped later by Apply.
KeyCode FromSdlKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        // Both Enter keys share one KeyCode and so one held bit: with both down, letting go of
        // either one releases Return.
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// SDL numbers the middle button 2 and the right one 3, while Input uses 1 for right and 2 for
// middle, hence the explicit mapping. Extra buttons give -1, which the caller drops.
int FromSdlButton(uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// Window points (top-left origin) to render pixels (bottom-left origin).
void WindowToScreen(uint32_t windowId, int wx, int wy, float& x, float& y) {
    // The window size starts as the screen size, so an unknown window id gives a scale of 1. With
    // a 400x300 window on an 800x600 screen, point (100, 50) becomes x = 100 * 800 / 400 = 200 and
    // y = (300 - 50) * 600 / 300 = 500.
    int ww = Screen::width(), wh = Screen::height();
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(w, &ww, &wh);
    // Keeps the divisions below defined when a size comes back as zero.
    if (ww <= 0) ww = 1;
    if (wh <= 0) wh = 1;
    x = static_cast<float>(wx) * static_cast<float>(Screen::width()) / static_cast<float>(ww);
    y = static_cast<float>(wh - wy) * static_cast<float>(Screen::height()) / static_cast<float>(wh);
}
}  // namespace

// Reserves room up front, in the shared Input state as well, so that ordinary frames can queue
// events and track touches without growing these buffers.
InputSystem::InputSystem() {
    pending_.reserve(64);
    working_.reserve(64);
    deferred_.reserve(16);
    tracked_.reserve(10);
    Input::state().touches.reserve(10);
    Input::state().text.reserve(64);
}

void InputSystem::InjectPointerDown(float x, float y, int button) {
    Push({Kind::MouseMove, 0, 0, x, y});
    Push({Kind::MouseDown, button, 0, x, y});
}
void InputSystem::InjectPointerMove(float x, float y) { Push({Kind::MouseMove, 0, 0, x, y}); }
// Carries no position: Apply does not read one from a MouseUp, so the pointer stays where it was.
// The overload below queues a move first for that reason.
void InputSystem::InjectPointerUp(int button) { Push({Kind::MouseUp, button, 0, 0, 0}); }
void InputSystem::InjectPointerUp(float x, float y, int button) {
    Push({Kind::MouseMove, 0, 0, x, y});
    Push({Kind::MouseUp, button, 0, x, y});
}
void InputSystem::InjectTouchDown(int64_t f, float x, float y) { Push({Kind::TouchDown, 0, f, x, y}); }
void InputSystem::InjectTouchMove(int64_t f, float x, float y) { Push({Kind::TouchMove, 0, f, x, y}); }
void InputSystem::InjectTouchUp(int64_t f, float x, float y) { Push({Kind::TouchUp, 0, f, x, y}); }
void InputSystem::InjectTouchCancel(int64_t f) { Push({Kind::TouchCancel, 0, f, 0, 0}); }
void InputSystem::InjectKeyDown(KeyCode k) { Push({Kind::KeyDown, KeyIndex(k)}); }
void InputSystem::InjectKeyUp(KeyCode k) { Push({Kind::KeyUp, KeyIndex(k)}); }
void InputSystem::InjectKeyPress(KeyCode k, bool ctrl, bool shift, bool alt) {
    if (ctrl) InjectKeyDown(KeyCode::LeftControl);
    if (shift) InjectKeyDown(KeyCode::LeftShift);
    if (alt) InjectKeyDown(KeyCode::LeftAlt);
    InjectKeyDown(k);
    // Apply finds the key pressed in this same frame and defers the release; the modifier releases
    // below are deferred the same way, so they end together with the key.
    InjectKeyUp(k);  // held back to the next frame
    if (ctrl) InjectKeyUp(KeyCode::LeftControl);
    if (shift) InjectKeyUp(KeyCode::LeftShift);
    if (alt) InjectKeyUp(KeyCode::LeftAlt);
}
void InputSystem::InjectScroll(float dx, float dy) { Push({Kind::Scroll, 0, 0, dx, dy}); }
// The event stores only an offset and length into one shared buffer. After "ab", injecting "cde"
// queues begin 2 and length 3, so pendingText_ must not be cleared while its events are still
// waiting.
void InputSystem::InjectText(const std::string& utf8) {
    Event e{Kind::Text};
    e.textBegin = static_cast<uint32_t>(pendingText_.size());
    e.textLength = static_cast<uint32_t>(utf8.size());
    pendingText_ += utf8;
    Push(e);
}
void InputSystem::InjectFocusLost() { Push({Kind::FocusLost}); }

void InputSystem::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // Auto-repeat is dropped here because, after a focus loss has cleared the held keys, a
            // repeat would otherwise look like a fresh press.
            if (!e.key.repeat) InjectKeyDown(FromSdlKey(e.key.keysym.sym));
            break;
        case SDL_KEYUP: InjectKeyUp(FromSdlKey(e.key.keysym.sym)); break;
        case SDL_TEXTINPUT: InjectText(e.text.text); break;
        case SDL_MOUSEMOTION: {
            float x, y;
            WindowToScreen(e.motion.windowID, e.motion.x, e.motion.y, x, y);
            // For a move, code 1 marks SDL's mouse made from a finger: Apply then updates the
            // mouse position but leaves the mouse's touch alone.
            Push({Kind::MouseMove, e.motion.which == SDL_TOUCH_MOUSEID ? 1 : 0, 0, x, y});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = FromSdlButton(e.button.button);
            if (b < 0) break;
            float x, y;
            WindowToScreen(e.button.windowID, e.button.x, e.button.y, x, y);
            // The move goes first so that a touch driven by the mouse reaches the release point
            // before MouseUp ends it.
            Push({Kind::MouseMove, 0, 0, x, y});
            // code carries the button; source 1 marks SDL's mouse made from a finger.
            Push({e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, b,
                  e.button.which == SDL_TOUCH_MOUSEID ? 1 : 0, x, y});
            break;
        }
        case SDL_MOUSEWHEEL: InjectScroll(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse already is touch 0
            // SDL gives finger positions as fractions of the window from the top left, so y is
            // flipped: on a 600 pixel high screen, 0.25 becomes 0.75 * 600 = 450.
            float x = e.tfinger.x * static_cast<float>(Screen::width());
            float y = (1.0f - e.tfinger.y) * static_cast<float>(Screen::height());
            Kind k = e.type == SDL_FINGERDOWN ? Kind::TouchDown : e.type == SDL_FINGERUP ? Kind::TouchUp : Kind::TouchMove;
            Push({k, 0, static_cast<int64_t>(e.tfinger.fingerId), x, y});
            break;
        }
        case SDL_WINDOWEVENT:
            // Focus loss is both input and a window matter, so it is queued here and still passed
            // on to the listener.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InjectFocusLost();
            if (sdlListener_) sdlListener_(e);
            break;
        default:
            if (sdlListener_) sdlListener_(e);
            break;
    }
}

// Clears what lasts a single frame and keeps held keys, held buttons and the mouse position. It
// must run before Apply, since the down flags and beganThisFrame decide whether a release is held
// back again.
void InputSystem::NewFrame() {
    Input::State& s = Input::state();
    s.down.reset();
    s.up.reset();
    s.mouseDown = {};
    s.mouseUp = {};
    s.scroll = {};
    s.text.clear();
    // Touches that ended last frame are gone; the rest stand still until they move.
    size_t w = 0;
    // Compacts both arrays in place and keeps their order: if touch 0 ended and touch 1 is live,
    // touch 1 and its tracked_ entry both move to index 0. Skipping one of the two copies would
    // pair touches with the wrong finger.
    for (size_t i = 0; i < s.touches.size(); ++i) {
        TouchPhase p = s.touches[i].phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Canceled) continue;
        s.touches[w] = s.touches[i];
        s.touches[w].phase = TouchPhase::Stationary;
        s.touches[w].deltaPosition = {};
        tracked_[w] = tracked_[i];
        tracked_[w].beganThisFrame = false;
        ++w;
    }
    s.touches.resize(w);
    tracked_.resize(w);
}

void InputSystem::FrameBegin() {
    if (pollSdl_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleSdlEvent(e);
    }
    // Polling came first, so SDL events that arrived since the last frame are already in pending_
    // and count for this one.
    NewFrame();
    working_.clear();
    // Old releases must precede new presses: for a key tapped and then pressed again, the press
    // would be ignored while the key still counted as held. The swap also leaves deferred_ empty
    // for releases that Apply holds back during this pass.
    working_.swap(deferred_);  // releases held back from last frame come first
    working_.insert(working_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    // Text events index into this buffer, so it changes hands together with the events that refer
    // to it.
    workingText_.swap(pendingText_);
    pendingText_.clear();
    for (const Event& e : working_) Apply(e);
    workingText_.clear();
}

// Drops queued and held-back events so that none reaches a later FrameBegin. The SDL listener and
// the polling switch are kept.
void InputSystem::Shutdown() {
    pending_.clear();
    deferred_.clear();
    tracked_.clear();
    Input::Reset();
}

// Returns the index of a live touch, or -1. Touches that ended or were cancelled this frame are
// still listed but skipped, so their phase is not overwritten and a reused finger id can begin
// anew.
int InputSystem::FindTouch(int64_t source, bool fromMouse) const {
    for (size_t i = 0; i < tracked_.size(); ++i) {
        TouchPhase p = Input::state().touches[i].phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Canceled) continue;
        if (tracked_[i].fromMouse == fromMouse && (fromMouse || tracked_[i].source == source))
            return static_cast<int>(i);
    }
    return -1;
}

// Picks the lowest id not in the list: with 0 and 2 taken it returns 1. An ended touch keeps its
// id until NewFrame removes it, so two touches in one frame never share an id.
int InputSystem::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const Touch& t : Input::state().touches) used = used || t.fingerId == id;
        if (!used) return id;
    }
}

// Also counts a finger touch that ended this frame, as it stays tracked until NewFrame; a mouse
// press in that frame therefore starts no touch.
bool InputSystem::HasFingerTouch() const {
    for (const Tracked& t : tracked_)
        if (!t.fromMouse) return true;
    return false;
}

void InputSystem::BeginTouch(int64_t source, bool fromMouse, float x, float y) {
    Input::State& s = Input::state();
    Touch t;
    t.fingerId = FreeFingerId();
    t.position = {x, y};
    t.phase = TouchPhase::Began;
    s.touches.push_back(t);
    tracked_.push_back({source, fromMouse, true, Time::unscaledTime()});
}

void InputSystem::MoveTouch(int index, float x, float y) {
    Touch& t = Input::state().touches[static_cast<size_t>(index)];
    Vector2 p{x, y};
    // An unchanged position leaves the phase and lastChange alone, so a touch that has not moved
    // stays Stationary.
    if (p == t.position) return;
    // Deltas add up within a frame: moves from x = 10 to 13 and then to 18 report 8 in total.
    t.deltaPosition += p - t.position;
    t.position = p;
    float now = Time::unscaledTime();
    t.deltaTime = now - tracked_[static_cast<size_t>(index)].lastChange;
    tracked_[static_cast<size_t>(index)].lastChange = now;
    // Began has to survive a move in the same frame, or queries would miss the start of the touch.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

// Expects a valid index from FindTouch. If the touch began this frame, the whole event is deferred
// with its position, and the touch stays live until the next frame applies it.
void InputSystem::EndTouch(int index, TouchPhase phase, const Event& e, bool hasPosition) {
    if (tracked_[static_cast<size_t>(index)].beganThisFrame) {
        deferred_.push_back(e);
        return;
    }
    // Moving first puts the last stretch into deltaPosition; the final phase is then written over
    // the Moved that MoveTouch may set.
    if (hasPosition) MoveTouch(index, e.x, e.y);
    Input::state().touches[static_cast<size_t>(index)].phase = phase;
}

// Applies one event to the state. Repeated presses and releases of something not held are ignored,
// so the down and up flags mark real changes only.
void InputSystem::Apply(const Event& e) {
    Input::State& s = Input::state();
    switch (e.kind) {
        case Kind::KeyDown:
            if (e.code > 0 && !s.held[static_cast<size_t>(e.code)]) {
                s.held.set(static_cast<size_t>(e.code));
                s.down.set(static_cast<size_t>(e.code));
            }
            break;
        case Kind::KeyUp:
            if (e.code <= 0 || !s.held[static_cast<size_t>(e.code)]) break;
            if (s.down[static_cast<size_t>(e.code)]) {
                deferred_.push_back(e);
                break;
            }
            s.held.reset(static_cast<size_t>(e.code));
            s.up.set(static_cast<size_t>(e.code));
            break;
        case Kind::MouseMove: {
            s.mouseSeen = true;
            s.mousePosition = {e.x, e.y};
            int i = FindTouch(kMouseSource, true);
            if (i >= 0 && e.code == 0) MoveTouch(i, e.x, e.y);
            break;
        }
        case Kind::MouseDown: {
            if (e.code < 0 || e.code > 2) break;
            auto b = static_cast<size_t>(e.code);
            s.mouseSeen = true;
            s.mousePosition = {e.x, e.y};
            // A second press without a release changes no flag and starts no touch, though the
            // position above is still taken.
            if (s.mouseHeld[b]) break;
            s.mouseHeld[b] = true;
            s.mouseDown[b] = true;
            // Only a real left button starts a touch, and only while no finger or earlier mouse
            // touch is present; source 1 is a mouse event made from a finger.
            if (b == 0 && e.source == 0 && !HasFingerTouch() && FindTouch(kMouseSource, true) < 0)
                BeginTouch(kMouseSource, true, e.x, e.y);
            break;
        }
        case Kind::MouseUp: {
            if (e.code < 0 || e.code > 2) break;
            auto b = static_cast<size_t>(e.code);
            if (!s.mouseHeld[b]) break;
            // The mouse's touch begins in the same event that sets mouseDown, so deferring here
            // also keeps its Began and Ended in separate frames.
            if (s.mouseDown[b]) {
                deferred_.push_back(e);
                break;
            }
            s.mouseHeld[b] = false;
            s.mouseUp[b] = true;
            if (b == 0) {
                int i = FindTouch(kMouseSource, true);
                // After a finger has taken over, FindTouch gives -1 here, so the cancelled mouse
                // touch does not turn into Ended.
                if (i >= 0) Input::state().touches[static_cast<size_t>(i)].phase = TouchPhase::Ended;
            }
            break;
        }
        case Kind::Scroll: s.scroll += Vector2{e.x, e.y}; break;
        case Kind::TouchDown: {
            // A finger takes over from the mouse: its touch is cancelled.
            int m = FindTouch(kMouseSource, true);
            // Only the touch is cancelled; the mouse button itself stays held until its own
            // release arrives.
            if (m >= 0) s.touches[static_cast<size_t>(m)].phase = TouchPhase::Canceled;
            // A repeated down for a finger that is still live is ignored, so one source never owns
            // two live touches.
            if (FindTouch(e.source, false) < 0) BeginTouch(e.source, false, e.x, e.y);
            break;
        }
        case Kind::TouchMove: {
            int i = FindTouch(e.source, false);
            if (i >= 0) MoveTouch(i, e.x, e.y);
            break;
        }
        case Kind::TouchUp: {
            int i = FindTouch(e.source, false);
            if (i >= 0) EndTouch(i, TouchPhase::Ended, e, true);
            break;
        }
        case Kind::TouchCancel: {
            int i = FindTouch(e.source, false);
            // A cancel event has no position, its x and y being 0, so EndTouch is told not to move
            // the touch to the origin.
            if (i >= 0) EndTouch(i, TouchPhase::Canceled, e, false);
            break;
        }
        case Kind::Text: s.text.append(workingText_, e.textBegin, e.textLength); break;
        case Kind::FocusLost:
            // Starts at 1 because slot 0 stands for no key and is never set as held.
            for (size_t k = 1; k < static_cast<size_t>(kKeyCodeCount); ++k)
                if (s.held[k]) {
                    s.held.reset(k);
                    s.up.set(k);
                }
            for (size_t b = 0; b < 3; ++b)
                if (s.mouseHeld[b]) {
                    s.mouseHeld[b] = false;
                    s.mouseUp[b] = true;
                }
            for (Touch& t : s.touches)
                if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
            // These releases have just been carried out. If one stayed queued and the key were
            // pressed again later in this frame, it would end that new press in the next frame.
            deferred_.clear();
            break;
    }
}

}  // namespace heft

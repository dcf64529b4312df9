/*
 * Keeps the render size, the drawable size and the DPI in one per-session state, reached through
 * Shown. The render size is the requested one while a request stands, otherwise the drawable size.
 * Each request also moves a version number, which a reader can compare with the one it last saw.
 */
#include "engine/platform/Screen.h"

#include "engine/core/SessionState.h"
namespace heft {

namespace {
struct ScreenState {
    int drawableW = 540, drawableH = 960;
    int requestW = 0, requestH = 0;
    bool fullscreen = false;
    float dpi = 160.0f;
    unsigned version = 0;
    bool operator==(const ScreenState&) const = default;
};
// A resolution set by a scene holds until the session ends.
ScreenState& Shown() {
    static SessionStatic<ScreenState> s;
    return s;
}
}  // namespace

int Screen::width() { return Shown().requestW > 0 ? Shown().requestW : Shown().drawableW; }
int Screen::height() { return Shown().requestH > 0 ? Shown().requestH : Shown().drawableH; }
float Screen::dpi() { return Shown().dpi; }
bool Screen::fullScreen() { return Shown().fullscreen; }

void Screen::SetResolution(int w, int h, bool fullscreen) {
    auto& s = Shown();
    // Both sizes are set or both cleared, so width and height never mix sources: on a 1080 x 1920
    // drawable, a request of 540 x 0 gives 1080 x 1920.
    if (w > 0 && h > 0) {
        s.requestW = w;
        s.requestH = h;
    } else {
        s.requestW = s.requestH = 0;
    }
    s.fullscreen = fullscreen;
    ++s.version;
}

void Screen::SetDrawableSize(int w, int h) {
    Shown().drawableW = w > 0 ? w : 1;
    Shown().drawableH = h > 0 ? h : 1;
}
void Screen::SetDpi(float dpi) { Shown().dpi = dpi > 0 ? dpi : 160.0f; }
int Screen::drawableWidth() { return Shown().drawableW; }
int Screen::drawableHeight() { return Shown().drawableH; }
unsigned Screen::requestVersion() { return Shown().version; }
int Screen::requestedWidth() { return Shown().requestW; }
int Screen::requestedHeight() { return Shown().requestH; }

}  // namespace heft

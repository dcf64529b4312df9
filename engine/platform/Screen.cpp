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
ScreenState& S() {
    static SessionStatic<ScreenState> s;
    return s;
}
}  // namespace

int Screen::width() { return S().requestW > 0 ? S().requestW : S().drawableW; }
int Screen::height() { return S().requestH > 0 ? S().requestH : S().drawableH; }
float Screen::dpi() { return S().dpi; }
bool Screen::fullScreen() { return S().fullscreen; }

void Screen::SetResolution(int w, int h, bool fullscreen) {
    auto& s = S();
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
    S().drawableW = w > 0 ? w : 1;
    S().drawableH = h > 0 ? h : 1;
}
void Screen::SetDpi(float dpi) { S().dpi = dpi > 0 ? dpi : 160.0f; }
int Screen::drawableWidth() { return S().drawableW; }
int Screen::drawableHeight() { return S().drawableH; }
unsigned Screen::requestVersion() { return S().version; }
int Screen::requestedWidth() { return S().requestW; }
int Screen::requestedHeight() { return S().requestH; }

}  // namespace heft

#pragma once
// The size of what the game renders, in pixels. The window may be larger (high-DPI, or a
// reduced rendering resolution scaled up): game code only ever sees the render size.
namespace heft {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    // Renders at w x h and scales the result to the window; 0 or less returns to the
    // window's own size.
    static void SetResolution(int w, int h, bool fullscreen);

    // Engine side: the window (or offscreen target) reports its drawable size here.
    static void SetDrawableSize(int w, int h);
    static void SetDpi(float dpi);
    static int drawableWidth();
    static int drawableHeight();
    // Bumped on every SetResolution, so the window can apply it once.
    static unsigned requestVersion();
    static int requestedWidth();
    static int requestedHeight();
};

}  // namespace heft

#pragma once
// The root of a UI hierarchy. Screen-space canvases fill the screen: their root
// rectangle is the screen size over the scale factor and one world unit is one pixel
// (origin bottom-left), so hit tests and drawing work in pixels. A world-space canvas
// keeps the RectTransform its scene gives it. Canvases draw in sortingOrder (higher on top).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vector2.h"

namespace heft {

template <class T>
class TypeBuilder;


class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // Distance of a screen-space-camera canvas in front of its camera (drawn as overlay here).
    float planeDistance = 100.0f;

    float scaleFactor() const { return scaleFactor_; }
    // Set by the CanvasScaler each layout; a canvas without one keeps what code sets.
    void SetScaleFactor(float s) { scaleFactor_ = s > 0.0001f ? s : 0.0001f; }
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    // Lays out this canvas: scaler, root rectangle, and the rectangles below it that changed
    // (every active one with everyRect).
    void UpdateLayout(bool everyRect = false);

    // The screen in pixels; the renderer or the app sets it when the window or target changes.
    static Vector2 screenSize() { return screenSize_; }
    static void SetScreenSize(Vector2 pixels) { screenSize_ = pixels; }
    // Enabled root canvases, sorted by sortingOrder (stable: enable order breaks ties).
    static const std::vector<Canvas*>& SortedRootCanvases();
    static void ForceUpdateCanvases();

    static void Reflect(TypeBuilder<Canvas>& t);

    // Each canvas made keeps room for itself in the enabled list, so enabling one in play
    // (an overlay's canvas, shown mid-level) never grows the list.
    Canvas();
    ~Canvas() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0f;
    static SessionStatic<Vector2> screenSize_;
};

}  // namespace heft

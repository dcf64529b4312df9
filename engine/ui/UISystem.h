#pragma once
// The UI's part of the frame: before Update it lays out the canvases and routes this
// frame's pointers and typed text to the current EventSystem; after LateUpdate it lays
// out again (code moved things in Update); it hands the canvases' draw lists to the
// RenderSystem: world-space canvases in each camera's pass, screen-space canvases on top
// of the scene in its overlay pass. A run without a RenderSystem draws no UI.
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/IOverlayRenderer.h"
#include "engine/ui/EventSystem.h"

namespace heft {

class UIRenderer;

class UISystem : public EngineSystem, public IOverlayRenderer {
public:
    // drawing = false for headless runs: layout and events only, no GL.
    explicit UISystem(bool drawing = false);
    ~UISystem() override;
    const char* Name() const override { return "UI"; }
    void PreUpdate() override;
    void PostLateUpdate() override;
    void Shutdown() override;
    void RenderWorld(DrawListRenderer& out, const Camera& camera, const Matrix4x4& viewProjection) override;
    void RenderOverlay(DrawListRenderer& out, int width, int height) override;

    // Reads Input (mouse, touches, typed text, editing keys) each frame; off when a test
    // drives the EventSystem itself.
    bool readInput = true;
    UIRenderer* renderer() const { return renderer_.get(); }

private:
    void RouteInput(EventSystem& es);
    std::unique_ptr<UIRenderer> renderer_;
    std::vector<PointerSample> samples_;
    class RenderSystem* overlayHost_ = nullptr;
};

}  // namespace heft

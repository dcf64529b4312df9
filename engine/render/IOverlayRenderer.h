#pragma once
// Something that hands draw lists to the renderer each frame (the UI). RenderWorld runs
// inside every camera's pass, after its transparent queue, with the camera's depth
// buffer; RenderOverlay runs once after post-processing, in screen pixels.
#include "engine/math/Matrix4x4.h"

namespace heft {

class Camera;
class DrawListRenderer;

class IOverlayRenderer {
public:
    virtual ~IOverlayRenderer() = default;
    virtual void RenderWorld(DrawListRenderer& out, const Camera& camera, const Matrix4x4& viewProjection) {
        (void)out, (void)camera, (void)viewProjection;
    }
    virtual void RenderOverlay(DrawListRenderer& out, int width, int height) = 0;
};

}  // namespace heft

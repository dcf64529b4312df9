#pragma once
// Builds the canvases' draw lists: graphics in hierarchy order, canvases by sortingOrder,
// a command per change of texture or clip rectangle (Masks become scissor rectangles on
// screen-space canvases). Screen-space canvases go to the renderer's overlay pass in
// pixels, on top of everything; world-space canvases (labels over level objects) go to
// each camera's pass with its view-projection, depth-tested against the scene. This
// class is plain CPU work; engine/render draws the lists.
#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace heft {

class DrawListRenderer;
class Graphic;
class Transform;

class UIRenderer {
public:
    // Builds the draw list of every enabled screen-space (or world-space) canvas; world
    // canvases only when their layer is in `layerMask` (a camera's culling mask).
    void Collect(bool worldSpace = false, int layerMask = ~0);
    // Collect, then hand the list to `out` for a framebuffer of screen x screen pixels.
    void SubmitScreenCanvases(DrawListRenderer& out, Vector2 screen);
    // Collect the world-space canvases this camera sees and hand them to `out`.
    void SubmitWorldCanvases(DrawListRenderer& out, const Matrix4x4& viewProjection, int cullingMask);

    const DrawList& drawList() const { return list_; }
    const std::vector<DrawVertex>& vertices() const { return list_.vertices; }
    const std::vector<uint32_t>& indices() const { return list_.indices; }
    const std::vector<DrawCommand>& commands() const { return list_.commands; }
    // The graphics drawn, in order (for tests and debugging).
    const std::vector<Graphic*>& drawnGraphics() const { return drawn_; }

private:
    void Walk(Transform* t, float alpha, bool clipped, Rect clip);
    void Append(Graphic& g, float alpha, bool clipped, Rect clip);

    DrawList list_;
    std::vector<Graphic*> drawn_;
    bool worldSpace_ = false;
};

}  // namespace heft

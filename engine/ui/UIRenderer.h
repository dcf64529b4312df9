#pragma once
// Draws canvases as one vertex stream: graphics in hierarchy order, canvases by
// sortingOrder, a draw call per change of texture or clip rectangle (Masks become scissor
// rectangles on screen-space canvases). Screen-space canvases draw in pixels on top of
// everything; world-space canvases (labels over level objects) draw with the camera's
// view-projection, depth-tested against the scene. Collect() is plain CPU work (what the
// tests look at); the Draw calls need a current GL context and use libepoxy directly.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIVertex.h"

namespace heft {

class Canvas;
class Graphic;
class Transform;
struct UITexture;

struct UIDrawCommand {
    UITexture* texture = nullptr;  // null: the built-in white
    bool clipped = false;
    Rect clip;  // pixels
    uint32_t firstIndex = 0, indexCount = 0;
};

struct UIScreenVertex {
    float x, y, z, u, v;
    Color32 color;
};

class UIRenderer {
public:
    UIRenderer() = default;
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    // Builds the draw list of every enabled screen-space (or world-space) canvas.
    void Collect(bool worldSpace = false);
    // Collect, then draw into the current framebuffer of screen x screen pixels.
    void DrawScreenCanvases(Vector2 screen);
    // Collect the world-space canvases and draw them with this view-projection matrix.
    void DrawWorldCanvases(const Matrix4x4& viewProjection);
    void ReleaseGpu();

    const std::vector<UIScreenVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<UIDrawCommand>& commands() const { return commands_; }
    // The graphics drawn, in order (for tests and debugging).
    const std::vector<Graphic*>& drawnGraphics() const { return drawn_; }

private:
    void Walk(Transform* t, float alpha, bool clipped, Rect clip);
    void Append(Graphic& g, float alpha, bool clipped, Rect clip);
    bool EnsureGpu();
    void Submit(const Matrix4x4& matrix, bool depthTest);
    uint32_t TextureHandle(UITexture* t);

    std::vector<UIScreenVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UIDrawCommand> commands_;
    std::vector<Graphic*> drawn_;

    uint32_t generation_ = 0;
    uint32_t program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0;
    int matrixLoc_ = -1, texLoc_ = -1;
    bool worldSpace_ = false;
    size_t vboCapacity_ = 0, eboCapacity_ = 0;
};

}  // namespace heft

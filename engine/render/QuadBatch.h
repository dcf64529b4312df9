#pragma once
// 2D quads in screen pixels (origin bottom-left) for overlays such as UI canvases: each
// quad has a texture, uvs and a colour; consecutive quads with the same texture and clip
// rectangle go out in one draw. Only valid inside IOverlayRenderer::RenderOverlay.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace heft {

class Texture;

struct OverlayVertex {
    Vector2 position;  // pixels
    Vector2 uv;
    Color color = Color::white();
};

class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // An axis-aligned rectangle from p0 (bottom-left) to p1 (top-right). Null texture: white.
    void Draw(Texture* texture, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color color);
    // Any four corners, in the order bottom-left, bottom-right, top-right, top-left.
    void DrawQuad(Texture* texture, const OverlayVertex corners[4]);
    // Later quads are clipped to this rectangle (pixels); width or height 0 turns clipping off.
    void SetClipRect(int x, int y, int width, int height);
    void Flush();

    int width() const { return width_; }
    int height() const { return height_; }
    int drawCalls() const { return drawCalls_; }
    int quadCount() const { return quads_; }

    // Renderer side.
    void Begin(int width, int height, bool gpu);
    void End();

private:
    std::vector<OverlayVertex> vertices_;
    Texture* texture_ = nullptr;
    int clip_[4] = {0, 0, 0, 0};
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0, quads_ = 0;
    bool gpu_ = false;
    uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0, generation_ = 0;
    size_t iboQuads_ = 0;
    class ShaderProgram* program_ = nullptr;
    friend class RenderSystem;
};

// Draws after the 3D pass and post-processing (UI canvases, debug overlays).
class IOverlayRenderer {
public:
    virtual ~IOverlayRenderer() = default;
    virtual void RenderOverlay(QuadBatch& batch, int width, int height) = 0;
};

}  // namespace heft

/*
 * Flattens the canvas hierarchies into one vertex, index and command list and hands it to a
 * DrawListRenderer. Both Submit methods start with Collect, which empties the list and walks each
 * matching canvas depth first, a parent before its children. Walk passes alpha and clip down by
 * value, and Append turns each graphic's mesh into vertices and commands. Screen and world passes
 * share list_, drawn_ and worldSpace_, so each Collect replaces the result of the one before.
 */
#include "engine/ui/UIRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawListRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace heft {

namespace {
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

void UIRenderer::Collect(bool worldSpace, int layerMask) {
    worldSpace_ = worldSpace;
    list_.Clear();
    drawn_.clear();
    for (Canvas* c : Canvas::SortedRootCanvases()) {
        if ((c->renderMode == RenderMode::WorldSpace) != worldSpace) continue;
        // The & 31 keeps the shift within an int's 32 bits.
        if (worldSpace && !(layerMask & (1 << (c->gameObject()->layer() & 31)))) continue;
        Walk(c->transform(), 1.0f, false, {});
    }
}

void UIRenderer::Walk(Transform* t, float alpha, bool clipped, Rect clip) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // alpha is this call's own copy, so a group affects its subtree but not its siblings. A group
    // of 0.5 under 0.5 gives 0.25, or 0.5 when it ignores parent groups.
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled())
        alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    if (alpha <= 0.0f) return;
    Mask* mask = go->GetComponent<Mask>();
    const bool masking = mask && mask->isActiveAndEnabled() && !worldSpace_;  // scissors are screen rectangles
    // A mask's own graphic is appended before its rectangle is applied, so only masks further up
    // clip it.
    if (auto* gr = go->GetComponent<Graphic>(); gr && gr->isActiveAndEnabled() && (!masking || mask->showMaskGraphic))
        Append(*gr, alpha, clipped, clip);
    if (masking) {
        clip = clipped ? Intersect(clip, mask->clipRect()) : mask->clipRect();
        clipped = true;
    }
    for (Transform* c : t->children()) Walk(c, alpha, clipped, clip);
}

void UIRenderer::Append(Graphic& g, float alpha, bool clipped, Rect clip) {
    const VertexHelper& mesh = g.GetMesh();
    if (mesh.indices.empty()) return;
    drawn_.push_back(&g);
    const Matrix4x4& m = g.transform()->localToWorldMatrix();
    std::vector<DrawVertex>& vertices = list_.vertices;
    std::vector<uint32_t>& indices = list_.indices;
    std::vector<DrawCommand>& commands = list_.commands;
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (const UIVertex& v : mesh.vertices) {
        Vector3 p = m.MultiplyPoint3x4({v.position.x, v.position.y, 0});
        Color32 c = v.color;
        // Adding 0.5 rounds to nearest instead of truncating: 255 at alpha 0.5 becomes 128.
        if (alpha < 1.0f) c.a = static_cast<uint8_t>(static_cast<float>(c.a) * alpha + 0.5f);
        vertices.push_back({p.x, p.y, worldSpace_ ? p.z : 0.0f, v.uv.x, v.uv.y, c});
    }
    const uint32_t first = static_cast<uint32_t>(indices.size());
    // Mesh indices count from 0 per graphic, so they are shifted past the vertices already listed:
    // with base 4, index 0 becomes 4.
    for (uint32_t i : mesh.indices) indices.push_back(base + i);
    Texture* tex = g.mainTexture();
    if (!commands.empty()) {
        DrawCommand& last = commands.back();
        const bool sameClip = last.clipped == clipped &&
                              (!clipped || (last.clip.x == clip.x && last.clip.y == clip.y &&
                                            last.clip.width == clip.width && last.clip.height == clip.height));
        // Only the last command may be extended, which keeps the draw order: textures A, B, A need
        // three commands. Clip rectangles are compared only when both sides are clipped.
        if (last.texture == tex && sameClip) {
            last.indexCount += static_cast<uint32_t>(mesh.indices.size());
            return;
        }
    }
    commands.push_back(
        {tex, clipped, {clip.x, clip.y, clip.width, clip.height}, first, static_cast<uint32_t>(mesh.indices.size())});
}

void UIRenderer::SubmitScreenCanvases(DrawListRenderer& out, Vector2 screen) {
    Collect(false);
    out.Submit(list_, Matrix4x4::Ortho(0, screen.x, 0, screen.y, -1, 1), false);
}

void UIRenderer::SubmitWorldCanvases(DrawListRenderer& out, const Matrix4x4& viewProjection, int cullingMask) {
    Collect(true, cullingMask);
    out.Submit(list_, viewProjection, true);
}

}  // namespace heft

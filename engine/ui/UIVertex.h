#pragma once
// CPU geometry of one graphic: positions in the graphic's local rectangle space, texture
// coordinates and colours. The renderer transforms positions to the canvas per frame.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"

namespace heft {

struct UIVertex {
    Vector2 position;
    Vector2 uv;
    Color32 color;
};

class VertexHelper {
public:
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    uint32_t AddVert(Vector2 p, Vector2 uv, Color32 c) {
        vertices.push_back({p, uv, c});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Axis-aligned quad from min to max with uv from uvMin to uvMax.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color32 c) {
        uint32_t i = AddVert(min, uvMin, c);
        AddVert({min.x, max.y}, {uvMin.x, uvMax.y}, c);
        AddVert(max, uvMax, c);
        AddVert({max.x, min.y}, {uvMax.x, uvMin.y}, c);
        AddTriangle(i, i + 1, i + 2);
        AddTriangle(i + 2, i + 3, i);
    }
    size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace heft

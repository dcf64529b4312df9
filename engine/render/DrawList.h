#pragma once
// Indexed, textured, vertex-coloured triangles built on the CPU (the UI's canvases) for
// the renderer to draw in one stream: a command per change of texture or clip rectangle.
// Positions are in whatever space the submitted matrix maps to clip space (pixels for
// the screen overlay, world units for world-space canvases).
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"

namespace heft {

class Texture;

struct DrawVertex {
    float x, y, z, u, v;
    Color32 color;
};

struct DrawClip {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin bottom-left
};

struct DrawCommand {
    Texture* texture = nullptr;  // null: the built-in white
    bool clipped = false;
    DrawClip clip;
    uint32_t firstIndex = 0, indexCount = 0;
};

struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;
    // Keeps the capacity: lists are rebuilt every frame without allocating.
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    bool empty() const { return commands.empty(); }
};

}  // namespace heft

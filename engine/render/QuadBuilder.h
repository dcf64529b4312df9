#pragma once
// Appends coloured, textured quads to a dynamic mesh; world-built renderers (particles,
// trails, lines, sprites, text) fill their mesh with it every frame without reallocating.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace heft {

class Mesh;

class QuadBuilder {
public:
    explicit QuadBuilder(Mesh& mesh);
    ~QuadBuilder();  // writes the triangles and marks the mesh modified
    QuadBuilder(const QuadBuilder&) = delete;
    QuadBuilder& operator=(const QuadBuilder&) = delete;

    // Corners in order bottom-left, bottom-right, top-right, top-left as seen from the front.
    void Quad(Vector3 bl, Vector3 br, Vector3 tr, Vector3 tl, Vector2 uv0, Vector2 uv1, Color c, Vector3 normal);
    // A camera-facing square of `size` around `centre`, rotated by `rotation` degrees.
    void Billboard(Vector3 centre, Vector3 camRight, Vector3 camUp, float size, float rotation, Color c);
    Mesh& mesh() { return mesh_; }

private:
    Mesh& mesh_;
};

}  // namespace heft

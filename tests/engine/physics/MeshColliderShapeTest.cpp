// Which edges of a mesh collider's triangles are seams of one surface.
#include "engine/physics/MeshColliderShape.h"

#include <gtest/gtest.h>

#include <vector>

namespace heft::test {
namespace {

struct SeamCase {
    const char* name;
    std::vector<btVector3> vertices;
    std::vector<int> triangles;  // two triangles
    unsigned first, second;      // seam bits expected on each
};

TEST(MeshColliderShape, FindsTheSeamsOfOneSurface) {
    // Two triangles over the unit square's diagonal (0,0,0)-(1,0,1): edge 0 of the first
    // (corner 0 to corner 1), edge 2 (corner 2 to corner 0) of the second unless wound the
    // other way round.
    const std::vector<btVector3> flat = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const SeamCase cases[] = {
        {"a flat square", flat, {0, 2, 1, 0, 3, 2}, 1u << 0, 1u << 2},
        {"wound the other way round", flat, {0, 2, 1, 0, 2, 3}, 1u << 0, 1u << 0},
        {"corners duplicated", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 0}, {0, 0, 1}, {1, 0, 1}},
         {0, 2, 1, 3, 4, 5}, 1u << 0, 1u << 2},
        {"bent 7 degrees", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0.087f, 1}}, {0, 2, 1, 0, 3, 2}, 1u << 0, 1u << 2},
        {"bent 40 degrees: a ridge", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0.58f, 1}}, {0, 2, 1, 0, 3, 2}, 0, 0},
        {"folded upright", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 1.5f, 0.5f}}, {0, 2, 1, 0, 3, 2}, 0, 0},
        {"folded back onto itself", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 0.5f}}, {0, 2, 1, 0, 2, 3}, 0, 0},
        {"apart", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {3, 0, 0}, {4, 0, 0}, {4, 0, 1}}, {0, 2, 1, 3, 5, 4}, 0, 0},
    };
    for (const SeamCase& c : cases) {
        SCOPED_TRACE(c.name);
        btTriangleIndexVertexArray mesh(2, const_cast<int*>(c.triangles.data()), 3 * sizeof(int),
                                        static_cast<int>(c.vertices.size()), const_cast<btScalar*>(&c.vertices[0][0]),
                                        sizeof(btVector3));
        const MeshColliderShape shape(&mesh, btVector3(1, 1, 1));
        EXPECT_EQ(shape.SeamEdges(0, 0), c.first);
        EXPECT_EQ(shape.SeamEdges(0, 1), c.second);
        EXPECT_EQ(shape.SeamEdges(0, 2), 0u);  // no such triangle
        EXPECT_EQ(MeshColliderShape::Of(&shape), &shape);
    }
    btBoxShape box(btVector3(1, 1, 1));
    EXPECT_EQ(MeshColliderShape::Of(&box), nullptr);
}

}  // namespace
}  // namespace heft::test

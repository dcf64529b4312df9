#pragma once
// Vertex data (positions, normals, UVs, colours), triangles in sub-meshes, bone weights
// with bind poses, and blend shapes with frames. The GPU copy is made on first draw and
// refreshed after MarkModified(). Primitives and a JSON format make meshes for content.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace heft {

struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 1, weight1 = 0, weight2 = 0, weight3 = 0;
};

struct BlendShapeFrame {
    float weight = 100;  // the shape weight at which these deltas apply fully
    std::vector<Vector3> deltaVertices, deltaNormals;
};

struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;  // ascending weight
};

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class Mesh : public Asset {
public:
    Mesh() = default;
    ~Mesh() override;

    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;
    std::vector<BlendShape> blendShapes;

    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    void SetSubMeshCount(int n) { submeshes_.resize(static_cast<size_t>(n < 1 ? 1 : n)); }
    const std::vector<uint32_t>& GetTriangles(int submesh) const;
    void SetTriangles(std::vector<uint32_t> triangles, int submesh = 0);
    size_t indexCount() const;

    int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    int GetBlendShapeIndex(const std::string& name) const;  // -1 when absent
    void AddBlendShapeFrame(const std::string& name, float weight, std::vector<Vector3> deltaVertices,
                            std::vector<Vector3> deltaNormals = {});

    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    // The bounds of the vertices as last marked (recalculated when MarkModified() was
    // called since): what culling uses, since code that edits vertices marks them for the
    // GPU but may not recalculate the bounds.
    const Bounds& drawBounds() {
        if (boundsVersion_ != version_) {
            RecalculateBounds();
            boundsVersion_ = version_;
        }
        return bounds_;
    }
    void Clear();
    // Vertex data changed: the next draw uploads it again (streamed when marked dynamic).
    void MarkModified() { ++version_; }
    void MarkDynamic() { dynamic_ = true; }

    static std::unique_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // Shared primitives by name: "Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad".
    static Mesh* Builtin(const std::string& name);
    // {"type": "Mesh", "vertices": [[x,y,z]...], "normals", "uv", "colors",
    //  "submeshes": [[i...]...] (or "triangles"), "boneWeights": [{"bones":[..], "weights":[..]}],
    //  "bindposes": [[16 floats, column-major]...], "blendShapes": [{"name", "frames": [{"weight", "deltaVertices"}]}]}
    // False with `error` naming the field and the reason.
    bool FromJson(const nlohmann::json& j, std::string& error);

    // Renderer side.
    struct Gpu {
        uint32_t vao = 0, vbo = 0, ibo = 0;
        uint32_t version = 0, generation = 0;
    };
    // Binds the vertex array (uploading when needed); false when there is nothing to draw.
    bool Bind();
    size_t SubMeshOffset(int submesh) const;

private:
    std::vector<std::vector<uint32_t>> submeshes_{1};
    Bounds bounds_;
    uint32_t version_ = 1;
    uint32_t boundsVersion_ = 0;
    bool dynamic_ = false;
    Gpu gpu_;
    std::vector<float> staging_;
    std::vector<uint32_t> stagingIndices_;
};

}  // namespace heft

/*
 * Declares a renderer that stores points and styling and produces its mesh only when GetGeometry
 * is called for a camera. Changes to the points or fields therefore show up at the next such call.
 */
#pragma once
// A camera-facing ribbon through a list of points.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace heft {

template <class T>
class TypeBuilder;

class LineRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<LineRenderer>& t);
    LineRenderer();
    ~LineRenderer() override;
    // When false, points are relative to this object's transform and follow it.
    bool useWorldSpace = true;
    // Adds a segment from the last point back to the first.
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white(), endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // A negative count empties the list.
    void SetPositionCount(int n) { positions_.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    void SetPosition(int i, Vector3 p);
    Vector3 GetPosition(int i) const;
    void SetPositions(const std::vector<Vector3>& p) { positions_ = p; }

    // Returns false below two points and leaves both outputs untouched. The mesh stays owned by
    // this object and is rewritten by the next call.
    bool GetGeometry(const Camera& camera, Mesh*& mesh, Matrix4x4& model) override;
    const char* defaultShader() const override { return "Unlit"; }
    Bounds bounds() const override;

    // Shared by trails: a ribbon through world points with a width and colour per point.
    static void BuildRibbon(Mesh& mesh, const Vector3* points, const float* widths, const Color* colors, size_t n,
                            Vector3 cameraPosition);

private:
    std::vector<Vector3> positions_;
    // This and the next two arrays are working space for GetGeometry, kept as members to reuse
    // their capacity.
    std::vector<Vector3> world_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
    std::unique_ptr<Mesh> mesh_;
};

}  // namespace heft

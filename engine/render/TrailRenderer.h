#pragma once
// A ribbon behind a moving object: a point is recorded whenever the object has moved
// minVertexDistance, and points older than `time` seconds fade out and drop.
#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"

namespace heft {

template <class T>
class TypeBuilder;

class TrailRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<TrailRenderer>& t);
    TrailRenderer();
    ~TrailRenderer() override;
    float time = 1.0f;
    float startWidth = 0.3f, endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    bool useWidthCurve = false;
    AnimationCurve widthCurve;  // over the trail, 0 at the head, 1 at the tail
    Gradient colorGradient;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool autodestruct = false;

    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Records the current position and drops old points (RenderSystem, after LateUpdate).
    void Tick(float now);

    void OnEnable() override;
    void OnDisable() override;
    bool GetGeometry(const Camera& camera, Mesh*& mesh, Matrix4x4& model) override;
    const char* defaultShader() const override { return "Particle"; }
    Texture* mainTextureOverride() const override;
    Bounds bounds() const override;
    static const std::vector<TrailRenderer*>& All();

private:
    struct Point {
        Vector3 position;
        float born;
    };
    std::vector<Point> points_;
    std::vector<Vector3> world_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
    std::unique_ptr<Mesh> mesh_;
    float now_ = 0;
};

}  // namespace heft

#pragma once
// A textured quad in the object's x-y plane, facing -z; `pixelsPerUnit` sets its size.
#include <memory>

#include "engine/math/Vector4.h"
#include "engine/render/Renderer.h"

namespace heft {

template <class T>
class TypeBuilder;

class SpriteRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<SpriteRenderer>& t);
    SpriteRenderer();
    ~SpriteRenderer() override;
    Texture* sprite = nullptr;
    Vector4 spriteRect{0, 0, 1, 1};  // normalised region of the texture: x, y, width, height
    Color color = Color::white();
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};
    bool flipX = false, flipY = false;

    bool GetGeometry(const Camera& camera, Mesh*& mesh, Matrix4x4& model) override;
    Texture* mainTextureOverride() const override;
    const char* defaultShader() const override { return "Sprite"; }
    Bounds bounds() const override;

private:
    std::unique_ptr<Mesh> mesh_;
};

// A soft round shadow on the ground under its object: cheap, and what casual games use
// instead of shadow maps. Fades and shrinks as the object rises above `groundHeight`.
class BlobShadow : public Renderer {
public:
    static void Reflect(TypeBuilder<BlobShadow>& t);
    BlobShadow();
    ~BlobShadow() override;
    Vector2 size{1, 1};  // metres on x and z
    float groundHeight = 0.0f;
    float opacity = 0.45f;
    float fadeHeight = 4.0f;  // height at which the shadow is gone

    bool GetGeometry(const Camera& camera, Mesh*& mesh, Matrix4x4& model) override;
    Texture* mainTextureOverride() const override;
    const char* defaultShader() const override { return "BlobShadow"; }
    // The quad lies on the ground in world space: culled by where the shadow falls, not by
    // where its object is (an object above the view still shows its shadow).
    bool frustumCullable() const override { return true; }

private:
    std::unique_ptr<Mesh> mesh_;
};

}  // namespace heft

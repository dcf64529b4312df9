#pragma once
// Text in the world: a line or several, in the object's x-y plane, readable from -z
// (from a camera looking along +z), anchored and aligned like a sign.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace heft {

template <class T>
class TypeBuilder;

class FontAtlas;

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
public:
    static void Reflect(TypeBuilder<TextMesh>& t);
    TextMesh();
    ~TextMesh() override;

    std::string text;
    std::string font = "DejaVuSans-Bold";
    int fontSize = 64;          // raster size in pixels (sharpness)
    float characterSize = 1.0f; // metres per line of text
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color color = Color::white();
    float lineSpacing = 1.0f;

    bool GetGeometry(const Camera& camera, Mesh*& mesh, Matrix4x4& model) override;
    Texture* mainTextureOverride() const override;
    const char* defaultShader() const override { return "Text"; }
    Bounds bounds() const override;
    // Builds the glyph quads (local space); false when the font cannot be loaded.
    bool Build(Mesh& out);

private:
    std::unique_ptr<Mesh> mesh_;
    std::string builtText_;
    Color builtColor_;
    int builtSize_ = 0;
    float builtCharSize_ = 0;
    TextAnchor builtAnchor_{};
    TextAlignment builtAlign_{};
};

}  // namespace heft

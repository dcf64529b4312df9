#pragma once
// A region of a texture with a 9-slice border (left, bottom, right, top, in pixels).
// Built-in sprites are drawn procedurally so the UI needs no image files: "White",
// "RoundedRect", "Circle", "Shadow" (a soft blurred rounded rectangle), "Check".
// Sprite assets are JSON files:
//   {"type": "Sprite", "shape": "RoundedRect"}
//   {"type": "Sprite", "image": "prefabs/ui/art/coin.png", "border": [8, 8, 8, 8]}
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Asset.h"
#include "engine/math/Vector4.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Texture.h"

namespace heft {

class Sprite : public Asset {
public:
    Texture* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }        // pixels in the texture
    Vector4 border() const { return border_; }  // left, bottom, right, top
    bool hasBorder() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }

    // A built-in shape by name (see above); null for an unknown name.
    static Sprite* Builtin(std::string_view name);
    // A sprite over caller-made pixels (tests, generated art).
    static std::unique_ptr<Sprite> FromPixels(std::string name, int w, int h, std::vector<uint8_t> rgba,
                                              Vector4 border = {});
    // A texture for UI pixels (w x h x 4 bytes, bottom row first): bilinear, clamped at the
    // edges and without a mip chain, as canvases draw them at about their pixel size.
    static std::unique_ptr<Texture> MakeTexture(int w, int h, std::vector<uint8_t> rgba);
    // The "Sprite" JSON loader of the asset database.
    static void RegisterLoader();

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector4 border_;
};

}  // namespace heft

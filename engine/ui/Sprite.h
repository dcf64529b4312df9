#pragma once
// A region of a texture with a 9-slice border (left, bottom, right, top, in pixels).
// Built-in sprites are drawn procedurally so the UI needs no image files: "White",
// "RoundedRect", "Circle", "Shadow" (a soft blurred rounded rectangle), "Check".
// Images from files are PNGs under content/, loaded once per path.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Vector4.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITexture.h"

namespace heft {

class Sprite : public Object {
public:
    UITexture* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }        // pixels in the texture
    Vector4 border() const { return border_; }  // left, bottom, right, top
    bool hasBorder() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }

    // "builtin/RoundedRect" style names or content-relative PNG paths; null with a logged
    // error naming the path and reason.
    static Sprite* Find(std::string_view nameOrPath);
    static Sprite* White() { return Find("builtin/White"); }
    // A sprite over caller-made pixels (tests, generated art).
    static std::unique_ptr<Sprite> FromPixels(std::string name, int w, int h, std::vector<uint8_t> rgba,
                                              Vector4 border = {});
    // Where PNG paths are looked up (the content folder); set by the app.
    static void SetContentRoot(std::string dir);

private:
    std::shared_ptr<UITexture> texture_;
    Rect rect_;
    Vector4 border_;
};

}  // namespace heft

#pragma once
// Clips the graphics below this object to its rectangle (axis-aligned on screen), for
// drawing and for the pointer. showMaskGraphic = false hides this object's own graphic.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace heft {

template <class T>
class TypeBuilder;


class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
    // The clip rectangle in world units (screen pixels on screen-space canvases).
    Rect clipRect() const;
    bool Contains(Vector2 worldPoint) const { return clipRect().Contains(worldPoint); }

    static void Reflect(TypeBuilder<Mask>& t);
};

}  // namespace heft

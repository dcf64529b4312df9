#pragma once
// Base of everything the UI draws (Image, Text). A graphic builds its vertex list on the
// CPU when something changed (colour, size, content) and the UI renderer draws it in
// hierarchy order inside its canvas. raycastTarget makes it a target for the pointer.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/UIVertex.h"

namespace heft {

template <class T>
class TypeBuilder;


class Canvas;
class RectTransform;
class Sprite;
class Texture;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c);
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The root canvas above (or on) this object; null outside any canvas.
    Canvas* canvas() const;
    // The texture the vertices sample; null draws untextured (white).
    virtual Texture* mainTexture() const { return nullptr; }

    // Current geometry, rebuilt when dirty or when the rectangle changed size.
    const VertexHelper& GetMesh();
    void SetVerticesDirty() { dirty_ = true; }
    // The colour a Selectable's transition multiplies in (does not touch color()).
    void SetTintColor(Color c);
    Color tintColor() const { return tint_; }

    // Point in world units (pixels on screen-space canvases) inside this graphic's rectangle.
    virtual bool Raycast(Vector2 worldPoint) const;

    void OnEnable() final;
    void OnDisable() final;
    ~Graphic() override;

    // The active and enabled graphics, in no particular order: the pointer's candidates,
    // so a raycast costs what is on screen, not every object under the canvases.
    static const std::vector<Graphic*>& Enabled();

    static void Reflect(TypeBuilder<Graphic>& t);

protected:
    virtual void OnPopulateMesh(VertexHelper& vh) = 0;
    Color32 VertexColor() const { return Color32::From(color_ * tint_); }

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    VertexHelper mesh_;
    float builtW_ = -1, builtH_ = -1, builtScale_ = -1;
    bool dirty_ = true;
    int32_t enabledIndex_ = -1;  // place in Enabled()
    void LeaveEnabled();
};

}  // namespace heft

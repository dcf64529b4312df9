#pragma once
// A sprite (or a plain colour) stretched over the rectangle: simple, 9-sliced, or filled
// (horizontal, vertical or radial by fillAmount 0..1). preserveAspect fits a simple or
// filled sprite inside the rectangle without stretching it.
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace heft {

template <class T>
class TypeBuilder;


enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
// fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.

class Image : public Graphic {
public:
    Sprite* sprite() const { return sprite_; }
    void SetSprite(Sprite* s);
    ImageType type() const { return type_; }
    void SetType(ImageType t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);  // clamped to 0..1
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool c);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool p);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool f);
    // Slice borders are sprite pixels divided by this (2 draws corners half as large).
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);

    Texture* mainTexture() const override;

    static void Reflect(TypeBuilder<Image>& t);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
    void Simple(VertexHelper& vh, Rect r) const;
    void Sliced(VertexHelper& vh, Rect r) const;
    void Filled(VertexHelper& vh, Rect r) const;
    Vector2 UV(float u, float v) const;

    Sprite* sprite_ = nullptr;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    float ppuMultiplier_ = 1.0f;
};

}  // namespace heft

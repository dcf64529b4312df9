/*
 * Derives a mask's clip rectangle from its transform's world bounds, or a zero-sized one without a
 * RectTransform.
 */
#include "engine/ui/Mask.h"

#include "engine/reflect/TypeBuilder.h"
namespace heft {

Rect Mask::clipRect() const {
    auto* rt = ComponentCast<RectTransform>::Of(transform());
    return rt ? rt->worldRect() : Rect{};
}

void Mask::Reflect(TypeBuilder<Mask>& t) {
    t.Base<Behaviour>().Field("showMaskGraphic", &Mask::showMaskGraphic);
}

}  // namespace heft

#include "engine/ui/Mask.h"

#include "engine/reflect/TypeBuilder.h"
namespace heft {

Rect Mask::clipRect() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return rt ? rt->worldRect() : Rect{};
}

void Mask::Reflect(TypeBuilder<Mask>& t) {
    t.Base<Behaviour>().Field("showMaskGraphic", &Mask::showMaskGraphic);
}

}  // namespace heft

#include "engine/ui/Mask.h"

namespace heft {

Rect Mask::clipRect() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return rt ? rt->worldRect() : Rect{};
}

}  // namespace heft

#pragma once
// Layer mask tests (a mask is one bit per layer 0..31).
#include <initializer_list>

namespace heft {

struct LayerMaskExtensions {
    static bool HasLayer(int mask, int layer) {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
    }
    // True when the mask holds any of the layers.
    static bool HasLayers(int mask, std::initializer_list<int> layers) {
        for (int l : layers) {
            if (HasLayer(mask, l)) return true;
        }
        return false;
    }
};

}  // namespace heft

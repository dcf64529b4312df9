#pragma once
// RGBA8 pixels for UI drawing (sprites and glyph atlases). The UI renderer uploads them
// on first use and again whenever `version` changes; gpuHandle belongs to the renderer.
#include <cstdint>
#include <vector>

namespace heft {

struct UITexture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4, bottom row first
    uint32_t version = 1;
    uint32_t gpuHandle = 0;
    uint32_t gpuVersion = 0;
    uint32_t gpuGeneration = 0;  // the GL context the handle belongs to
    bool linearFilter = true;
};

}  // namespace heft

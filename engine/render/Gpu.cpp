/*
 * Holds the process-wide GL context state; creation and loss both advance the generation, so
 * handles stamped earlier stop matching.
 */
#include "engine/render/Gpu.h"

namespace heft::gpu {

namespace {
bool alive = false;
bool isGles = false;
uint32_t gen = 0;
}  // namespace

bool available() { return alive; }
uint32_t generation() { return gen; }
void ContextCreated(bool g) {
    alive = true;
    isGles = g;
    ++gen;
}
void ContextLost() {
    alive = false;
    ++gen;
}
bool gles() { return isGles; }

}  // namespace heft::gpu

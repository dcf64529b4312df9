#pragma once
// Whether a GL context is current, and which one. GPU handles remember the context
// generation they were made in, so a handle from a closed context is never used or
// deleted (tests open and close contexts; headless runs never open one).
#include <cstdint>

namespace heft::gpu {

bool available();
uint32_t generation();
// The renderer calls these when it makes its context current and before it closes it.
void ContextCreated(bool gles);
void ContextLost();
bool gles();

}  // namespace heft::gpu

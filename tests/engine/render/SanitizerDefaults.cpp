// The GL driver (Mesa: EGL, llvmpipe, LLVM JIT code) keeps allocations for the life of
// the process, and its frames cannot be named once unwound through JIT code, so a leak
// suppression cannot single them out. Address and undefined-behaviour checks stay on for
// every render test; only leak reports are off in this executable.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

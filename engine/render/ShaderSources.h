#pragma once
// Built-in GLSL, written in the subset shared by GLSL 330 core and GLSL ES 300: the
// version line (and ES precision) is put in front at compile time.
namespace heft::shaders {

// Meshes: lit or unlit (define UNLIT), per-instance model matrix and colour.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The gradient sky on a full-screen triangle.
extern const char* const kFullscreenVertex;
extern const char* const kSkyFragment;
// Post: bright pass, separable blur, composite, plain copy.
extern const char* const kBrightFragment;
extern const char* const kBlurFragment;
extern const char* const kCompositeFragment;
extern const char* const kCopyFragment;
// Draw lists (UI canvases): a matrix to clip space, texture times vertex colour.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace heft::shaders

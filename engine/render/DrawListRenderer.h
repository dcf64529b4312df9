#pragma once
// Draws DrawLists for the RenderSystem: one vertex and index stream, a draw call per
// command, textures through Texture::GpuHandle, the program the RenderSystem compiled.
// Every submission is also recorded (in null mode too, where nothing is drawn), so
// tests and headless runs see what would have been drawn. Only valid inside the
// IOverlayRenderer calls.
#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"

namespace heft {

class Camera;
class ShaderProgram;
class Texture;
struct DrawList;

class DrawListRenderer {
public:
    struct Submission {
        const Camera* camera;  // null: the screen overlay
        Matrix4x4 matrix;
        bool depthTest;
        uint32_t vertices, indices, commands;
        Texture* firstTexture;
    };

    DrawListRenderer();
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    // Draws `list` with `matrix` (positions to clip space). Depth-tested lists hide behind
    // the scene but write no depth of their own.
    void Submit(const DrawList& list, const Matrix4x4& matrix, bool depthTest);

    // This frame's submissions, in order.
    const std::vector<Submission>& submissions() const { return submissions_; }
    int drawCalls() const { return drawCalls_; }

    // Renderer side.
    void SetProgram(const ShaderProgram* program) { program_ = program; }
    void BeginFrame(bool gpu);
    void SetCamera(const Camera* camera) { camera_ = camera; }
    void ReleaseGpu();

private:
    bool EnsureBuffers();

    std::vector<Submission> submissions_;
    const Camera* camera_ = nullptr;
    const ShaderProgram* program_ = nullptr;
    bool gpu_ = false;
    int drawCalls_ = 0;
    uint32_t vao_ = 0, vbo_ = 0, ebo_ = 0, generation_ = 0;
    size_t vboBytes_ = 0, eboBytes_ = 0;
};

}  // namespace heft

/*
 * Gathers textured quads in screen space and draws them in as few calls as their order allows.
 * Begin sets up the GL state, quads then pile up in one vertex list, and a change of texture or
 * clip rectangle flushes it, as does End. Without a GPU the same path runs and counts quads and
 * draw calls, but touches no GL.
 */
#include "engine/render/QuadBatch.h"

#include <epoxy/gl.h>

#include "engine/render/Gpu.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

namespace heft {

QuadBatch::QuadBatch() { vertices_.reserve(4096); }

QuadBatch::~QuadBatch() {
    // Names from an earlier generation are not deleted, since in the current one they could belong
    // to other objects.
    if (vao_ && gpu::available() && generation_ == gpu::generation()) {
        GLuint a = vao_, b[2] = {vbo_, ibo_};
        glDeleteVertexArrays(1, &a);
        glDeleteBuffers(2, b);
    }
}

void QuadBatch::Begin(int w, int h, bool gpu) {
    width_ = w;
    height_ = h;
    gpu_ = gpu && gpu::available();
    drawCalls_ = quads_ = 0;
    texture_ = nullptr;
    // An empty rectangle means no clipping.
    clip_[2] = clip_[3] = 0;
    vertices_.clear();
    if (!gpu_) return;
    if (generation_ != gpu::generation()) {
        vao_ = vbo_ = ibo_ = 0;
        // The new index buffer starts empty, so Flush must fill it again.
        iboQuads_ = 0;
    }
    if (!vao_) {
        GLuint a, b[2];
        glGenVertexArrays(1, &a);
        glGenBuffers(2, b);
        vao_ = a;
        vbo_ = b[0];
        ibo_ = b[1];
        generation_ = gpu::generation();
        glBindVertexArray(a);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // The vertex array records this binding, so it has to be bound first, here and in Flush.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        // Two floats of position, two of UV and four of colour put the attributes at bytes 0, 8
        // and 16; a change to OverlayVertex must be matched here.
        const GLsizei stride = sizeof(OverlayVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
    }
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 leaves 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, w, h);
    program_->Use();
    glUniform2f(program_->Location(Uniform::ScreenSize), static_cast<float>(w), static_cast<float>(h));
    glUniform1i(program_->Location(Uniform::Tex), 0);
}

void QuadBatch::End() {
    Flush();
    if (gpu_) glDisable(GL_SCISSOR_TEST);
    // Until the next Begin, further quads are only counted.
    gpu_ = false;
}

void QuadBatch::Draw(Texture* t, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color c) {
    // Corners run round the rectangle, as the index pattern in Flush expects.
    OverlayVertex v[4] = {{p0, uv0, c}, {{p1.x, p0.y}, {uv1.x, uv0.y}, c}, {p1, uv1, c}, {{p0.x, p1.y}, {uv0.x, uv1.y}, c}};
    DrawQuad(t, v);
}

void QuadBatch::DrawQuad(Texture* t, const OverlayVertex c[4]) {
    if (!t) t = Texture::Builtin("white");
    // Flush binds texture_, so the waiting quads must go out before it is replaced.
    if (t != texture_) Flush();
    texture_ = t;
    vertices_.insert(vertices_.end(), c, c + 4);
    ++quads_;
}

void QuadBatch::SetClipRect(int x, int y, int w, int h) {
    if (clip_[0] == x && clip_[1] == y && clip_[2] == w && clip_[3] == h) return;
    // Waiting quads belong to the old rectangle.
    Flush();
    clip_[0] = x;
    clip_[1] = y;
    clip_[2] = w;
    clip_[3] = h;
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    ++drawCalls_;
    if (!gpu_) {
        vertices_.clear();
        return;
    }
    size_t quads = vertices_.size() / 4;
    glBindVertexArray(vao_);
    // The pattern is the same for every batch, so the buffer is only rebuilt to grow, with double
    // room: 100 quads make indices for 200. Quad 1 uses 4, 5, 6 and 4, 6, 7.
    if (quads > iboQuads_) {
        std::vector<uint32_t> idx;
        size_t n = quads * 2;
        idx.reserve(n * 6);
        for (uint32_t q = 0; q < n; ++q) {
            uint32_t b = q * 4;
            idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
        iboQuads_ = n;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(OverlayVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    if (clip_[2] > 0 && clip_[3] > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(clip_[0], clip_[1], clip_[2], clip_[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_->GpuHandle());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    vertices_.clear();
}

}  // namespace heft

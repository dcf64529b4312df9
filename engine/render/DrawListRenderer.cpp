/*
 * Records each non-empty list and, when drawing is possible, streams it through one shared vertex
 * and index buffer pair and issues a draw per command. BeginFrame comes first each frame: it
 * settles whether anything is drawn and clears the previous record, and SetCamera then labels the
 * submissions that follow. GL names are tied to the context generation they were made in, which
 * both EnsureBuffers and ReleaseGpu check before using them.
 */
#include "engine/render/DrawListRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Gpu.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

namespace heft {

namespace {
// Binds `buffer` and writes `bytes` at its start, growing it (at least doubling) only when
// the data no longer fits, so steady frames rewrite in place.
void Upload(GLenum target, GLuint buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(target, buffer);
    if (bytes > capacity) {
        // With a capacity of 1000 bytes, a request for 1200 grows to 2000 and one for 5000 to
        // 5000. The new storage drops the old contents, which is fine because the whole list is
        // written next.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}
}  // namespace

DrawListRenderer::DrawListRenderer() { submissions_.reserve(16); }

DrawListRenderer::~DrawListRenderer() { ReleaseGpu(); }

void DrawListRenderer::BeginFrame(bool gpu) {
    // The program has to be set before this call to count for the frame.
    gpu_ = gpu && program_ && gpu::available();
    submissions_.clear();
    camera_ = nullptr;
    drawCalls_ = 0;
}

void DrawListRenderer::ReleaseGpu() {
    // A new context can hand out the same numbers again, so deleting names from an old one could
    // destroy unrelated objects. Zeroing them below makes a second release do nothing.
    if (vao_ && gpu::available() && generation_ == gpu::generation()) {
        GLuint a = vao_, b[2] = {vbo_, ebo_};
        glDeleteVertexArrays(1, &a);
        glDeleteBuffers(2, b);
    }
    vao_ = vbo_ = ebo_ = 0;
    vboBytes_ = eboBytes_ = 0;
}

bool DrawListRenderer::EnsureBuffers() {
    if (generation_ != gpu::generation()) {  // made in a context that is gone
        vao_ = vbo_ = ebo_ = 0;
        // Zero capacities make the next Upload allocate storage for the new buffers.
        vboBytes_ = eboBytes_ = 0;
    }
    if (vao_) return true;
    GLuint a, b[2];
    glGenVertexArrays(1, &a);
    glGenBuffers(2, b);
    vao_ = a;
    vbo_ = b[0];
    ebo_ = b[1];
    generation_ = gpu::generation();
    glBindVertexArray(a);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array object stores this binding, so it must be bound already. The vertex buffer
    // is captured by each glVertexAttribPointer call instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const GLsizei stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(DrawVertex, color)));
    glBindVertexArray(0);
    return true;
}

void DrawListRenderer::Submit(const DrawList& list, const Matrix4x4& matrix, bool depthTest) {
    // Recording reads the first command below, so an empty list has to leave here.
    if (list.empty()) return;
    submissions_.push_back({camera_, matrix, depthTest, static_cast<uint32_t>(list.vertices.size()),
                            static_cast<uint32_t>(list.indices.size()), static_cast<uint32_t>(list.commands.size()),
                            list.commands.front().texture});
    drawCalls_ += static_cast<int>(list.commands.size());
    if (!gpu_ || !EnsureBuffers()) return;
    // Bound before the uploads, since binding an index buffer changes whichever vertex array is
    // current.
    glBindVertexArray(vao_);
    // Buffers grow to the largest list seen and are rewritten in place after that.
    Upload(GL_ARRAY_BUFFER, vbo_, vboBytes_, list.vertices.data(), list.vertices.size() * sizeof(DrawVertex));
    Upload(GL_ELEMENT_ARRAY_BUFFER, ebo_, eboBytes_, list.indices.data(), list.indices.size() * sizeof(uint32_t));

    program_->Use();
    glUniformMatrix4fv(program_->Location(Uniform::ViewProj), 1, GL_FALSE, matrix.data());
    glUniform1i(program_->Location(Uniform::Tex), 0);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up in the target: 0.5 over 0.5 gives 0.75,
    // where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const DrawCommand& c : list.commands) {
        if (c.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(c.clip.x)), static_cast<GLint>(std::floor(c.clip.y)),
                      static_cast<GLsizei>(std::ceil(c.clip.width)), static_cast<GLsizei>(std::ceil(c.clip.height)));
        } else {
            // Otherwise the clip of an earlier command would still apply.
            glDisable(GL_SCISSOR_TEST);
        }
        Texture* t = c.texture ? c.texture : Texture::Builtin("white");
        const GLuint h = t->GpuHandle();  // uploads when the pixels changed
        glBindTexture(GL_TEXTURE_2D, h);
        // The last argument is a byte offset into the bound index buffer: firstIndex 6 starts at
        // byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
    }
    // The scissor test and the depth mask also restrict glClear, so neither is left in its drawing
    // state.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace heft

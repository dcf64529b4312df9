#include "engine/ui/UIRenderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"

namespace heft {

UIRenderer::~UIRenderer() { ReleaseGpu(); }

namespace {
// GL objects belong to one context. A new current context, or a renderer letting go of
// its objects (the context is about to close), starts a new generation, so texture
// handles made earlier are made again rather than used.
uint32_t gGeneration = 1;
void* gContext = nullptr;
uint32_t CurrentGeneration() {
    void* ctx = SDL_GL_GetCurrentContext();
    if (ctx != gContext) {
        gContext = ctx;
        ++gGeneration;
    }
    return gGeneration;
}
}  // namespace

namespace {
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

void UIRenderer::Collect(bool worldSpace) {
    worldSpace_ = worldSpace;
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    drawn_.clear();
    for (Canvas* c : Canvas::SortedRootCanvases()) {
        if ((c->renderMode == RenderMode::WorldSpace) != worldSpace) continue;
        Walk(c->transform(), 1.0f, false, {});
    }
}

void UIRenderer::Walk(Transform* t, float alpha, bool clipped, Rect clip) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled())
        alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    if (alpha <= 0.0f) return;
    Mask* mask = go->GetComponent<Mask>();
    const bool masking = mask && mask->isActiveAndEnabled() && !worldSpace_;  // scissors are screen rectangles
    if (auto* gr = go->GetComponent<Graphic>(); gr && gr->isActiveAndEnabled() && (!masking || mask->showMaskGraphic))
        Append(*gr, alpha, clipped, clip);
    if (masking) {
        clip = clipped ? Intersect(clip, mask->clipRect()) : mask->clipRect();
        clipped = true;
    }
    for (Transform* c : t->children()) Walk(c, alpha, clipped, clip);
}

void UIRenderer::Append(Graphic& g, float alpha, bool clipped, Rect clip) {
    const VertexHelper& mesh = g.GetMesh();
    if (mesh.indices.empty()) return;
    drawn_.push_back(&g);
    const Matrix4x4& m = g.transform()->localToWorldMatrix();
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (const UIVertex& v : mesh.vertices) {
        Vector3 p = m.MultiplyPoint3x4({v.position.x, v.position.y, 0});
        Color32 c = v.color;
        if (alpha < 1.0f) c.a = static_cast<uint8_t>(static_cast<float>(c.a) * alpha + 0.5f);
        vertices_.push_back({p.x, p.y, worldSpace_ ? p.z : 0.0f, v.uv.x, v.uv.y, c});
    }
    const uint32_t first = static_cast<uint32_t>(indices_.size());
    for (uint32_t i : mesh.indices) indices_.push_back(base + i);
    UITexture* tex = g.mainTexture();
    if (!commands_.empty()) {
        UIDrawCommand& last = commands_.back();
        const bool sameClip = last.clipped == clipped &&
                              (!clipped || (last.clip.x == clip.x && last.clip.y == clip.y &&
                                            last.clip.width == clip.width && last.clip.height == clip.height));
        if (last.texture == tex && sameClip) {
            last.indexCount += static_cast<uint32_t>(mesh.indices.size());
            return;
        }
    }
    commands_.push_back({tex, clipped, clip, first, static_cast<uint32_t>(mesh.indices.size())});
}

namespace {
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

GLuint Compile(GLenum type, const char* body, bool gles) {
    const char* header = gles ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
    const char* parts[2] = {header, body};
    GLuint s = glCreateShader(type);
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Debug::LogError(Str("UIRenderer: shader failed to compile: ", log));
    }
    return s;
}
}  // namespace

bool UIRenderer::EnsureGpu() {
    if (!SDL_GL_GetCurrentContext()) return false;
    if (program_ && generation_ == CurrentGeneration()) return true;
    // A new context: handles of the old one are gone with it.
    program_ = vao_ = vbo_ = ebo_ = 0;
    vboCapacity_ = eboCapacity_ = 0;
    generation_ = CurrentGeneration();
    const bool gles = !epoxy_is_desktop_gl();
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertex, gles), fs = Compile(GL_FRAGMENT_SHADER, kFragment, gles);
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        Debug::LogError("UIRenderer: shader failed to link");
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    matrixLoc_ = glGetUniformLocation(program_, "uMatrix");
    texLoc_ = glGetUniformLocation(program_, "uTex");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const GLsizei stride = sizeof(UIScreenVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIScreenVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIScreenVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(UIScreenVertex, color)));
    glBindVertexArray(0);
    return true;
}

uint32_t UIRenderer::TextureHandle(UITexture* t) {
    if (!t) t = Sprite::White()->texture();
    if (t->gpuHandle && t->gpuGeneration == generation_ && t->gpuVersion == t->version) return t->gpuHandle;
    if (!t->gpuHandle || t->gpuGeneration != generation_) {
        GLuint h = 0;
        glGenTextures(1, &h);
        t->gpuHandle = h;
        t->gpuGeneration = generation_;
    }
    glBindTexture(GL_TEXTURE_2D, t->gpuHandle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t->pixels.data());
    const GLint filter = t->linearFilter ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t->gpuVersion = t->version;
    return t->gpuHandle;
}

void UIRenderer::DrawScreenCanvases(Vector2 screen) {
    Collect(false);
    Submit(Matrix4x4::Ortho(0, screen.x, 0, screen.y, -1, 1), false);
}

void UIRenderer::DrawWorldCanvases(const Matrix4x4& viewProjection) {
    Collect(true);
    Submit(viewProjection, true);
}

void UIRenderer::Submit(const Matrix4x4& matrix, bool depthTest) {
    if (commands_.empty() || !EnsureGpu()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t vbytes = vertices_.size() * sizeof(UIScreenVertex);
    if (vbytes > vboCapacity_) {
        vboCapacity_ = std::max(vbytes, vboCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const size_t ibytes = indices_.size() * sizeof(uint32_t);
    if (ibytes > eboCapacity_) {
        eboCapacity_ = std::max(ibytes, eboCapacity_ * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(eboCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices_.data());

    glUseProgram(program_);
    glUniformMatrix4fv(matrixLoc_, 1, GL_FALSE, matrix.data());
    glUniform1i(texLoc_, 0);
    glActiveTexture(GL_TEXTURE0);
    // World labels hide behind scene geometry but write no depth of their own.
    if (depthTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UIDrawCommand& c : commands_) {
        if (c.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(c.clip.x)), static_cast<GLint>(std::floor(c.clip.y)),
                      static_cast<GLsizei>(std::ceil(c.clip.width)), static_cast<GLsizei>(std::ceil(c.clip.height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, TextureHandle(c.texture));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void UIRenderer::ReleaseGpu() {
    // Texture handles die with their context; only this renderer's own objects are freed.
    if (program_ && SDL_GL_GetCurrentContext() && generation_ == CurrentGeneration()) {
        glDeleteProgram(program_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ebo_);
        glDeleteVertexArrays(1, &vao_);
    }
    program_ = vao_ = vbo_ = ebo_ = 0;
    ++gGeneration;
}

}  // namespace heft

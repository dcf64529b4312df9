/*
 * Draws a frame: the active cameras render into an offscreen target, bloom may be added, screen
 * overlays go on top and the result is copied to the window. For each camera, renderers become a
 * list of items, which is sorted, regrouped and then drawn with instancing where neighbours match.
 * The bound* members mirror the current GL state so that repeated changes are skipped, so code
 * that calls GL directly between item draws must reset them. Initialise has to succeed before
 * anything is drawn with GL; until then, and in the other modes, Render only lets the overlays
 * build their lists.
 */
#include "engine/render/RenderSystem.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListRenderer.h"
#include "engine/render/Gpu.h"
#include "engine/render/IOverlayRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

namespace heft {

RenderSystem* RenderSystem::current_ = nullptr;

namespace {
// DrawItems feeds these as five vec4 attributes at locations 4 to 8, 80 bytes per instance; the
// layout there must change together with this number.
constexpr int kInstanceFloats = 20;  // mat4 + colour

// Depth and stencil always together: nothing draws with stencil, and clearing the depth
// of a packed depth-stencil target alone makes the driver keep every pixel's stencil
// bits (a read-modify-write per pixel in llvmpipe; tiled GPUs want whole clears too).
constexpr GLbitfield kDepthClear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

// Mesh program keys: what the fragment shader computes.
enum MeshKeyBit : int {
    // Each bit is one shader feature, and their sum indexes mesh_, meshFailed_ and constantsPass_.
    // Eight bits give keys from 0 to 255, so another bit doubles the range those arrays have to
    // cover.
    kUnlit = 1, kCutout = 2, kTextured = 4, kSpecular = 8, kRim = 16, kEmission = 32, kFog = 64, kFlatColor = 128,
};

// Turns a key into the preprocessor lines for its shader variant. WORLD_POS has no bit of its own:
// it follows from specular, rim or fog. Key 68 (textured 4 + fog 64) gives TEXTURED, FOG and
// WORLD_POS.
std::string MeshDefines(int key) {
    std::string d;
    if (key & kUnlit) d += "#define UNLIT\n";
    if (key & kCutout) d += "#define ALPHA_CUTOUT\n";
    if (key & kTextured) d += "#define TEXTURED\n";
    if (key & kSpecular) d += "#define SPECULAR\n";
    if (key & kRim) d += "#define RIM\n";
    if (key & kEmission) d += "#define EMISSION\n";
    if (key & kFog) d += "#define FOG\n";
    if (key & kFlatColor) d += "#define FLAT_COLOR\n";
    if (key & (kSpecular | kRim | kFog)) d += "#define WORLD_POS\n";
    return d;
}

// A negative location means the program has no such uniform, so variants that lack the term can
// share the calling code.
void SetColorUniform(int loc, Color c) {
    if (loc >= 0) glUniform4f(loc, c.r, c.g, c.b, c.a);
}
}  // namespace

// The buffers are reserved up front and keep their capacity between frames, so ordinary scenes do
// not allocate while drawing. The newest instance becomes the current one.
RenderSystem::RenderSystem(Mode mode) : mode_(mode), drawLists_(std::make_unique<DrawListRenderer>()) {
    items_.reserve(4096);
    scratch_.reserve(4096);
    groups_.reserve(1024);
    instanceData_.reserve(4096 * kInstanceFloats);
    current_ = this;
}

RenderSystem::~RenderSystem() {
    Shutdown();
    // A system created later may have taken over current_, so it is cleared only while it still
    // points here.
    if (current_ == this) current_ = nullptr;
}

// One shared fallback material per shader name, made on first request. defaults_ owns them through
// unique_ptr, so a returned pointer stays valid when the vector grows, and items using the same
// fallback can be batched.
Material* RenderSystem::DefaultMaterial(const std::string& shader) {
    for (auto& m : defaults_)
        if (m->shader() == shader) return m.get();
    auto m = std::make_unique<Material>(shader);
    m->SetName("Default-" + shader);
    if (shader == "Lit") m->SetFloat("_Glossiness", 0.2f);
    defaults_.push_back(std::move(m));
    return defaults_.back().get();
}

// In a mode other than Gpu this succeeds without touching GL and leaves ready_ false, which sends
// Render down its headless path. In Gpu mode ready_ is set only after every program here has
// built; on failure error tells why.
bool RenderSystem::Initialise(bool gles, std::string& error) {
    if (mode_ != Mode::Gpu) return true;
    gles_ = gles;
    gpu::ContextCreated(gles);
    // Every term once (the fullest lit and cut-out keys), so a shader fault shows here;
    // the other keys are built when a material first needs them.
    for (int key : {kTextured | kSpecular | kRim | kEmission | kFog, kUnlit | kCutout | kTextured | kFog | kFlatColor}) {
        mesh_[key] = std::make_unique<ShaderProgram>();
        if (!mesh_[key]->Build(shaders::kMeshVertex, shaders::kMeshFragment, MeshDefines(key), gles, error)) {
            // MeshProgram takes any non-null slot as ready for use, so a program that failed to
            // build must not stay in the table.
            mesh_[key].reset();
            return false;
        }
    }
    // Kept so that MeshKey can recognise the plain white texture and leave the texture term out.
    white_ = Texture::Builtin("white");
    struct P {
        std::unique_ptr<ShaderProgram>* slot;
        const char* vs;
        const char* fs;
    };
    // The first five programs draw a full-screen triangle and share one vertex shader; the last
    // belongs to the draw lists.
    const P progs[] = {{&sky_, shaders::kFullscreenVertex, shaders::kSkyFragment},
                       {&bright_, shaders::kFullscreenVertex, shaders::kBrightFragment},
                       {&blur_, shaders::kFullscreenVertex, shaders::kBlurFragment},
                       {&composite_, shaders::kFullscreenVertex, shaders::kCompositeFragment},
                       {&copy_, shaders::kFullscreenVertex, shaders::kCopyFragment},
                       {&overlay_, shaders::kOverlayVertex, shaders::kOverlayFragment}};
    for (const P& p : progs) {
        *p.slot = std::make_unique<ShaderProgram>();
        if (!(*p.slot)->Build(p.vs, p.fs, "", gles, error)) return false;
    }
    // The draw lists only borrow this program; Shutdown takes the pointer back before overlay_ is
    // destroyed.
    drawLists_->SetProgram(overlay_.get());
    GLuint b, a;
    glGenBuffers(1, &b);
    glGenVertexArrays(1, &a);
    instanceVbo_ = b;
    // Full-screen passes read no vertex attributes, yet a core profile still demands a bound
    // vertex array, so an empty one is kept for them.
    emptyVao_ = a;
    ready_ = true;
    return true;
}

// Does nothing unless Initialise succeeded, so the destructor may call it after an explicit
// shutdown. GL names are deleted only while the context is still available.
void RenderSystem::Shutdown() {
    if (!ready_) return;
    if (gpu::available()) {
        FreeTarget(msaaTarget_);
        FreeTarget(scene_);
        FreeTarget(post_);
        FreeTarget(bloomA_);
        FreeTarget(bloomB_);
        GLuint b = instanceVbo_, a = emptyVao_, q = sampleQuery_;
        glDeleteBuffers(1, &b);
        glDeleteVertexArrays(1, &a);
        if (q) glDeleteQueries(1, &q);
    }
    sampleQuery_ = 0;
    queried_ = false;
    for (auto& p : mesh_) p.reset();
    // Clearing the failure flags lets a later Initialise try those variants again. Clearing the
    // pass stamps makes freshly built programs receive their frame constants, since DrawItems
    // raises pass_ before it compares.
    std::fill(std::begin(meshFailed_), std::end(meshFailed_), false);
    std::fill(std::begin(constantsPass_), std::end(constantsPass_), 0u);
    white_ = nullptr;
    sky_.reset();
    bright_.reset();
    blur_.reset();
    composite_.reset();
    copy_.reset();
    // The lists let go of their GPU data and of the overlay program before that program is
    // destroyed below.
    drawLists_->ReleaseGpu();
    drawLists_->SetProgram(nullptr);
    overlay_.reset();
    ready_ = false;
    haveFrame_ = false;
    gpu::ContextLost();
}

// Overlays are called in the order they were added; null and repeated entries are ignored. The
// pointers are not owned, so an overlay must be removed before it dies. Do not add or remove one
// from inside its own callbacks: Render is iterating over this vector at that time.
void RenderSystem::AddOverlay(IOverlayRenderer* o) {
    if (o && std::find(overlays_.begin(), overlays_.end(), o) == overlays_.end()) overlays_.push_back(o);
}
void RenderSystem::RemoveOverlay(IOverlayRenderer* o) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), o), overlays_.end());
}

std::string RenderSystem::glRenderer() const {
    if (!ready_) return "null renderer";
    const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // glGetString may return null, which a std::string cannot be built from, hence the question
    // marks.
    return std::string(r ? r : "?") + " / " + (v ? v : "?");
}

// Advances particles by the frame's delta and trails by absolute time. It belongs before Render,
// so that the frame shows their new state.
void RenderSystem::PostLateUpdate() {
    float dt = Time::deltaTime();
    for (ParticleSystem* p : ParticleSystem::All()) p->Simulate(dt);
    float now = Time::time();
    for (TrailRenderer* t : TrailRenderer::All()) t->Tick(now);
}

// Makes t match the requested size and kind, and returns at once if it already does. More than one
// sample gives a multisampled renderbuffer, which must be resolved before it can be read as a
// texture; 0 or 1 gives a plain texture. A rebuild leaves the new framebuffer bound, so callers
// bind what they need afterwards.
void RenderSystem::EnsureTarget(Target& t, int w, int h, bool depth, int samples) {
    bool msaa = samples > 1;
    if (t.fbo && t.w == w && t.h == h && t.msaa == msaa) return;
    FreeTarget(t);
    GLuint fbo;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (msaa) {
        GLuint rb;
        glGenRenderbuffers(1, &rb);
        glBindRenderbuffer(GL_RENDERBUFFER, rb);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb);
        t.color = rb;
    } else {
        GLuint tex;
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        // Null data reserves storage only; the contents are undefined until something is drawn or
        // cleared into it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete. Clamping stops the blur from pulling in colour from the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
        t.color = tex;
    }
    if (depth) {
        GLuint rb;
        glGenRenderbuffers(1, &rb);
        glBindRenderbuffer(GL_RENDERBUFFER, rb);
        // Depth has to use the same sample count as colour, or the framebuffer is incomplete.
        if (msaa) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
        else glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb);
        t.depth = rb;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError(Str("render target ", w, "x", h, " is incomplete"));
    // An incomplete target is recorded too, so the error is logged once per rebuild and not on
    // every frame.
    t.fbo = fbo;
    t.w = w;
    t.h = h;
    t.msaa = msaa;
}

void RenderSystem::FreeTarget(Target& t) {
    if (!t.fbo) return;
    GLuint fbo = t.fbo;
    glDeleteFramebuffers(1, &fbo);
    GLuint c = t.color, d = t.depth;
    // The colour name is a renderbuffer or a texture depending on msaa, and each kind has its own
    // delete call.
    if (t.msaa) glDeleteRenderbuffers(1, &c);
    else glDeleteTextures(1, &c);
    if (d) glDeleteRenderbuffers(1, &d);
    t = Target{};
}

// Draws all cameras, resolves multisampling, applies bloom, draws the screen overlays and
// presents. The order matters: bloom reads the resolved scene_, and overlays come after it so that
// they neither glow nor blur.
void RenderSystem::Render() {
    stats_ = Stats{};
    const int w = Screen::width(), h = Screen::height();
    renderW_ = w;
    renderH_ = h;
    const bool gpu = mode_ == Mode::Gpu && ready_;
    drawLists_->BeginFrame(gpu);
    if (!gpu) {
        // Headless: overlays still build and submit their lists (no GL), so UI code runs
        // the same and tests can see what each pass would draw.
        for (Camera* cam : Camera::allCameras()) {
            if (!cam->isActiveAndEnabled()) continue;
            RenderWorldOverlays(*cam, cam->projectionMatrix() * cam->worldToCameraMatrix());
        }
        // No camera means that the lists that follow are screen overlays, not world ones.
        drawLists_->SetCamera(nullptr);
        for (IOverlayRenderer* o : overlays_) o->RenderOverlay(*drawLists_, w, h);
        return;
    }
    // Passes at the end of the last frame, or code outside this class, may have changed GL state,
    // so the cache starts out unknown. -1 equals no real setting and forces the first item to set
    // everything.
    boundProgram_ = nullptr;
    boundState_ = nullptr;
    boundTexture_ = 0;
    boundBlend_ = boundCull_ = boundDepthWrite_ = boundOffset_ = -1;
    // scene_ is needed even with multisampling, because the multisampled image is resolved into
    // it.
    EnsureTarget(scene_, w, h, true, 0);
    if (msaa_) EnsureTarget(msaaTarget_, w, h, true, msaa_);
    Target& draw = msaa_ ? msaaTarget_ : scene_;
    glBindFramebuffer(GL_FRAMEBUFFER, draw.fbo);
    glViewport(0, 0, w, h);
    // Scissor and depth mask also restrict glClear, so both are opened up before clearing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // The full clear is skipped when the first camera is about to clear every pixel itself;
    // otherwise areas that no camera covers would keep the previous contents.
    if (!FirstCameraClearsAll(w, h)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | kDepthClear);
    }
    // GL_SAMPLES_PASSED exists in desktop GL only, so nothing is counted on GLES.
    queried_ = countSamples_ && !gles_;
    if (queried_) {
        if (!sampleQuery_) {
            GLuint q;
            glGenQueries(1, &q);
            sampleQuery_ = q;
        }
        glBeginQuery(GL_SAMPLES_PASSED, sampleQuery_);
    }
    glFrontFace(GL_CW);  // clockwise triangles face the viewer in a left-handed world
    for (Camera* cam : Camera::allCameras()) {
        if (!cam->isActiveAndEnabled()) continue;
        RenderCamera(*cam, w, h);
        ++stats_.cameras;
    }
    if (msaa_) {
        // A multisample resolve needs source and destination rectangles of equal size, which both
        // targets have here.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaTarget_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene_.fbo);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // final_ names the target that holds the finished image: overlays draw into it, presenting
    // copies it and ReadPixels reads it.
    final_ = &scene_;
    float weight = 1;
    PostProcessProfile* prof = PostProcessVolume::Active(&weight);
    // Bloom that would add nothing is skipped, which leaves the scene target as the final one.
    if (prof && prof->bloomEnabled && prof->bloomIntensity > 0) {
        Bloom(w, h, prof->bloomIntensity * weight, prof->bloomThreshold, prof->bloomSoftKnee);
        final_ = &post_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, final_->fbo);
    glViewport(0, 0, w, h);
    drawLists_->SetCamera(nullptr);
    for (IOverlayRenderer* o : overlays_) o->RenderOverlay(*drawLists_, w, h);
    stats_.drawCalls += drawLists_->drawCalls();
    if (queried_) glEndQuery(GL_SAMPLES_PASSED);
    haveFrame_ = true;
    // Without a presentation size the frame stays offscreen. A window of another size gets a
    // stretched copy with linear filtering; equal sizes are copied pixel for pixel.
    if (presentW_ > 0 && presentH_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, final_->fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glViewport(0, 0, presentW_, presentH_);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBlitFramebuffer(0, 0, w, h, 0, 0, presentW_, presentH_, GL_COLOR_BUFFER_BIT,
                          presentW_ == w && presentH_ == h ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

// Returns -1 if the last frame was not counted. Asking for GL_QUERY_RESULT waits until the GPU has
// finished the frame, so this can stall.
long long RenderSystem::SamplesShaded() {
    if (!ready_ || !queried_ || !sampleQuery_) return -1;
    GLuint64 n = 0;
    glGetQueryObjectui64v(sampleQuery_, GL_QUERY_RESULT, &n);
    return static_cast<long long>(n);
}

// Only the first active camera counts, since later ones draw over it. It must clear colour and
// cover the target: at width 800 a rect.x of 0.5 gives vx = 400, so the answer is false and Render
// clears.
bool RenderSystem::FirstCameraClearsAll(int w, int h) const {
    for (Camera* cam : Camera::allCameras()) {
        if (!cam->isActiveAndEnabled()) continue;
        if (cam->clearFlags != CameraClearFlags::SolidColor && cam->clearFlags != CameraClearFlags::Skybox) return false;
        const int vx = static_cast<int>(cam->rect.x * static_cast<float>(w));
        const int vy = static_cast<int>(cam->rect.y * static_cast<float>(h));
        return vx <= 0 && vy <= 0 && vx + cam->pixelWidth() >= w && vy + cam->pixelHeight() >= h;
    }
    return false;
}

// Fills items_ for one camera, with one entry per non-empty submesh of each visible renderer. The
// previous camera's items are dropped, whereas the statistics add up over the frame.
void RenderSystem::Collect(Camera& cam, const Matrix4x4& viewProj) {
    items_.clear();
    Vector3 eye = cam.transform()->position();
    Vector3 fwd = cam.transform()->forward();
    const Frustum frustum = Frustum::FromViewProjection(viewProj);
    for (Renderer* r : Renderer::All()) {
        if (!r->isActiveAndEnabled()) continue;
        // The mask keeps the shift within 0 to 31; shifting a 32-bit int by more is undefined.
        if (!(cam.cullingMask & (1 << (r->gameObject()->layer() & 31)))) continue;
        Mesh* mesh = nullptr;
        Matrix4x4 model;
        if (!r->GetGeometry(cam, mesh, model) || !mesh) continue;
        const Bounds world = TransformBounds(mesh->drawBounds(), model);
        // Renderers that report themselves as not cullable skip the frustum test and are always
        // kept.
        if (culling_ && r->frustumCullable() && !frustum.Intersects(world)) {
            ++stats_.culled;
            continue;
        }
        // Distance along the view direction to the far side of the box: a centre 10 ahead with a
        // half-depth of 2 gives 12. OrderOpaque uses it to draw nearer things first.
        const float reach = Vector3::Dot(world.center - eye, fwd) + std::fabs(world.extents.x * fwd.x) +
                            std::fabs(world.extents.y * fwd.y) + std::fabs(world.extents.z * fwd.z);
        const float span = std::max(world.extents.x, std::max(world.extents.y, world.extents.z));
        // A box larger than its distance from the eye counts as backdrop: a ground with half-width
        // 50 whose centre is 20 away is one.
        const bool backdrop = span > (world.center - eye).magnitude();
        const auto& mats = r->sharedMaterials();
        Texture* tex = r->mainTextureOverride();
        int subs = std::max(1, mesh->subMeshCount());
        for (int s = 0; s < subs; ++s) {
            const Material* m = nullptr;
            // With fewer materials than submeshes the last one repeats: with two materials,
            // submesh 2 uses material 1. A null entry falls back to the renderer's default shader.
            if (!mats.empty()) m = mats[std::min(static_cast<size_t>(s), mats.size() - 1)];
            if (!m) m = DefaultMaterial(r->defaultShader());
            if (mesh->GetTriangles(s).empty()) continue;
            Vector3 c = model.GetPosition();
            // The key is worked out anew for each camera because fog, texture and material
            // settings can change between frames. The distance used for blending order is that of
            // the model's origin, not of its bounds.
            items_.push_back({r, mesh, s, m, tex, model, MeshKey(m->drawState(), tex, *mesh), m->renderQueue(), r->sortingOrder,
                              Vector3::Dot(c - eye, fwd), reach, backdrop});
        }
    }
    stats_.items += static_cast<int>(items_.size());
}

// Draws one camera into the bound target: clear, opaque items, sky, the remaining queues, then
// world overlays.
void RenderSystem::RenderCamera(Camera& cam, int w, int h) {
    int vx = static_cast<int>(cam.rect.x * static_cast<float>(w)), vy = static_cast<int>(cam.rect.y * static_cast<float>(h));
    int vw = cam.pixelWidth(), vh = cam.pixelHeight();
    glViewport(vx, vy, vw, vh);
    // glClear ignores the viewport, so the scissor keeps this camera's clear inside its own
    // rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    glDepthMask(GL_TRUE);
    Matrix4x4 viewProj = cam.projectionMatrix() * cam.worldToCameraMatrix();
    switch (cam.clearFlags) {
        case CameraClearFlags::SolidColor:
            glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, cam.backgroundColor.a);
            glClear(GL_COLOR_BUFFER_BIT | kDepthClear);
            break;
        case CameraClearFlags::Skybox:
            // The sky itself is drawn after the opaque queue, only where nothing else is.
            glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | kDepthClear);
            break;
        // Keeps the colour that earlier cameras drew and resets depth, so this camera's objects
        // appear on top.
        case CameraClearFlags::Depth: glClear(kDepthClear); break;
        case CameraClearFlags::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);
    Collect(cam, viewProj);
    // Opaque by state then mesh (for batches), nearest first within a batch so the depth
    // test rejects what lies behind; the rest by queue, order and distance.
    // Plain partition and sort: the stable variants allocate a buffer every frame.
    auto split = std::partition(items_.begin(), items_.end(),
                                [](const Item& i) { return i.queue < RenderQueue::AlphaTest; });
    // Comparing pointers only brings equal state together; which address comes first has no
    // meaning. The order must keep the items of one OrderOpaque run adjacent, and within it equal
    // meshes adjacent for instancing.
    std::sort(items_.begin(), split, [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // Returns true when only b is a backdrop, which puts backdrops last.
        if (a.backdrop != b.backdrop) return b.backdrop;
        if (a.program != b.program) return a.program < b.program;
        const auto& sa = a.material->drawState();
        const auto& sb = b.material->drawState();
        Texture* ta = a.texture ? a.texture : sa.texture;
        Texture* tb = b.texture ? b.texture : sb.texture;
        if (ta != tb) return ta < tb;
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.submesh != b.submesh) return a.submesh < b.submesh;
        return a.reach < b.reach;
    });
    OrderOpaque(static_cast<size_t>(split - items_.begin()));
    // Blended surfaces need what lies behind them drawn first, so larger distances come first.
    // Instance id and submesh settle ties, so that equal items do not swap places from frame to
    // frame.
    std::sort(split, items_.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        if (a.renderer != b.renderer) return a.renderer->GetInstanceID() < b.renderer->GetInstanceID();
        return a.submesh < b.submesh;
    });
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    size_t opaqueEnd = static_cast<size_t>(split - items_.begin());
    DrawItems(0, opaqueEnd, batching_, cam, viewProj);
    if (cam.clearFlags == CameraClearFlags::Skybox) {
        DrawSky(cam, viewProj);
        // The sky pass set its own state, so the next item must upload its material uniforms
        // again.
        boundState_ = nullptr;
    }
    // Drawn one by one without instancing, strictly in the sorted order.
    DrawItems(opaqueEnd, items_.size(), false, cam, viewProj);
    RenderWorldOverlays(cam, viewProj);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Opaque runs of one program, texture and material, nearest run first within a queue and
// program, so the depth test rejects what lies behind. Runs and items are ordered by the
// far side of their bounds, and backdrops (bounds larger than their distance: a ground or
// a road across the view) come last in their queue, so they draw after what stands on
// them instead of being shaded and then covered.
void RenderSystem::OrderOpaque(size_t end) {
    groups_.clear();
    // The sort has already put matching items side by side, so each run ends at the first item
    // that differs.
    for (size_t i = 0; i < end;) {
        const Item& a = items_[i];
        const Texture* ta = a.texture ? a.texture : a.material->drawState().texture;
        Group g{a.queue, a.backdrop, a.program, a.reach, static_cast<uint32_t>(i), 0};
        size_t j = i + 1;
        for (; j < end; ++j) {
            const Item& b = items_[j];
            const Texture* tb = b.texture ? b.texture : b.material->drawState().texture;
            if (b.queue != a.queue || b.backdrop != a.backdrop || b.program != a.program || b.material != a.material ||
                tb != ta)
                break;
            // A run can hold several meshes, each sorted by its own reach, so the first item need
            // not be the nearest of the run.
            g.nearest = std::min(g.nearest, b.reach);
        }
        g.end = static_cast<uint32_t>(j);
        groups_.push_back(g);
        i = j;
    }
    if (groups_.size() < 2) return;
    std::sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.backdrop != b.backdrop) return b.backdrop;
        if (a.program != b.program) return a.program < b.program;
        if (a.nearest != b.nearest) return a.nearest < b.nearest;
        // The start index makes the order total, so runs at equal distance keep their places.
        return a.begin < b.begin;
    });
    // Runs are written back over items_, so they are read from a copy. With runs [0, 3) at 20 and
    // [3, 5) at 5, the new order is 3, 4, 0, 1, 2.
    scratch_.assign(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(end));
    size_t at = 0;
    for (const Group& g : groups_)
        for (uint32_t k = g.begin; k < g.end; ++k) items_[at++] = scratch_[k];
}

// Lets each overlay draw inside this camera's view. It serves the headless path too, so it makes
// no GL calls of its own. With no overlays it returns before the cached state is thrown away.
void RenderSystem::RenderWorldOverlays(const Camera& cam, const Matrix4x4& viewProj) {
    if (overlays_.empty()) return;
    drawLists_->SetCamera(&cam);
    for (IOverlayRenderer* o : overlays_) o->RenderWorld(*drawLists_, cam, viewProj);
    drawLists_->SetCamera(nullptr);
    // The lists set their own program, blend, depth and texture state.
    boundProgram_ = nullptr;
    boundState_ = nullptr;
    boundTexture_ = 0;
    boundBlend_ = boundCull_ = boundDepthWrite_ = boundOffset_ = -1;
}

// Fills the pixels that opaque geometry left open with one triangle, coloured from the skybox
// material. It runs after the opaque queue, so covered pixels cost nothing, and before the blended
// items, which need the sky behind them.
void RenderSystem::DrawSky(Camera& cam, const Matrix4x4& viewProj) {
    Material* sky = RenderSettings::skybox;
    if (!sky) return;  // the clear colour stands in
    sky_->Use();
    boundProgram_ = sky_.get();
    Matrix4x4 inv = viewProj.inverse();
    glUniformMatrix4fv(sky_->Location(Uniform::InvViewProj), 1, GL_FALSE, inv.data());
    Vector3 e = cam.transform()->position();
    glUniform3f(sky_->Location(Uniform::CameraPos), e.x, e.y, e.z);
    SetColorUniform(sky_->Location(Uniform::TopColor), sky->GetColor("Top_Color"));
    SetColorUniform(sky_->Location(Uniform::MiddleColor), sky->GetColor("Middle_Color"));
    SetColorUniform(sky_->Location(Uniform::BottomColor), sky->GetColor("Bottom_Color"));
    glUniform1f(sky_->Location(Uniform::TopPosition), sky->GetFloat("Top_Position"));
    glUniform1f(sky_->Location(Uniform::TopBlend), sky->GetFloat("Top_Blend_Amount"));
    glUniform1f(sky_->Location(Uniform::BottomPosition), sky->GetFloat("Bottom_Position"));
    glUniform1f(sky_->Location(Uniform::BottomBlend), sky->GetFloat("Bottom_Blend_Amount"));
    // At the far plane with depth testing: pixels covered by geometry are never shaded.
    glEnable(GL_DEPTH_TEST);
    // The sky's depth equals the cleared depth, so a plain GL_LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The calls above went past ApplyState, so its record of these four settings no longer holds.
    boundBlend_ = boundCull_ = boundDepthWrite_ = boundOffset_ = -1;
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    ++stats_.triangles;
}

// Brings GL in line with a material, issuing only the calls whose setting differs from the cached
// one. The program p must already be in use, because glUniform writes to the current program.
void RenderSystem::ApplyState(const Material::DrawState& s, const ShaderProgram& p, Texture* override) {
    if (boundBlend_ != s.blend) {
        if (s.blend == 0) glDisable(GL_BLEND);
        else {
            glEnable(GL_BLEND);
            // Blend 2 adds the source scaled by its alpha; other non-zero values mix by alpha. The
            // ZERO, ONE pair leaves the target's own alpha unchanged in both cases.
            if (s.blend == 2) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        }
        boundBlend_ = s.blend;
    }
    if (boundCull_ != static_cast<int>(s.cull)) {
        if (s.cull) glEnable(GL_CULL_FACE);
        else glDisable(GL_CULL_FACE);
        boundCull_ = s.cull;
    }
    if (boundDepthWrite_ != static_cast<int>(s.depthWrite)) {
        glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
        boundDepthWrite_ = s.depthWrite;
    }
    if (boundOffset_ != static_cast<int>(s.depthOffset)) {
        if (s.depthOffset) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Negative offsets pull the surface towards the viewer, so that it wins the depth test
            // against a coplanar one beneath it.
            glPolygonOffset(-1.0f, -2.0f);
        } else {
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        boundOffset_ = s.depthOffset;
    }
    // The renderer's override comes first, then the material's texture, then white, so a texture
    // is bound in every case.
    Texture* t = override ? override : (s.texture ? s.texture : Texture::Builtin("white"));
    uint32_t h = t->GpuHandle();
    if (h != boundTexture_) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, h);
        boundTexture_ = h;
    }
    // States are told apart by address, so uploads are skipped while one material repeats. The
    // colour is missing here because it travels as vertex attribute 8 and may differ within a
    // batch.
    if (boundState_ != &s) {
        glUniform4f(p.Location(Uniform::MainTexST), s.st.x, s.st.y, s.st.z, s.st.w);
        SetColorUniform(p.Location(Uniform::RimColor), s.rim);
        SetColorUniform(p.Location(Uniform::EmissionColor), s.emission);
        glUniform1f(p.Location(Uniform::RimPower), s.rimPower);
        glUniform1f(p.Location(Uniform::Glossiness), s.gloss);
        boundState_ = &s;
    }
}

// Draws items_[begin, end) in order, merging neighbours into instanced draws if allowBatch is set.
// Program, frame constants and material state are each sent only when they change.
void RenderSystem::DrawItems(size_t begin, size_t end, bool allowBatch, const Camera& cam, const Matrix4x4& viewProj) {
    Vector3 eye = cam.transform()->position();
    // Used when no directional light is active: the direction stays a valid vector while the black
    // colour adds no light. Otherwise the first active one is taken, with its forward negated to
    // point towards the light.
    Vector3 lightDir{0.3f, 0.8f, -0.5f};
    Color lightColor{0, 0, 0, 1};
    for (Light* l : Light::All())
        if (l->isActiveAndEnabled() && l->type == LightType::Directional) {
            lightDir = -l->transform()->forward();
            lightColor = l->color * l->intensity;
            break;
        }
    lightDir = lightDir.normalized();
    Color sky = RenderSettings::ambientSkyColor * RenderSettings::ambientIntensity;
    Color ground = RenderSettings::ambientGroundColor * RenderSettings::ambientIntensity;
    // A new number marks the constants of every program as out of date without walking the table.
    ++pass_;
    size_t i = begin;
    while (i < end) {
        const Item& it = items_[i];
        const Material::DrawState& st = it.material->drawState();
        const ShaderProgram* found = MeshProgram(it.program);
        if (!found) {
            // A variant that failed to build has its items left out, and the rest are still drawn.
            ++i;
            continue;
        }
        const ShaderProgram& prog = *found;
        if (boundProgram_ != &prog) {
            prog.Use();
            boundProgram_ = &prog;
            // Uniform values belong to a program, so after a switch the material has to be
            // uploaded again even if it is the same one.
            boundState_ = nullptr;
        }
        if (constantsPass_[it.program] != pass_) {
            // Frame constants, once per program and camera.
            glUniformMatrix4fv(prog.Location(Uniform::ViewProj), 1, GL_FALSE, viewProj.data());
            glUniform3f(prog.Location(Uniform::CameraPos), eye.x, eye.y, eye.z);
            glUniform3f(prog.Location(Uniform::LightDir), lightDir.x, lightDir.y, lightDir.z);
            glUniform3f(prog.Location(Uniform::LightColor), lightColor.r, lightColor.g, lightColor.b);
            glUniform3f(prog.Location(Uniform::AmbientSky), sky.r, sky.g, sky.b);
            glUniform3f(prog.Location(Uniform::AmbientGround), ground.r, ground.g, ground.b);
            Color fc = RenderSettings::fogColor;
            // The alpha slot of the fog colour carries the on/off switch, 1 or 0.
            glUniform4f(prog.Location(Uniform::FogColor), fc.r, fc.g, fc.b, RenderSettings::fog ? 1.0f : 0.0f);
            glUniform2f(prog.Location(Uniform::FogRange), RenderSettings::fogStartDistance, RenderSettings::fogEndDistance);
            glUniform1i(prog.Location(Uniform::MainTex), 0);
            constantsPass_[it.program] = pass_;
        }
        ApplyState(st, prog, it.texture);
        // A run of the same mesh and material state: one instanced draw.
        size_t j = i + 1;
        if (allowBatch) {
            // The run ends at the first item that needs other geometry or state. Its first item
            // supplies the uniforms for all, while matrix and colour are sent per instance.
            while (j < end && items_[j].mesh == it.mesh && items_[j].submesh == it.submesh &&
                   items_[j].texture == it.texture && items_[j].material->drawState().SameBatch(st))
                ++j;
        }
        // The whole run uses this mesh, so if it cannot be bound all of the run is skipped.
        if (!it.mesh->Bind()) {
            i = j;
            continue;
        }
        const auto count = static_cast<GLsizei>(it.mesh->GetTriangles(it.submesh).size());
        // With an index buffer bound, GL reads this pointer as a byte offset: a submesh starting
        // at index 300 begins at byte 1200.
        const auto offset = reinterpret_cast<void*>(it.mesh->SubMeshOffset(it.submesh) * sizeof(uint32_t));
        if (j - i > 1) {
            instanceData_.resize((j - i) * kInstanceFloats);
            for (size_t k = i; k < j; ++k) {
                float* d = &instanceData_[(k - i) * kInstanceFloats];
                std::copy(items_[k].model.data(), items_[k].model.data() + 16, d);
                Color c = items_[k].material->drawState().color;
                d[16] = c.r;
                d[17] = c.g;
                d[18] = c.b;
                d[19] = c.a;
            }
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            // Replacing the whole store lets the driver hand out fresh memory instead of waiting
            // for an earlier draw that still reads the old one.
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                         instanceData_.data(), GL_STREAM_DRAW);
            for (int a = 0; a < 5; ++a) {
                glEnableVertexAttribArray(static_cast<GLuint>(4 + a));
                // Attributes 4 to 7 take the matrix columns and 8 the colour, which starts at byte
                // 64. The divisor of 1 below advances them per instance instead of per vertex.
                glVertexAttribPointer(static_cast<GLuint>(4 + a), 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                                      reinterpret_cast<void*>(static_cast<size_t>(a) * 4 * sizeof(float)));
                glVertexAttribDivisor(static_cast<GLuint>(4 + a), 1);
            }
            glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, static_cast<GLsizei>(j - i));
            stats_.triangles += static_cast<long long>(count / 3) * static_cast<long long>(j - i);
            for (int a = 0; a < 5; ++a) glDisableVertexAttribArray(static_cast<GLuint>(4 + a));
            stats_.instances += static_cast<int>(j - i);
        } else {
            // Constant attribute values apply only while the matching array is disabled, so a
            // single draw switches the arrays off before setting its matrix and colour.
            for (int a = 0; a < 5; ++a) glDisableVertexAttribArray(static_cast<GLuint>(4 + a));
            const float* m = it.model.data();
            for (int a = 0; a < 4; ++a) glVertexAttrib4fv(static_cast<GLuint>(4 + a), m + a * 4);
            Color c = st.color;
            glVertexAttrib4f(8, c.r, c.g, c.b, c.a);
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset);
            stats_.instances += 1;
            stats_.triangles += count / 3;
        }
        ++stats_.drawCalls;
        i = j;
    }
}

// Picks the cheapest shader variant that still shows everything this item needs, leaving out terms
// whose inputs are zero. A lit, textured item with gloss, fog and vertex colours gets 4 + 8 + 64 =
// 76.
int RenderSystem::MeshKey(const Material::DrawState& s, const Texture* override, const Mesh& mesh) const {
    int key = s.variant == 1 ? kUnlit : (s.variant == 2 ? kUnlit | kCutout : 0);
    const Texture* t = override ? override : s.texture;
    if (t && t != white_) key |= kTextured;
    // Unlit variants ignore gloss, rim and emission, so different values there do not split them
    // into extra programs.
    if (!(key & kUnlit)) {
        if (s.gloss != 0) key |= kSpecular;
        if (s.rim.a != 0 && (s.rim.r != 0 || s.rim.g != 0 || s.rim.b != 0)) key |= kRim;
        if (s.emission.r != 0 || s.emission.g != 0 || s.emission.b != 0) key |= kEmission;
    }
    if (RenderSettings::fog) key |= kFog;
    // Without vertex colours every vertex is white, so an instance has one colour.
    if (mesh.colors.empty()) key |= kFlatColor;
    return key;
}

// Builds a variant on first use and keeps it. A failure is remembered, so the error is logged once
// and the build is not repeated for every item; callers must handle the null result.
const ShaderProgram* RenderSystem::MeshProgram(int key) {
    if (mesh_[key]) return mesh_[key].get();
    if (meshFailed_[key]) return nullptr;
    auto p = std::make_unique<ShaderProgram>();
    std::string error;
    if (!p->Build(shaders::kMeshVertex, shaders::kMeshFragment, MeshDefines(key), gles_, error)) {
        Debug::LogError(Str("mesh shader (", MeshDefines(key), ") does not build: ", error));
        meshFailed_[key] = true;
        return nullptr;
    }
    mesh_[key] = std::move(p);
    return mesh_[key].get();
}

// Draws one triangle with p into the bound framebuffer. Target, viewport, textures and uniforms
// must be set beforehand.
void RenderSystem::FullscreenPass(const ShaderProgram& p) {
    p.Use();
    boundProgram_ = &p;
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

// Extracts the bright parts of scene_ into a quarter-size target, blurs them and writes scene plus
// glow to post_. A 1920 x 1080 frame is blurred at 480 x 270; the lower limit of 1 keeps tiny
// windows valid.
void RenderSystem::Bloom(int w, int h, float intensity, float threshold, float knee) {
    int bw = std::max(1, w / 4), bh = std::max(1, h / 4);
    EnsureTarget(bloomA_, bw, bh, false, 0);
    EnsureTarget(bloomB_, bw, bh, false, 0);
    EnsureTarget(post_, w, h, false, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, bloomA_.fbo);
    glViewport(0, 0, bw, bh);
    glBindTexture(GL_TEXTURE_2D, scene_.color);
    bright_->Use();
    glUniform1i(bright_->Location(Uniform::Tex), 0);
    glUniform1f(bright_->Location(Uniform::Threshold), threshold);
    // The knee is relative to the threshold: 0.5 at threshold 0.8 gives 0.4. The floor keeps it
    // above zero.
    glUniform1f(bright_->Location(Uniform::Knee), std::max(0.001f, knee * threshold));
    FullscreenPass(*bright_);
    blur_->Use();
    glUniform1i(blur_->Location(Uniform::Tex), 0);
    // Each round blurs across into B and then down into A, because a texture must not be read
    // while it is being drawn to. The step grows from 1 to 3 texels, and the result always ends up
    // in bloomA_.
    for (int pass = 0; pass < 3; ++pass) {
        float spread = static_cast<float>(pass + 1);
        glBindFramebuffer(GL_FRAMEBUFFER, bloomB_.fbo);
        glBindTexture(GL_TEXTURE_2D, bloomA_.color);
        glUniform2f(blur_->Location(Uniform::Direction), spread / static_cast<float>(bw), 0);
        FullscreenPass(*blur_);
        glBindFramebuffer(GL_FRAMEBUFFER, bloomA_.fbo);
        glBindTexture(GL_TEXTURE_2D, bloomB_.color);
        glUniform2f(blur_->Location(Uniform::Direction), 0, spread / static_cast<float>(bh));
        FullscreenPass(*blur_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, post_.fbo);
    glViewport(0, 0, w, h);
    composite_->Use();
    glUniform1i(composite_->Location(Uniform::Tex), 0);
    glUniform1i(composite_->Location(Uniform::Tex2), 1);
    glUniform1f(composite_->Location(Uniform::Intensity), intensity);
    // Unit 0 is still active here, so the scene lands on Tex and the glow, bound after the switch,
    // on Tex2.
    glBindTexture(GL_TEXTURE_2D, scene_.color);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, bloomA_.color);
    FullscreenPass(*composite_);
    // ApplyState records the binding of unit 0 only, so that unit is made active again and its
    // record cleared.
    glActiveTexture(GL_TEXTURE0);
    boundTexture_ = 0;
    // A mask left off would also block later depth clears.
    glDepthMask(GL_TRUE);
}

// Copies the last finished frame as RGBA with the top row first, and returns false if there is
// none. The size comes from the target itself, since the screen may have been resized after the
// frame was drawn. The final framebuffer stays bound afterwards.
bool RenderSystem::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    if (!ready_ || !haveFrame_ || !final_) return false;
    w = final_->w;
    h = final_->h;
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, final_->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL rows start at the bottom; images start at the top.
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from both ends inwards: with 5 rows, 0 swaps with 4 and 1 with 3, while the
    // middle row stays.
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* a = &rgba[static_cast<size_t>(y) * row];
        uint8_t* b = &rgba[static_cast<size_t>(h - 1 - y) * row];
        std::copy(a, a + row, tmp.data());
        std::copy(b, b + row, a);
        std::copy(tmp.data(), tmp.data() + row, b);
    }
    // Alpha in the target depends on what was cleared and drawn, so it is overwritten to make the
    // image opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace heft

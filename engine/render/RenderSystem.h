#pragma once
// Draws every enabled camera after LateUpdate, then the overlays (UI), into an offscreen
// target of the render size (Screen::width() x height()); a window gets the result
// scaled to its drawable size. The null mode (headless runs, tests) never touches GL but
// still simulates particles and trails, so a run behaves the same with or without GPU.
//
// Per camera: clear or sky, opaque queue (sorted by state; instanced batches of the same
// mesh and material state when batching is on), blob shadows, transparent queue (back to
// front), the overlays' world draw lists (world-space canvases); then bloom and the
// overlays' screen draw lists. Null mode draws nothing but records the draw lists too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"

namespace heft {

class Camera;
class Mesh;
class Renderer;
class Texture;
class ShaderProgram;
class DrawListRenderer;
class IOverlayRenderer;

class RenderSystem : public EngineSystem {
public:
    enum class Mode { Null, Gpu };
    explicit RenderSystem(Mode mode = Mode::Null);
    ~RenderSystem() override;
    const char* Name() const override { return "Render"; }

    // Gpu mode: compiles the shaders in the current context. False with the reason.
    bool Initialise(bool gles, std::string& error);
    Mode mode() const { return mode_; }

    void PostLateUpdate() override;
    void Render() override;
    void Shutdown() override;

    void SetBatching(bool on) { batching_ = on; }
    bool batching() const { return batching_; }
    // Frustum culling of mesh renderers (on by default; off to compare images).
    void SetCulling(bool on) { culling_ = on; }
    void SetMsaaSamples(int samples) { msaa_ = samples < 2 ? 0 : (samples > 8 ? 8 : samples); }
    // The window's drawable size to present into; 0 x 0 keeps the frame offscreen.
    void SetPresentSize(int w, int h) { presentW_ = w; presentH_ = h; }
    // The size the last frame was drawn at (Screen's render size), in null mode too; 0 x 0
    // before the first frame. ReadPixels gives an image of this size.
    int renderWidth() const { return renderW_; }
    int renderHeight() const { return renderH_; }

    // The overlays' draw lists of the last frame (see DrawListRenderer::submissions).
    const DrawListRenderer& drawLists() const { return *drawLists_; }
    void AddOverlay(IOverlayRenderer* overlay);
    void RemoveOverlay(IOverlayRenderer* overlay);

    // The last frame, RGBA8, top row first. False in null mode or before the first frame.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    std::string glRenderer() const;

    // Per frame: draw calls, instances drawn, items queued, cameras; triangles submitted
    // (instances included) and renderers skipped outside a camera's frustum.
    struct Stats {
        int drawCalls = 0, instances = 0, items = 0, cameras = 0;
        long long triangles = 0;
        int culled = 0;
    };
    const Stats& stats() const { return stats_; }
    // Pixels shaded: with counting on, each frame runs one occlusion query over everything
    // it draws. SamplesShaded() waits for the last frame's count (call it after glFinish);
    // -1 when counting is off or the context has no sample query (GLES).
    void SetCountSamples(bool on) { countSamples_ = on; }
    long long SamplesShaded();
    static RenderSystem* current() { return current_; }
    // The built-in material for a shader (what a renderer without materials draws with).
    Material* DefaultMaterial(const std::string& shader);

private:
    struct Item {
        Renderer* renderer;
        Mesh* mesh;
        int submesh;
        const Material* material;
        Texture* texture;
        Matrix4x4 model;
        int program;  // the mesh program's key (MeshKey bits)
        int queue;
        int order;
        float distance;  // of the centre along the view
        float reach;     // of the bounds' far side along the view
        bool backdrop;   // bounds larger than their distance: a ground or wall across the view
    };
    // A run of opaque items of one program, texture and material.
    struct Group {
        int queue;
        bool backdrop;
        int program;
        float nearest;  // the smallest reach in the run
        uint32_t begin, end;
    };
    void OrderOpaque(size_t end);
    struct Target {
        uint32_t fbo = 0, color = 0, depth = 0;
        int w = 0, h = 0;
        bool msaa = false;
    };
    void EnsureTarget(Target& t, int w, int h, bool depth, int samples);
    void FreeTarget(Target& t);
    void RenderCamera(Camera& cam, int w, int h);
    void DrawSky(Camera& cam, const Matrix4x4& viewProj);
    void DrawItems(size_t begin, size_t end, bool allowBatch, const Camera& cam, const Matrix4x4& viewProj);
    void ApplyState(const Material::DrawState& s, const ShaderProgram& p, Texture* override);
    void Bloom(int w, int h, float intensity, float threshold, float knee);
    void FullscreenPass(const ShaderProgram& p);
    void Collect(Camera& cam, const Matrix4x4& viewProj);
    // True when the first active camera clears its whole viewport and that covers the
    // target: the frame's own clear would only be overwritten.
    bool FirstCameraClearsAll(int w, int h) const;
    void RenderWorldOverlays(const Camera& cam, const Matrix4x4& viewProj);

    Mode mode_;
    bool ready_ = false;
    bool gles_ = false;
    bool batching_ = true;
    bool culling_ = true;
    int msaa_ = 0;
    int presentW_ = 0, presentH_ = 0;
    int renderW_ = 0, renderH_ = 0;
    // Mesh programs by key: the material's base shader and the terms it has (MeshKey).
    // Built on first use; a key that failed to build stays failed (logged once).
    static constexpr int kMeshKeys = 256;
    const ShaderProgram* MeshProgram(int key);
    int MeshKey(const Material::DrawState& s, const Texture* override, const Mesh& mesh) const;
    std::unique_ptr<ShaderProgram> mesh_[kMeshKeys];
    bool meshFailed_[kMeshKeys] = {};
    // The camera pass in which each program last had its frame constants set.
    uint32_t constantsPass_[kMeshKeys] = {};
    uint32_t pass_ = 0;
    const Texture* white_ = nullptr;
    std::unique_ptr<ShaderProgram> sky_, bright_, blur_, composite_, copy_, overlay_;
    std::unique_ptr<DrawListRenderer> drawLists_;
    std::vector<IOverlayRenderer*> overlays_;
    std::vector<Item> items_, scratch_;
    std::vector<Group> groups_;
    std::vector<float> instanceData_;
    std::vector<std::unique_ptr<Material>> defaults_;
    uint32_t instanceVbo_ = 0, emptyVao_ = 0, sampleQuery_ = 0;
    bool countSamples_ = false, queried_ = false;
    Target msaaTarget_, scene_, post_, bloomA_, bloomB_;
    Target* final_ = nullptr;
    bool haveFrame_ = false;
    Stats stats_;
    static RenderSystem* current_;
    // Per frame, so state changes are skipped when nothing changed.
    const ShaderProgram* boundProgram_ = nullptr;
    const Material::DrawState* boundState_ = nullptr;
    uint32_t boundTexture_ = 0;
    int boundBlend_ = -1, boundCull_ = -1, boundDepthWrite_ = -1, boundOffset_ = -1;
};

}  // namespace heft

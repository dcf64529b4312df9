/*
 * Runs the UI's steps in each frame and passes draw requests on to the UIRenderer. PreUpdate
 * refreshes screen size and layout before it routes input, so pointers are handled against current
 * rectangles. PostLateUpdate repeats the layout for drawing. Headless runs have no renderer_, so
 * they never join the overlay host and both Render methods do nothing.
 */
#include "engine/ui/UISystem.h"

#include "engine/input/Input.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRenderer.h"

namespace heft {

UISystem::UISystem(bool drawing) {
    if (drawing) renderer_ = std::make_unique<UIRenderer>();
    samples_.reserve(16);
}

UISystem::~UISystem() = default;

namespace {
void SyncScreenSize() {
    // A zero or negative size is ignored and the canvases keep the size they had.
    if (Screen::width() > 0 && Screen::height() > 0)
        Canvas::SetScreenSize({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}
}  // namespace

void UISystem::PreUpdate() {
    // Tried again each frame until a RenderSystem is found; a set overlayHost_ then stops a second
    // AddOverlay.
    if (renderer_ && !overlayHost_ && Engine::current()) {
        overlayHost_ = Engine::current()->GetSystem<RenderSystem>();
        if (overlayHost_) overlayHost_->AddOverlay(this);
    }
    SyncScreenSize();
    Canvas::ForceUpdateCanvases();
    EventSystem* es = EventSystem::current();
    if (!es || !readInput) return;
    RouteInput(*es);
}

void UISystem::RouteInput(EventSystem& es) {
    samples_.clear();
    // Touches when there are any (the left mouse button also shows as touch 0), else the mouse.
    const int n = Input::touchCount();
    if (n > 0) {
        for (int i = 0; i < n; ++i) {
            Touch t = Input::GetTouch(i);
            // An ended or cancelled touch is still sent, with down false, so the EventSystem sees
            // the release.
            bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
            samples_.push_back({t.fingerId, t.position, down});
        }
    } else if (Input::mousePresent()) {
        Vector3 m = Input::mousePosition();
        samples_.push_back({-1, {m.x, m.y}, Input::GetMouseButton(0)});
    }
    for (const PointerSample& s : samples_) es.ProcessPointer(s);
    // Closes the frame after all its samples, and also when there were none.
    es.EndFrame();
    // Text goes before the editing keys: a letter and Backspace in the same frame arrive in that
    // order.
    if (!Input::inputString().empty()) es.SendTextInput(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) es.SendKey(UIKey::Backspace);
    if (Input::GetKeyDown(KeyCode::Delete)) es.SendKey(UIKey::Delete);
    if (Input::GetKeyDown(KeyCode::Return)) es.SendKey(UIKey::Return);
    if (Input::GetKeyDown(KeyCode::Escape)) es.SendKey(UIKey::Escape);
}

void UISystem::PostLateUpdate() {
    SyncScreenSize();
    Canvas::ForceUpdateCanvases();
}

void UISystem::RenderWorld(DrawListRenderer& out, const Camera& camera, const Matrix4x4& viewProjection) {
    if (renderer_) renderer_->SubmitWorldCanvases(out, viewProjection, camera.cullingMask);
}

void UISystem::RenderOverlay(DrawListRenderer& out, int width, int height) {
    if (renderer_) renderer_->SubmitScreenCanvases(out, {static_cast<float>(width), static_cast<float>(height)});
}

void UISystem::Shutdown() {
    // Leaves the host's overlay list, so the host must still exist at this point.
    if (overlayHost_) overlayHost_->RemoveOverlay(this);
    overlayHost_ = nullptr;
}

}  // namespace heft

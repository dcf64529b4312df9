/*
 * Keeps one shared list of enabled cameras and converts points between world, viewport and screen
 * space. Viewport space is the hub: the world-to-screen and screen-to-world calls each chain two
 * conversions through it, and screen rays become viewport rays first. Matrices and pixel sizes are
 * worked out afresh on every call from the transform, the public fields and the current screen
 * size.
 */
#include "engine/render/Camera.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"

namespace heft {

namespace {
// A function-local static is built on first use, so the list exists however early a camera asks
// for it.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> c;
    return c;
}
}  // namespace

// The list is in depth order, so among several tagged cameras the lowest depth wins. The result is
// null when no enabled camera has the tag.
Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

void Camera::OnEnable() {
    auto& c = Cameras();
    if (std::find(c.begin(), c.end(), this) != c.end()) return;
    c.push_back(this);
    // The sort is stable, so cameras of equal depth keep the order they were enabled in: adding a
    // second depth 0 camera to depths 0 and 1 puts it between them.
    std::stable_sort(c.begin(), c.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void Camera::OnDisable() {
    auto& c = Cameras();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

// At least one pixel, because aspect() and ScreenToViewportPoint divide by this size.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(rect.z * static_cast<float>(Screen::width())))); }
int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(rect.w * static_cast<float>(Screen::height()))));
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The scale is fixed at one, so scaling the camera's object does not stretch the view.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // Half extents: a size of 5 with an aspect of 2 gives w = 10, a view 20 wide and 10 high.
        float h = orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4{v.x, v.y, v.z, 1.0f};
    // A point level with the camera has a perspective w near zero, and this keeps the divisions
    // below finite. The returned z is the camera-space distance, not clip depth, because
    // ViewportToWorldPoint needs it to invert the result.
    float w = std::fabs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1, z = vp.z;
    Vector3 local;
    if (orthographic) {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, z};
    } else {
        // Half the view height at distance one. At 60 degrees t is about 0.577, so the top edge at
        // z = 10 lies 5.77 above the centre.
        float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        local = {nx * z * t * aspect(), ny * z * t, z};
    }
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    // The viewport's corner comes off first. With rect.x and rect.z both 0.5 on an 800 pixel
    // screen, pixel 600 gives (600 - 400) / 400 = 0.5.
    float ox = rect.x * static_cast<float>(Screen::width()), oy = rect.y * static_cast<float>(Screen::height());
    return {(s.x - ox) / static_cast<float>(pixelWidth()), (s.y - oy) / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    float ox = rect.x * static_cast<float>(Screen::width()), oy = rect.y * static_cast<float>(Screen::height());
    return {ox + v.x * static_cast<float>(pixelWidth()), oy + v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(Vector3 vp) const {
    // Rays start on the near plane. Orthographic rays all run along forward, while perspective
    // rays fan out from the camera position through this point.
    Vector3 o = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    if (orthographic) return Ray(o, transform()->forward());
    return Ray(o, o - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Base<Behaviour>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("rect", &Camera::rect);
}

}  // namespace heft

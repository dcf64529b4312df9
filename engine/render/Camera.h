#pragma once
// A view into the world. Screen points are pixels of the render target (Screen::width() x
// height()), origin bottom-left, with z the distance in metres in front of the camera.
// Camera::main() is the first enabled camera whose object is tagged "MainCamera".
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector4.h"

namespace heft {

template <class T>
class TypeBuilder;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    static void Reflect(TypeBuilder<Camera>& t);
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height, metres
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0;           // cameras draw in ascending depth
    int cullingMask = -1;      // layers drawn
    Vector4 rect{0, 0, 1, 1};  // normalised viewport: x, y, width, height
    bool allowHDR = false;

    static Camera* main();
    static const std::vector<Camera*>& allCameras();  // enabled cameras, by depth

    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0; }
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float aspect_ = 0;  // 0: from the viewport
};

}  // namespace heft

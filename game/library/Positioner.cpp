/*
 * Fits an object or a camera to the orthographic view, using the camera's half height and its
 * aspect. Both behaviours do this once, in Start, so a later change of aspect is not followed.
 */
#include "game/library/Positioner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace heft {

void Positioner::Reflect(TypeBuilder<Positioner>& t) { t.Base<Behaviour>().Field("position", &Positioner::position); }

Vector3 Positioner::Corner(Position p, float h, float aspect) {
    // Both h and w are half sizes: h 5 at aspect 1.5 gives w 7.5, so TopRight is (7.5, 5, 0).
    const float w = h * aspect;
    switch (p) {
        case Position::TopLeft: return {-w, h, 0};
        case Position::TopRight: return {w, h, 0};
        case Position::BottomLeft: return {-w, -h, 0};
        case Position::BottomRight: return {w, -h, 0};
        case Position::Middle: break;
    }
    return {0, 0, 0};
}

void Positioner::Start() {
    Camera* cam = Camera::main();
    if (!cam) return;  // nothing to fit to
    transform()->SetPosition(Corner(position, cam->orthographicSize, cam->aspect()));
}

void CameraScaler::Reflect(TypeBuilder<CameraScaler>& t) {
    t.Base<Behaviour>()
        .Field("mainCamera", &CameraScaler::mainCamera)
        .Field("maintainWidth", &CameraScaler::maintainWidth)
        .Field("defaultWidth", &CameraScaler::defaultWidth)
        .Field("defaultHeight", &CameraScaler::defaultHeight)
        .Field("CameraPos", &CameraScaler::CameraPos)
        .Field("adaptPosition", &CameraScaler::adaptPosition);
}

void CameraScaler::Start() {
    // Taken from this object's own transform, replacing any value set in the field; both branches
    // below shift the camera from this point.
    CameraPos = transform()->position();
    Camera* cam = mainCamera.Get();
    if (!cam) return;
    const float aspect = cam->aspect();
    if (maintainWidth) {
        // Picks the half height that keeps the half width at defaultWidth: 9 at aspect 1.5 gives
        // 6. With defaultHeight 8 and adaptPosition 1, the camera then moves up by 2.
        if (aspect > 0) cam->orthographicSize = defaultWidth / aspect;
        cam->transform()->SetPosition(
            CameraPos + Vector3(0, (defaultHeight - cam->orthographicSize) * static_cast<float>(adaptPosition), 0));
    } else {
        // The size stays as it is and the shift is sideways: defaultWidth 9, size 5 and aspect 1.6
        // give 9 - 8 = 1 times adaptPosition.
        cam->transform()->SetPosition(
            CameraPos + Vector3((defaultWidth - cam->orthographicSize * aspect) * static_cast<float>(adaptPosition), 0, 0));
    }
}

}  // namespace heft

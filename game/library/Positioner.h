#pragma once
// Screen-fitting helpers for orthographic cameras: a corner positioner and a camera
// fitter that keeps a design width (or height) on any aspect.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class Camera;

enum class Position : int32_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3, Middle = 4 };

// On its first frame: moves to a corner (or the middle) of the main orthographic
// camera's view, in world units about the origin.
class Positioner final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Positioner>& t);
    Position position = Position::TopLeft;
    // The point for an orthographic half height h and aspect (width / height).
    static Vector3 Corner(Position p, float halfHeight, float aspect);
    void Start() override;
};

class CameraScaler final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CameraScaler>& t);
    Ref<Camera> mainCamera;
    bool maintainWidth = true;
    float defaultWidth = 0.0f;
    float defaultHeight = 0.0f;
    Vector3 CameraPos;
    int adaptPosition = 0;
    void Start() override;
};

}  // namespace heft

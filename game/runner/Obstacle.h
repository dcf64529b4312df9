#pragma once
// An obstacle template that sections spawn along their spline: which stretches it fits,
// and where along the track it ends (the next obstacle keeps its spacing from there).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;

enum class ObstacleTags { Both = 0, Curve = 1, Straight = 2 };

class Obstacle final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Obstacle>& t);

    ObstacleTags obstacleTag = ObstacleTags::Both;
    Ref<Transform> endPoint;
};

}  // namespace heft

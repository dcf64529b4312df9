#pragma once
// The bus message of a swipe, and its direction.
#include <string_view>

#include "engine/math/Vector2.h"
#include "game/core/Message.h"

namespace heft {

template <class T>
class TypeBuilder;

enum class SwipeDirection { None = 0, Left = 1, Right = 2, Down = 3, Up = 4 };

struct SwipeEvent final : Message {
    static constexpr std::string_view TypeName = "SwipeEvent";
    SwipeEvent() : Message(TypeName) {}
    static void Reflect(TypeBuilder<SwipeEvent>& t);

    Vector2 swipe;  // normalised
    float x = 0.0f;
    float y = 0.0f;
    SwipeDirection direction = SwipeDirection::None;

    // Sideways only when clearly sideways: a diagonal (|x| = |y|) counts as Up or Down.
    static SwipeDirection DirectionOf(Vector2 normalised);
    // Fills every field from a raw drag (zero when shorter than 0.00001).
    void Set(Vector2 drag);
};

}  // namespace heft

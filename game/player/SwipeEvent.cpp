/*
 * Turns a raw drag into a unit vector, its two components and one of four directions, or None when
 * the drag is too short.
 */
#include "game/player/SwipeEvent.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void SwipeEvent::Reflect(TypeBuilder<SwipeEvent>& t) {
    t.Base<Message>()
        .Field("swipe", &SwipeEvent::swipe)
        .Field("x", &SwipeEvent::x)
        .Field("y", &SwipeEvent::y)
        .Field("direction", &SwipeEvent::direction);
}

SwipeDirection SwipeEvent::DirectionOf(Vector2 n) {
    // (0.8, 0.6) gives Right; (-0.7, 0.7) fails the strict comparison and falls through to Up.
    if (n.x != 0.0f && (n.y == 0.0f || std::fabs(n.x) > std::fabs(n.y)))
        return n.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    if (n.y > 0.0f) return SwipeDirection::Up;
    if (n.y < 0.0f) return SwipeDirection::Down;
    return SwipeDirection::None;
}

void SwipeEvent::Set(Vector2 drag) {
    const float m = drag.magnitude();
    // Guards the division: a tiny drag becomes the zero vector, for which DirectionOf returns
    // None.
    swipe = m > 0.00001f ? drag / m : Vector2();
    x = swipe.x;
    y = swipe.y;
    direction = DirectionOf(swipe);
}

}  // namespace heft

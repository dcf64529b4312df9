#pragma once
// Every size-dependent quantity of the character has a Min, Mid and Max and is blended
// by the size value t as a quadratic Bezier: Min at 0, Max at 1, Mid only a control
// point (t = 0.5 gives Min/4 + Mid/2 + Max/4). t is not clamped here.
namespace heft {

template <class T>
T SizeBlend(const T& min, const T& mid, const T& max, float t) {
    const float u = 1.0f - t;
    return min * (u * u) + mid * (2.0f * u * t) + max * (t * t);
}

}  // namespace heft

/*
 * Evaluates a colour ramp by treating red, green, blue and alpha as separate channels, each found
 * by the same scan for the keys around t. Colour and alpha keys need not share times or counts.
 * SetKeys sorts its input, but Evaluate does not depend on that.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace heft {

namespace {
// Keys may come unsorted from data, so look for the neighbours by scanning (at most a few keys).
template <class Key, class Get>
float Channel(const std::vector<Key>& keys, float t, GradientMode mode, float fallback, Get get) {
    // An empty list yields the fallback, so a gradient without keys is opaque white.
    if (keys.empty()) return fallback;
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& k : keys) {
        // Keys with equal times form a hard step: at that time the first one wins, just after it
        // the last one does.
        if (k.time <= t && (!before || k.time >= before->time)) before = &k;
        if (k.time >= t && (!after || k.time < after->time)) after = &k;
    }
    if (!after) return get(*before);
    if (!before || mode == GradientMode::Fixed) return get(*after);
    float span = after->time - before->time;
    // When t falls exactly on a key, both neighbours have the same time and the division below
    // would be by zero.
    if (span <= 0.0f) return get(*after);
    float f = (t - before->time) / span;
    return get(*before) + (get(*after) - get(*before)) * f;
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    Color c;
    for (int i = 0; i < 3; ++i) {
        c[i] = Channel(colorKeys, time, mode, 1.0f, [i](const GradientColorKey& k) { return k.color[i]; });
    }
    c.a = Channel(alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
    // A stable sort keeps keys of equal time in the caller's order, which decides the two sides of
    // a step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

}  // namespace heft

/*
 * Evaluates and edits keyframed curves. Evaluate wraps a time outside the keys back into their
 * range, finds the two keys around it and blends them with Hermite. That search relies on keys
 * being sorted by time, which AddKey and MoveKey preserve by inserting at the right place and
 * SortKeys restores for keys supplied in bulk.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace heft {

namespace {
// Example with keys from 1 to 3 and t = 3.5: Loop gives 1 + 0.5 = 1.5, PingPong runs back to 1 +
// 1.5 = 2.5, and the remaining modes clamp to 3. A zero span returns early, as there is nothing to
// repeat over.
float WrapTime(float t, float first, float last, WrapMode mode) {
    float span = last - first;
    if (span <= 0.0f) return first;
    switch (mode) {
        case WrapMode::Loop: return first + Mathf::Repeat(t - first, span);
        case WrapMode::PingPong: return first + Mathf::PingPong(t - first, span);
        default: return Mathf::Clamp(t, first, last);
    }
}

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // Tangents are slopes per unit of time, while the blend runs over s from 0 to 1, so they are
    // scaled by the key distance. From (0, 0) to (2, 4) with slopes of 2, both become 4, and t = 1
    // gives 0.5 + 2 - 0.5 = 2, on the straight line.
    float m0 = a.outTangent * dt;
    float m1 = b.inTangent * dt;
    // An infinite tangent makes a step: hold the left key's value.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return a.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * m0 + h01 * b.value + h11 * m1;
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (keys.size() == 1) return keys[0].value;
    float first = keys.front().time, last = keys.back().time;
    if (time < first) time = WrapTime(time, first, last, preWrapMode);
    else if (time > last) time = WrapTime(time, first, last, postWrapMode);
    // Catches times that wrapping put exactly on an end. Past these two exits the time lies
    // strictly between the first and last key.
    if (time <= first) return keys.front().value;
    if (time >= last) return keys.back().value;
    // Finds the first key later than time. It can be neither begin nor end here, so both it and it
    // - 1 are valid keys.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    return Hermite(a, b, time);
}

// Keys with equal times are kept, in the order they were given.
void AnimationCurve::SortKeys() {
    const auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    // Most curves come sorted; the stable sort would take a buffer from the heap anyway.
    if (!std::is_sorted(keys.begin(), keys.end(), earlier)) std::stable_sort(keys.begin(), keys.end(), earlier);
}

// The new key has zero tangents, so the curve is flat as it passes through it.
int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

// Inserts before the first key that is not earlier: adding time 2 to keys at 0, 1 and 3 returns
// index 2. Existing keys from that index on shift up by one.
int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys.begin(), keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys.end() && it->time == key.time) return -1;
    it = keys.insert(it, key);
    return static_cast<int>(it - keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    // Erased first so that the key's own old time does not count as a clash. Moving key 0 of times
    // 0, 1, 2 to time 2 leaves 1 and 2, overwrites the latter and returns 1, with one key fewer.
    keys.erase(keys.begin() + index);
    int at = AddKey(key);
    if (at >= 0) return at;
    // Another key holds that time: the moved key replaces it.
    auto it = std::lower_bound(keys.begin(), keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    *it = key;
    return static_cast<int>(it - keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys.erase(keys.begin() + index);
}

// An end key uses the slope to its only neighbour. For keys (0, 0), (1, 3) and (4, 8), the middle
// slope is 8 / 4 = 2 and the first is 3; weight 0.5 halves them and weight 1 makes them flat.
// Neighbours at the same time leave a slope of 0.
void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length() || keys.size() < 2) return;
    const Keyframe* prev = index > 0 ? &keys[static_cast<size_t>(index) - 1] : nullptr;
    const Keyframe* next = index + 1 < length() ? &keys[static_cast<size_t>(index) + 1] : nullptr;
    Keyframe& k = keys[static_cast<size_t>(index)];
    float slope = 0.0f;
    if (prev && next && next->time > prev->time) slope = (next->value - prev->value) / (next->time - prev->time);
    else if (next && next->time > k.time) slope = (next->value - k.value) / (next->time - k.time);
    else if (prev && k.time > prev->time) slope = (k.value - prev->value) / (k.time - prev->time);
    slope *= 1.0f - Mathf::Clamp01(weight);
    k.inTangent = k.outTangent = slope;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    AnimationCurve c;
    // Linear is the usual default of a curve field; a copy of a prefab's component writes the
    // prefab's curve (mostly 3 or 4 keys) over it, and fits in this buffer.
    c.keys.reserve(4);
    if (timeStart == timeEnd) {
        c.keys.emplace_back(timeStart, valueStart);
        return c;
    }
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // The slope sits on the two tangents that face each other: (0, 1) to (2, 5) gives 4 / 2 = 2.
    // Evaluate does not use the outer ones, so they are 0.
    c.keys.emplace_back(timeStart, valueStart, 0.0f, slope);
    c.keys.emplace_back(timeEnd, valueEnd, slope, 0.0f);
    c.SortKeys();
    return c;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // With zero tangents only the value terms of Hermite remain: going from 0 to 10, a quarter of
    // the way gives 10 * 0.15625 = 1.5625.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

}  // namespace heft

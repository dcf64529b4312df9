#pragma once
// A keyframed curve: piecewise cubic Hermite between keys, using each key's in and out
// tangents (slopes in value per second). A plain record so scenes can store it.
#include <vector>

namespace heft {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
    bool operator==(const Keyframe&) const = default;
};

// Values as the platform numbers them, so stored data reads the same.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct AnimationCurve {
    // Sorted by time; edit through AddKey/MoveKey/RemoveKey to keep it so.
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) { SortKeys(); }

    // 0 with no key; the single value with one key. Allocates nothing.
    float Evaluate(float time) const;
    // Index of the new key, or -1 when a key already has that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index` (its time may change); returns its new index, -1 when out of range.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    int length() const { return static_cast<int>(keys.size()); }
    // Both tangents of key `index` become the slope through its neighbours, times (1 - weight).
    void SmoothTangents(int index, float weight);
    void SortKeys();

    // Straight line between two keys (one key when the times are equal).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: the smoothstep shape.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    bool operator==(const AnimationCurve&) const = default;
};

}  // namespace heft

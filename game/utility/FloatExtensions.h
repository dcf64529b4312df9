#pragma once
// Float remapping and angle pairing.
namespace heft {

struct FloatExtensions {
    // Linear map of [from1, to1] onto [from2, to2], not clamped.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
    static bool Between(float value, float from, float to) { return from <= value && value <= to; }
    // When the two angles are 90 degrees or more apart with opposite signs, each negative
    // one gets +360 so that a blend between them takes the short way.
    static void RemapRotation(float& from, float& to);
};

}  // namespace heft

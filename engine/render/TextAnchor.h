#pragma once
// Where text sits against its point (3D text) or its rectangle (UI text). One enum for
// both, so the two text kinds load the same names and can be used side by side.

namespace heft {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

}  // namespace heft

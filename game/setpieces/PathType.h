#pragma once

namespace heft {

// What rides an ArcadePlayerHolder: a plane flies the spline as it is, a car keeps to
// the road under it.
enum class PathType { Plane = 0, Car = 1 };

}  // namespace heft

#pragma once
// The standard level benchmark scene (HARNESS.md "Benchmark scenes"), laid out from a seed:
//  - ground: a 100 x 100 m box, top face at y = 0;
//  - 300 static boxes, each edge 0.8-2 m, whose whole footprint stays outside radius 12
//    and outside the ring 17-23 m (and on the ground);
//  - 60 trigger spheres of radius 1 m, evenly spaced on the circle of radius 20, centre y = 1;
//  - 40 dynamic 0.5 m boxes as one resting 4 x 5 x 2 grid (4 along the ring 0.6 m apart,
//    5 layers, 2 deep radially, touching) centred at r = 21.75 and angle 97.5 deg, so
//    neither the walk nor the trigger spheres (which reach r = 21) touch it;
//  - 30 behaviours on the circle of radius 10 that spin 90 deg/s and bob 0.25 m at 0.5 Hz;
//  - a character controller (radius 0.4, height 1.8) walking the 24 waypoints of the
//    circle of radius 20 at 4 m/s with gravity 9.8, one move per fixed step;
//  - a camera 8 m behind and 5 m above the character, looking at it;
//  - one directional light without shadows; every renderer uses the default lit material.
// Used by `heft bench level` and bench/level_scene.cpp. A rendered `heft bench level` dresses
// it in the shipped level look (LevelBenchLook): the lilac palette's lit materials with
// their rim light, the sky and fog of the first level, blob shadows under what moves.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace heft {
class Material;
}

namespace heft::app {

struct LevelBenchBox {
    Vector3 center, size;
};

struct LevelBenchLayout {
    std::vector<LevelBenchBox> staticBoxes;
    std::vector<Vector3> triggers;      // sphere centres
    std::vector<Vector3> dynamicBoxes;  // box centres
    std::vector<Vector3> spinners;      // rest positions
    std::vector<Vector3> waypoints;     // ground points of the walk, in order (a loop)
};

// Materials of a dressed scene (null members keep the plain look's default).
struct LevelBenchLook {
    Material *ground = nullptr, *obstacle = nullptr, *dynamic = nullptr, *spinner = nullptr, *character = nullptr,
             *trigger = nullptr, *shadow = nullptr, *sky = nullptr;
    // The plain look draws the trigger spheres; a shipped level never draws its triggers.
    bool drawTriggers = true;
};
// The shipped level look, the materials held by the asset database (gone with UnloadAll).
LevelBenchLook MakeShippedLevelBenchLook();

namespace level_bench {
inline constexpr float kGroundHalf = 50.0f;
inline constexpr float kClearRadius = 12.0f;
inline constexpr float kRingInner = 17.0f, kRingOuter = 23.0f, kPathRadius = 20.0f;
inline constexpr float kSpinnerRadius = 10.0f;
inline constexpr float kWalkSpeed = 4.0f;
inline constexpr float kCameraBack = 8.0f, kCameraUp = 5.0f;
inline constexpr float kCharacterRadius = 0.4f, kCharacterHeight = 1.8f;
inline constexpr int kStaticBoxes = 300, kTriggers = 60, kDynamicBoxes = 40, kSpinners = 30, kWaypoints = 24;
}  // namespace level_bench

LevelBenchLayout MakeLevelBenchLayout(uint32_t seed);
// Builds the layout into the active scene. Object names: "Ground", "StaticBox", "Trigger",
// "DynamicBox", "Spinner", "Character", "Main Camera", "Sun".
// With a look: its materials, its sky (the camera clears to the sky), the first level's
// ambient light and fog, and a blob shadow under the character, the spinners and the
// dynamic boxes.
void BuildLevelBenchScene(const LevelBenchLayout& layout, const LevelBenchLook& look = {});

}  // namespace heft::app

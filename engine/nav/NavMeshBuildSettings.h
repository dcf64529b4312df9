#pragma once
// How a navigation mesh is baked: the agent it is made for and the voxel grid.
namespace heft {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;    // highest step an agent walks up
    float agentSlope = 45.0f;   // steepest walkable slope, degrees
    float cellSize = 0.1666667f;  // horizontal voxel size (a third of the radius)
    float cellHeight = 0.1f;
    float minRegionArea = 2.0f;   // square metres; smaller islands are dropped
};

}  // namespace heft

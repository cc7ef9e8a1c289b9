#pragma once

namespace engine {

// Build settings of a nav mesh: the agent it is made for and the voxel grid.
struct NavMeshSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentClimb = 0.4f;   // highest step walked up
    float maxSlope = 45.0f;    // degrees
    float cellSize = 0.1f;     // horizontal voxel size, metres
    float cellHeight = 0.05f;  // vertical voxel size, metres
};

}  // namespace engine

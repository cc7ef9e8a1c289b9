/*
 * Tells the component registry how to create and fill the three nav components from data. Each
 * entry ties a name to a member, so a renamed string no longer matches data written with the old
 * name.
 */
#include "engine/nav/register_nav_components.h"

#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/component_registry.h"

namespace engine {

void RegisterNavComponents(ComponentRegistry& registry) {
    // The build settings sit inside the nested settings struct, which a pointer to a
    // NavMeshSurface member cannot reach, so each has a small parser of its own. A new setting
    // needs another entry here to be settable from data. Build reads these values when it runs, so
    // one changed after Awake shows only in the next build.
    registry.Register<NavMeshSurface>("NavMeshSurface")
        .Custom("agentRadius",
                [](NavMeshSurface& s, const nlohmann::json& j, FieldContext& c) {
                    return FieldTraits<float>::Parse(j, s.settings.agentRadius, c);
                })
        .Custom("agentHeight",
                [](NavMeshSurface& s, const nlohmann::json& j, FieldContext& c) {
                    return FieldTraits<float>::Parse(j, s.settings.agentHeight, c);
                })
        .Custom("agentClimb",
                [](NavMeshSurface& s, const nlohmann::json& j, FieldContext& c) {
                    return FieldTraits<float>::Parse(j, s.settings.agentClimb, c);
                })
        .Custom("maxSlope",
                [](NavMeshSurface& s, const nlohmann::json& j, FieldContext& c) {
                    return FieldTraits<float>::Parse(j, s.settings.maxSlope, c);
                })
        .Custom("cellSize",
                [](NavMeshSurface& s, const nlohmann::json& j, FieldContext& c) {
                    return FieldTraits<float>::Parse(j, s.settings.cellSize, c);
                })
        .Custom("cellHeight", [](NavMeshSurface& s, const nlohmann::json& j, FieldContext& c) {
            return FieldTraits<float>::Parse(j, s.settings.cellHeight, c);
        });
    // Only the tuning values are registered; the poses and the timer are set by Start.
    registry.Register<NavMeshObstacle>("NavMeshObstacle")
        .Field("carve", &NavMeshObstacle::carve)
        .Field("timeToStationary", &NavMeshObstacle::timeToStationary);
    // Field takes pointers to members, so these have to stay public. Path state is left out, as
    // the agent works it out while running.
    registry.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("isStopped", &NavMeshAgent::isStopped);
}

}  // namespace engine

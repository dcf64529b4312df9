/*
 * Binds the navigation types to the reflection registry. The settings record gets its field list
 * from a function here, while the surface and the agent are added by name alone.
 */
#include "engine/nav/NavTypes.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/reflect/TypeRegistry.h"

namespace heft {

namespace {
// Fields are listed by hand, so a new setting must be added here and in SameSettings.
void ReflectSettings(TypeBuilder<NavMeshBuildSettings>& t) {
    t.Field("agentRadius", &NavMeshBuildSettings::agentRadius)
        .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
        .Field("agentClimb", &NavMeshBuildSettings::agentClimb)
        .Field("agentSlope", &NavMeshBuildSettings::agentSlope)
        .Field("cellSize", &NavMeshBuildSettings::cellSize)
        .Field("cellHeight", &NavMeshBuildSettings::cellHeight)
        .Field("minRegionArea", &NavMeshBuildSettings::minRegionArea);
}
}  // namespace

void RegisterNavTypes(TypeRegistry& r) {
    r.Add<NavMeshBuildSettings>("NavMeshBuildSettings", &ReflectSettings);
    r.Add<NavMeshSurface>("NavMeshSurface");
    r.Add<NavMeshAgent>("NavMeshAgent");
}

}  // namespace heft

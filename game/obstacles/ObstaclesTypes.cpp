/*
 * Adds the obstacle behaviours to the type registry, each under a string name equal to its class
 * name. Helpers such as ObstaclePlayer and ObstacleContact are not behaviours and have no entry. A
 * new obstacle behaviour needs both its include and its own line in the function below.
 */
#include "game/obstacles/ObstaclesTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/obstacles/Bar.h"
#include "game/obstacles/BreackableWall.h"
#include "game/obstacles/GlassWall.h"
#include "game/obstacles/Hideable.h"
#include "game/obstacles/Key.h"
#include "game/obstacles/MazeWall.h"
#include "game/obstacles/ObstacleChangeLayerOnSizeLimit.h"
#include "game/obstacles/ObstacleHider.h"
#include "game/obstacles/Obstacle_Breakable.h"
#include "game/obstacles/Obstacles_IfOverSize.h"
#include "game/obstacles/Obstacles_Pushable.h"
#include "game/obstacles/Scale_Door.h"
#include "game/obstacles/Wall.h"
#include "game/obstacles/WallHider.h"
#include "game/obstacles/Wall_Bar.h"
#include "game/obstacles/Wall_Bar_Button.h"

namespace heft {

// The names are plain strings, so renaming a class does not change the name it is registered
// under.
void RegisterObstaclesTypes(TypeRegistry& r) {
    r.Add<Obstacles_IfOverSize>("Obstacles_IfOverSize");
    r.Add<ObstacleChangeLayerOnSizeLimit>("ObstacleChangeLayerOnSizeLimit");
    r.Add<Obstacles_Pushable>("Obstacles_Pushable");
    r.Add<Wall>("Wall");
    r.Add<Scale_Door>("Scale_Door");
    r.Add<Key>("Key");
    r.Add<GlassWall>("GlassWall");
    r.Add<BreackableWall>("BreackableWall");
    r.Add<Obstacle_Breakable>("Obstacle_Breakable");
    r.Add<Bar>("Bar");
    r.Add<Wall_Bar>("Wall_Bar");
    r.Add<Wall_Bar_Button>("Wall_Bar_Button");
    // Hideable has pure virtual methods, so no plain instance of it can exist; the entry makes the
    // base type itself known to the registry.
    r.Add<Hideable>("Hideable");
    r.Add<WallHider>("WallHider");
    r.Add<ObstacleHider>("ObstacleHider");
    r.Add<MazeWall>("MazeWall");
}

}  // namespace heft

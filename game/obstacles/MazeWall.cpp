/*
 * Exposes the maze pieces, their width and Build by name through reflection, and holds no other
 * logic.
 */
#include "game/obstacles/MazeWall.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void MazeWall::Reflect(TypeBuilder<MazeWall>& t) {
    t.Base<Behaviour>()
        .Field("width", &MazeWall::width)
        .Field("wall", &MazeWall::wall)
        .Field("corner", &MazeWall::corner)
        .Method("Build", &MazeWall::Build);
}

}  // namespace heft

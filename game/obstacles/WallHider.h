#pragma once
// A wall that turns see-through by swapping its renderer's materials.
#include <vector>

#include "engine/core/Ref.h"
#include "game/obstacles/Hideable.h"

namespace heft {

class Material;
class Renderer;

class WallHider final : public Hideable {
public:
    static void Reflect(TypeBuilder<WallHider>& t);

    Ref<Renderer> myRenderer;
    std::vector<Material*> NormalMats;
    std::vector<Material*> HideableMats;

    void Hide() override;
    void UnHide() override;
};

}  // namespace heft

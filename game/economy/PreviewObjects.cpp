/*
 * Works on the objects hanging under a preview point and on the materials of an object tree, and
 * holds no state of its own. Recolour can be run again on the same object, because NamedAs accepts
 * the names of a renderer's own copies as well as the originals. Place adds to what is already at
 * the point, so Clear has to run first where only one object should show.
 */
#include "game/economy/PreviewObjects.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/economy/ShopCameraDisplayParam.h"

namespace heft {

namespace {
// A material by its asset name, or a renderer's own copy of it (recoloured before).
bool NamedAs(const Material& m, const std::string& name) {
    const std::string& n = m.name();
    static constexpr std::string_view kCopy = " (Instance)";
    // The length test lets only this exact ending pass: "Body" accepts "Body (Instance)" but not
    // "Body2".
    return n == name || (n.size() == name.size() + kCopy.size() && n.compare(0, name.size(), name) == 0 &&
                         std::string_view(n).substr(name.size()) == kCopy);
}
}  // namespace

GameObject* PreviewObjects::Place(const Prefab* prefab, ShopCameraDisplayParam& params) {
    Transform* point = params.PlayerPoint.Get();
    if (!prefab || !point) return nullptr;
    GameObject* go = Instantiate(prefab, point);
    go->transform()->SetLocalPosition({0, 0, 0});
    return go;
}

int PreviewObjects::Recolour(GameObject* root, const std::vector<SkinRecolour>& recolours) {
    if (!root || recolours.empty()) return 0;
    int count = 0;
    for (Renderer* r : root->GetComponentsInChildren<Renderer>(true)) {
        const RendererMaterials shared = r->sharedMaterials();
        // One entry per material slot, pointing into `recolours`; a later recolour for the same
        // name replaces an earlier one.
        std::vector<const SkinRecolour*> wanted(shared.size(), nullptr);
        bool any = false;
        for (size_t i = 0; i < shared.size(); ++i)
            for (const SkinRecolour& rc : recolours)
                if (shared[i] && NamedAs(*shared[i], rc.Material)) {
                    wanted[i] = &rc;
                    any = true;
                }
        // Renderers without a match are left before materials() is asked for, so they keep their
        // shared materials.
        if (!any) continue;
        const RendererMaterials& own = r->materials();
        for (size_t i = 0; i < wanted.size() && i < own.size(); ++i)
            if (wanted[i] && own[i]) {
                own[i]->SetColor("_Color", wanted[i]->color);
                // Counts coloured slots, so one recolour found on three slots adds 3.
                ++count;
            }
    }
    return count;
}

void PreviewObjects::Clear(ShopCameraDisplayParam& params) {
    Transform* point = params.PlayerPoint.Get();
    if (!point) return;
    // Runs from the end because detaching shortens the child list: going up, removing child 0
    // would move child 1 into its place and skip it.
    for (int i = point->childCount() - 1; i >= 0; --i) {
        GameObject* child = point->GetChild(i)->gameObject();
        child->transform()->SetParent(nullptr);  // gone from the point at once, destroyed at frame end
        Object::Destroy(child);
    }
}

}  // namespace heft

#pragma once
// The shop's preview window is a band its panels leave open, so whatever other screen lies
// under it would show through (and take taps). While the shop is open, every other branch
// of its canvas is faded out and let through by a CanvasGroup; closing puts them back.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class CanvasGroup;
struct Shop_BeforeOpenMsg;
struct Shop_CloseShopMsg;

class ShopCover final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopCover>& t);

    Ref<GameObject> Keep;  // the shop's own view: it and its ancestors stay

    void Cover();
    void Uncover();
    bool covered() const { return !hidden_.empty(); }

    void Start() override;
    void OnBeforeOpen(Shop_BeforeOpenMsg& m);
    void OnClose(Shop_CloseShopMsg& m);

private:
    struct Hidden {
        Ref<CanvasGroup> group;
        float alpha;
        bool blocksRaycasts;
    };
    std::vector<Hidden> hidden_;
};

}  // namespace heft

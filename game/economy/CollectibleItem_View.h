#pragma once
// The floating label of a stay-in-zone item: which price kind it shows (video, free,
// coins), the coin price, the fill of the stay timer, and the price in red while the
// player cannot afford it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace heft {

template <class T>
class TypeBuilder;
class Canvas;
class GameObject;
class Image;
class Text;

class CollectibleItem_View final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CollectibleItem_View>& t);

    Ref<Canvas> canvas;
    Ref<Image> fill;
    Ref<Image> MainBg;
    Ref<GameObject> Rv;
    Ref<GameObject> Free;
    Ref<GameObject> Coins;
    Ref<Text> CoinAmount;
    Color freeColor{0.3f, 0.8f, 0.3f, 1};
    Color CoinColor{1, 0.8f, 0.2f, 1};
    Color RvColor{0.3f, 0.5f, 1, 1};
    bool deactivate = false;

    void SetType(bool rv, bool free, bool coins, int coinAmount);
    void SetFill(float f);
    void TurnRed();
    void TurnWhite();

    void Start() override;
};

}  // namespace heft

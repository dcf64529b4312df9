#pragma once
// The finish line's coin offer: the coins added during the level, times the remote factor
// less one (at least 10), for a rewarded video, while a bar runs down. When the bar is out
// or the video paid, the offer gives way to the continue panel; the continue button (or
// the offer's no-thanks) ends the level as won. With the offer switched off remotely the
// level ends 0.8 s after the finish.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class RvVideo;
class Slider;
class Text;
struct Player_Msg_FinishLine;
struct Resource_ResourceAddedMsg;

class Coin_Multiplier_WithTimer final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Coin_Multiplier_WithTimer>& t);
    static SessionStatic<Ref<Coin_Multiplier_WithTimer>> instance;

    static constexpr float OfferDelay = 0.8f;  // seconds from the finish to the offer
    static constexpr int MinimumCoins = 10;
    static constexpr float BarEnd = 0.05f;     // the bar counts as run out here

    int CollectedCoins = 0;
    Ref<GameObject> ViewObject;
    Ref<Slider> fillSlider;
    float Speed = 0.2f;  // bar units per second
    Ref<GameObject> MultiplierPanel;
    Ref<GameObject> ContinuePanel;
    Ref<Text> CoinText;
    Ref<RvVideo> rvVideo;
    Ref<Text> MultiplyByText;

    // Remote "Coin_Multiplier_WithTimer" and "Coin_Multiplier_Value".
    static bool OfferEnabled();
    static int Factor();
    // CollectedCoins x (factor - 1), raised to the minimum of 10.
    static int OfferFor(int collected, int factor);

    bool activated() const { return activated_; }
    int FinalCoins() const { return finalCoins_; }
    bool OfferShown() const { return shown_; }

    void OnContinueButtonPressed();
    void PayOut();
    void CloseOffer();
    void EndLevel();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCoinsAdded(Resource_ResourceAddedMsg& m);
    void OnFinish(Player_Msg_FinishLine& m);
    void ShowOrEnd();
    void ShowOffer();

    bool activated_ = false;
    bool finished_ = false;
    bool shown_ = false;
    bool paid_ = false;
    bool ended_ = false;
    int finalCoins_ = 0;
};

}  // namespace heft

#pragma once
// The bonus level's offer screen (unlock with a video, or the first time with 60 % of the
// coins, rounded down to tens) and its in-run counter of dead over total enemies.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class RvVideo;
class Text;
struct GameMode_KillAllEnemies_Msg_Activated;
struct GameMode_KillAllEnemies_Msg_Completed;

class GameMode_KillAllEnemies_UI final : public Behaviour {
public:
    static void Reflect(TypeBuilder<GameMode_KillAllEnemies_UI>& t);

    static constexpr float CoinShare = 0.6f;

    Ref<GameObject> RvView;
    Ref<GameObject> ViewObject;
    Ref<RvVideo> rvVideo;
    Ref<Text> CountText;
    Ref<Text> CoinText;
    Ref<GameObject> PayWithRV;
    Ref<GameObject> PayWithCoin;

    // Stored first-time flag and the remote switch of the coin offer.
    static bool IsFirstTime();
    static void SetFirstTime(bool value);
    static bool UseCoinsFirstTime();
    // 60 % of the balance, rounded down to a multiple of 10.
    static int CoinPrice(int balance);

    int Coins() const { return coins; }

    void Start() override;
    void CoinButtonPressed();
    void ShowInGameUI();
    void SkipLevel();
    void EndGame();
    void RestartGame();
    void UpdateUI();
    void ContinueButtonPressed();

private:
    void OnGameModeActivated(GameMode_KillAllEnemies_Msg_Activated& m);
    void OnGameModeCompleted(GameMode_KillAllEnemies_Msg_Completed& m);
    void OnCountChanged(int count);
    int coins = 0;
    bool alreadySkipped = false;
};

}  // namespace heft

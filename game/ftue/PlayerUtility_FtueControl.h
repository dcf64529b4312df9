#pragma once
// The guided size step: the character stands still, the joystick is hidden and the size
// slider shows where to go, until the player drags the slider into the asked band (big,
// small or middle). Only reaching the band releases the player.
#include "game/setpieces/FtueType.h"
#include "game/setpieces/PlayerUtility.h"

namespace heft {

template <class T>
class TypeBuilder;

class PlayerUtility_FtueControl final : public PlayerUtility {
public:
    static void Reflect(TypeBuilder<PlayerUtility_FtueControl>& t);
    static constexpr const char* Key = "PlayerUtility_FtueControl";

    // Band edges, inclusive.
    static constexpr float BigFrom = 0.8f;
    static constexpr float SmallTo = 0.2f;
    static constexpr float MidFrom = 0.4f;
    static constexpr float MidTo = 0.6f;

    void OnActivate(Utility_Data& data) override;
    void Onslider(float newSize);

    // The value the slider hint points at: GoBig 1, GoMid 0.5, GoSmall 0.
    static float GetValue(FtueType type);
    bool GetValidation(float newSize) const { return InBand(ftueType_, newSize); }
    static bool InBand(FtueType type, float size);

    bool waiting() const { return waiting_; }
    float size() const { return size_; }
    FtueType ftueType() const { return ftueType_; }

    void OnDestroy() override;

private:
    void StopListening();

    float size_ = 0.0f;
    FtueType ftueType_ = FtueType::GoBig;
    bool waiting_ = false;
};

}  // namespace heft

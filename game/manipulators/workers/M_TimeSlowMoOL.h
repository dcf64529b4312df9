#pragma once
// Blends the game's time scale From -> To over the life time (plain values, exposes
// none); with ChangeFixedDeltaTime the physics step follows at time scale * 0.02 s.
// A sequence that should keep its own pace while it slows the game runs in
// UnscaledUpdate.
#include "game/manipulators/workers/M_TwoPointOL.h"

namespace heft {

class M_TimeSlowMoOL final : public M_TwoPointOL<M_DataFloat> {
public:
    static void Reflect(TypeBuilder<M_TimeSlowMoOL>& t);
    M_TimeSlowMoOL() : M_TwoPointOL("From", "To", 1.0f, 1.0f) {}
    bool ChangeFixedDeltaTime = true;
    std::vector<FieldSlot> GetFields() override { return {}; }

protected:
    void Write(const float& scale) override;
};

}  // namespace heft

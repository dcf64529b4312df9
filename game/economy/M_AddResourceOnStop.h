#pragma once
// Pays Amount of `type` when its sequence stops, once per run: a Stop of a sequence that
// is not running (a second Stop, a Stop before any Play) pays nothing.
#include "game/economy/ResourceType.h"
#include "game/manipulators/M_Data.h"
#include "game/manipulators/ManipulatorWorker.h"

namespace heft {

class M_AddResourceOnStop final : public ManipulatorWorker {
public:
    static void Reflect(TypeBuilder<M_AddResourceOnStop>& t);
    ResourceType type = ResourceType::Coin;
    M_DataInt Amount{"Amount"};
    std::vector<FieldSlot> GetFields() override { return {&Amount}; }
    void Play() override { running_ = true; }
    void Stop() override;

private:
    bool running_ = false;
};

}  // namespace heft

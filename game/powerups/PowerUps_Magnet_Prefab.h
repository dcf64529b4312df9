#pragma once
// The magnet pickup on the track: shown only while the power-up can be offered (videos on,
// from its start level, no magnet held), taken through its stay-in-zone item.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class CollectibleItem;
struct PowerUps_Magnet_Msg_Activated;

class PowerUps_Magnet_Prefab final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PowerUps_Magnet_Prefab>& t);

    Ref<CollectibleItem> collectibleItem;

    void Start() override;

private:
    void OnActivated(PowerUps_Magnet_Msg_Activated& m);
    void ReportSpawned();
    void OnCollected();
};

}  // namespace heft

#pragma once
// A balance counter: shows one currency's balance and runs its callback list on every
// balance change of any currency.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Event.h"
#include "game/economy/ResourceType.h"

namespace heft {

struct Resource_ResourceChangedMsg;
class Text;
class Image;

class ResourceUI final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ResourceUI>& t);

    ResourceType resourceType = ResourceType::Coin;
    Ref<Text> resourceText;
    Ref<Image> resourceIcon;
    Event<> OnResourceChangedEvent;

    void OnEnable() override;
    void Start() override;
    void OnResourceChanged(Resource_ResourceChangedMsg& message);

private:
    void Show(int amount);
};

}  // namespace heft

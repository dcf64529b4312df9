#include "game/economy/EconomyTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/economy/CollectibleItem.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/ResourceManager_Coin.h"
#include "game/economy/ResourceMessages.h"
#include "game/economy/M_AddResourceOnStop.h"
#include "game/economy/ResourceUI.h"

namespace heft {

void RegisterEconomyTypes(TypeRegistry& r) {
    r.AddEnum<ResourceType>("ResourceType", {{"Coin", 0}, {"Gem", 1}});
    r.Add<Resource>("Resource");
    r.Add<CollectibleItem>("CollectibleItem");
    r.Add<Resource_ResourceAddedMsg>("Resource_ResourceAddedMsg");
    r.Add<Resource_ResourceChangedMsg>("Resource_ResourceChangedMsg");
    r.Add<Resource_ResourceUsedMsg>("Resource_ResourceUsedMsg");
    r.Add<Resource_RefundMsg>("Resource_RefundMsg");
    r.Add<ResourceManager>("ResourceManager");
    r.Add<ResourceUI>("ResourceUI");
    r.Add<ResourceManager_Coin>("ResourceManager_Coin");
    r.Add<M_AddResourceOnStop>("M_AddResourceOnStop");
}

}  // namespace heft

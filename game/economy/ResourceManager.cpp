/*
 * Looks up a currency's record by type and passes the request on to it; the lookups go through
 * Find, which logs a missing entry. Awake publishes the manager and loads the balances, so balance
 * calls belong after it. The static forms go through the published instance, and refunds arrive as
 * messages that become ordinary additions.
 */
#include "game/economy/ResourceManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"
#include "game/economy/ResourceMessages.h"

namespace heft {

SessionStatic<Ref<ResourceManager>> ResourceManager::instance;

void ResourceManager::Reflect(TypeBuilder<ResourceManager>& t) {
    t.Base<Behaviour>().Field("dictionary", &ResourceManager::dictionary);
}

void ResourceManager::Awake() {
    instance = this;
    resources.clear();
    for (auto& [type, resource] : dictionary) {
        // A record's type is the key it is filed under, whatever the record says.
        resource.type = type;
        resource.Load();
        // Points into the dictionary itself, so its records must stay where they are from now on.
        resources.push_back(&resource);
    }
}

void ResourceManager::Start() { Msg::AddListener<Resource_RefundMsg>(this, &ResourceManager::OnRefund); }

void ResourceManager::OnRefund(Resource_RefundMsg& message) { AddResource(message.RefundType, message.RefundAmount); }

// `operation` only names the caller in the log; the null result is left for that caller to turn
// into its own neutral answer.
Resource* ResourceManager::Find(ResourceType type, const char* operation) {
    if (Resource* r = dictionary.Find(type)) return r;
    Debug::LogError(std::string("ResourceManager.") + operation + ": no resource configured for type " +
                    ResourceTypeName(type) + " on '" + gameObject()->name() + "'");
    return nullptr;
}

int ResourceManager::GetResource(ResourceType type) {
    Resource* r = Find(type, "GetResource");
    return r ? r->GetAmount() : 0;
}

bool ResourceManager::HasResource(ResourceType type, int Count) {
    Resource* r = Find(type, "HasResource");
    // An unconfigured type counts as not affordable, whatever Count is, even 0.
    return r && r->Has(Count);
}

void ResourceManager::AddResource(ResourceType type, int Count) {
    if (Resource* r = Find(type, "AddResource")) r->Add(Count);
}

// Takes the amount without asking Has: removing 5 from 3 leaves -2, so callers check first.
void ResourceManager::RemoveResource(ResourceType type, int Count) {
    if (Resource* r = Find(type, "RemoveResource")) r->Remove(Count);
}

Sprite* ResourceManager::GetIcon(ResourceType type) {
    Resource* r = Find(type, "GetIcon");
    return r ? r->GetIcon() : nullptr;
}

int ResourceManager::GetConversion(ResourceType type) {
    Resource* r = Find(type, "GetConversion");
    return r ? r->GetConversion() : 0;
}

// Hands out the live record, still owned by the dictionary; changing CurrentValue on it directly
// neither saves nor announces anything.
Resource* ResourceManager::GetType(ResourceType type) { return Find(type, "GetType"); }

int ResourceManager::Get(ResourceType type) {
    if (ResourceManager* m = instance.Get()) return m->GetResource(type);
    Debug::LogError("ResourceManager: no manager in the scene to read a balance");
    return 0;
}

void ResourceManager::Add(ResourceType type, int Count) {
    if (ResourceManager* m = instance.Get()) m->AddResource(type, Count);
    else Debug::LogError("ResourceManager: no manager in the scene to add " + std::to_string(Count));
}

}  // namespace heft

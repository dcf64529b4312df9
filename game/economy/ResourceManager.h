#pragma once
// The single owner of all balances, reached through `instance` (the most recently
// created manager). A type without an entry in `dictionary` is a configuration error:
// the operation logs it and does nothing (queries answer 0, false or null).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/data/Dictionary.h"
#include "game/economy/Resource.h"

namespace heft {

struct Resource_RefundMsg;
using ResourceDictionary = Dictionary<ResourceType, Resource>;

class ResourceManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ResourceManager>& t);
    static SessionStatic<Ref<ResourceManager>> instance;

    ResourceDictionary dictionary;
    std::vector<Resource*> resources;  // the dictionary's records, taken at creation

    int GetResource(ResourceType type);
    bool HasResource(ResourceType type, int Count);
    void AddResource(ResourceType type, int Count);
    void RemoveResource(ResourceType type, int Count);
    Sprite* GetIcon(ResourceType type);
    int GetConversion(ResourceType type);
    Resource* GetType(ResourceType type);

    // Static forms for code that may run without a manager in the scene (logged then).
    static int Get(ResourceType type);
    static void Add(ResourceType type, int Count);

    void Awake() override;
    void Start() override;
    void OnRefund(Resource_RefundMsg& message);

private:
    Resource* Find(ResourceType type, const char* operation);
};

}  // namespace heft

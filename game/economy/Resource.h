#pragma once
// One currency's balance. Every change writes the settings store at once and is
// announced on the bus; nothing keeps the balance from going below zero (callers ask
// Has before they Remove).
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "game/economy/ResourceType.h"

namespace heft {

template <class T>
class TypeBuilder;
class GameObject;
class RectTransform;
class Sprite;

struct Resource {
    static void Reflect(TypeBuilder<Resource>& t);

    std::string Name;  // settings key of the balance
    ResourceType type = ResourceType::Coin;
    AssetRef<Sprite> Icon;
    int StartValue = 0;
    int CurrentValue = 0;
    int ConversionRate = 0;
    Ref<GameObject> Prefab;  // template of the fly-to-counter plus object
    Ref<RectTransform> Container;
    Ref<RectTransform> Destination;

    void Load();
    void Save() const;
    void Add(int Count);
    void Remove(int Count);
    bool Has(int Count) const { return CurrentValue >= Count; }
    int GetAmount() const { return CurrentValue; }
    Sprite* GetIcon() const { return Icon.Get(); }
    int GetConversion() const { return ConversionRate; }
};

}  // namespace heft

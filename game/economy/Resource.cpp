/*
 * Keeps one balance in memory and in the settings store together. Load has to come before Add or
 * Remove: they work from CurrentValue, and their Save would overwrite the stored balance.
 */
#include "game/economy/Resource.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"
#include "game/economy/ResourceMessages.h"

namespace heft {

void Resource::Reflect(TypeBuilder<Resource>& t) {
    t.Field("Name", &Resource::Name)
        .Field("type", &Resource::type)
        .Field("Icon", &Resource::Icon)
        .Field("StartValue", &Resource::StartValue)
        .Field("CurrentValue", &Resource::CurrentValue)
        .Field("ConversionRate", &Resource::ConversionRate)
        .Field("Prefab", &Resource::Prefab)
        .Field("Container", &Resource::Container)
        .Field("Destination", &Resource::Destination);
}

// StartValue counts only while nothing is stored under Name.
void Resource::Load() { CurrentValue = GamePrefs::GetInt(Name, StartValue); }

void Resource::Save() const { GamePrefs::SetInt(Name, CurrentValue); }

void Resource::Add(int Count) {
    CurrentValue += Count;
    Save();
    // The first message carries the change, the second the new balance: adding 5 to 10 sends 5 and
    // then 15.
    Msg::Queue<Resource_ResourceAddedMsg>(type, Count);
    Msg::Queue<Resource_ResourceChangedMsg>(type, CurrentValue);
}

void Resource::Remove(int Count) {
    CurrentValue -= Count;
    Msg::Queue<Resource_ResourceChangedMsg>(type, CurrentValue);
    Msg::Queue<Resource_ResourceUsedMsg>(type, Count);
    Save();
}

}  // namespace heft

/*
 * Keeps a text in step with one currency's balance. The number is read from ResourceManager on
 * enabling and again at start; after that Resource_ResourceChangedMsg delivers it, so nothing is
 * polled each frame. The icon is set in Start alone.
 */
#include "game/economy/ResourceUI.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Msg.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/ResourceMessages.h"

namespace heft {

void ResourceUI::Reflect(TypeBuilder<ResourceUI>& t) {
    t.Base<Behaviour>()
        .Field("resourceType", &ResourceUI::resourceType)
        .Field("resourceText", &ResourceUI::resourceText)
        .Field("resourceIcon", &ResourceUI::resourceIcon)
        .Field("OnResourceChangedEvent", &ResourceUI::OnResourceChangedEvent);
}

void ResourceUI::Show(int amount) {
    if (Text* text = resourceText.Get()) text->SetText(std::to_string(amount));
}

void ResourceUI::OnEnable() {
    // A counter enabled before any manager exists has nothing to show yet; Start or the
    // first change fills it.
    if (ResourceManager* m = ResourceManager::instance.Get()) Show(m->GetResource(resourceType));
}

void ResourceUI::Start() {
    Msg::AddListener<Resource_ResourceChangedMsg>(this, &ResourceUI::OnResourceChanged);
    if (ResourceManager* m = ResourceManager::instance.Get()) {
        // Reads the balance again, since the manager may have been absent when OnEnable ran.
        Show(m->GetResource(resourceType));
        if (Image* icon = resourceIcon.Get()) {
            // A currency without an icon leaves the image's present sprite in place.
            if (Sprite* s = m->GetIcon(resourceType)) icon->SetSprite(s);
        }
    }
}

void ResourceUI::OnResourceChanged(Resource_ResourceChangedMsg& message) {
    if (message.resourceType == resourceType) Show(message.NewAmount);
    // Runs after Show, so callbacks find the text already updated.
    OnResourceChangedEvent.Invoke();
}

}  // namespace heft

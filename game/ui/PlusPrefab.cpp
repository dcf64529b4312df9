/*
 * Flies one plus along a four-point curve and pays its value on arrival. GoToward stores the
 * payment and starts the curve, Update polls it for positions, and the curve's callback pays,
 * hides the object and returns it to the pool for another GoToward.
 */
#include "game/ui/PlusPrefab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/ResourceManager.h"
#include "game/ui/CoinPop.h"
#include "game/ui/PlusSystem.h"

namespace heft {

void PlusPrefab::Reflect(TypeBuilder<PlusPrefab>& t) {
    t.Base<Behaviour>()
        .Field("myTransform", &PlusPrefab::myTransform)
        .Field("movement", &PlusPrefab::movement)
        .Field("valueText", &PlusPrefab::valueText);
}

Transform* PlusPrefab::Moved() const {
    if (RectTransform* r = myTransform.Get()) return r;
    return transform();
}

void PlusPrefab::GoToward(Vector3 position, const RectTransform* destination, int value, ResourceType type) {
    value_ = value;
    resourceType_ = type;
    const Vector3 start{position.x, position.y, 0.0f};
    Moved()->SetPosition(start);
    if (Text* label = valueText.Get(); label && value != shownValue_) {
        label->SetText("+" + std::to_string(value));  // only when the value changes
        shownValue_ = value;
    }
    // The bend scales with the screen so the arc looks the same on every phone.
    const float bend = FlyValue / ScreenReference * static_cast<float>(Screen::height());
    // On a screen 1600 pixels high the bend is 150 / 800 * 1600 = 300 pixels. The same random
    // point serves as both inner points of the curve.
    const Vector3 middle = start + Random::insideUnitSphere() * bend;
    // Without a destination the plus flies out and back to its start, and still pays.
    const Vector3 to = destination ? destination->position() : start;
    movement.Start(start, middle, middle, to, [this] { Arrived(); });
    activated_ = true;
}

void PlusPrefab::Update() {
    if (!activated_) return;
    const Vector3 p = movement.GetValue();  // may arrive (and pool this plus) inside
    Moved()->SetPosition(p);
}

void PlusPrefab::Arrived() {
    // Guards the payment: a second arrival for the same flight adds nothing.
    if (!activated_) return;
    activated_ = false;
    CoinPop::Pop();
    ResourceManager::Add(resourceType_, value_);
    gameObject()->SetActive(false);
    PlusSystem::ReturnToPool(this);
}

}  // namespace heft

#pragma once
// One flying plus: launched at a screen point, it flies a curved path to the counter of
// its currency and pays its value there, then goes back to the plus system's pool.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/economy/ResourceType.h"
#include "game/utility/Vector3Lerp.h"

namespace heft {

template <class T>
class TypeBuilder;

class RectTransform;
class Text;

class PlusPrefab final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlusPrefab>& t);

    Ref<RectTransform> myTransform;
    FourVector3Lerp movement;
    // Optional label that shows "+value" for the flight.
    Ref<Text> valueText;

    // Starts the flight from `position` (screen pixels) to `destination`'s position now.
    void GoToward(Vector3 position, const RectTransform* destination, int value, ResourceType type);

    bool activated() const { return activated_; }
    int value() const { return value_; }
    ResourceType resourceType() const { return resourceType_; }

    void Update() override;

private:
    static constexpr float FlyValue = 150.0f;
    static constexpr float ScreenReference = 800.0f;

    void Arrived();
    Transform* Moved() const;

    bool activated_ = false;
    int value_ = 0;
    int shownValue_ = 0;
    ResourceType resourceType_ = ResourceType::Coin;
};

}  // namespace heft

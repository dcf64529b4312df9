#pragma once
// Keeps the pins of one alley still standing. Each pin (or enemy) a hit reports leaves the
// list; the hit that empties it asks for the "Strike" praise, once.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Event.h"
#include "game/core/GameMessages.h"

namespace heft {

template <class T>
class TypeBuilder;

// A pin, or an enemy a bowling ball kicked, was hit.
struct BowlingPinManager_PinHit_Msg final : Message {
    static constexpr std::string_view TypeName = "BowlingPinManager_PinHit_Msg";
    BowlingPinManager_PinHit_Msg() : Message(TypeName) {}
    explicit BowlingPinManager_PinHit_Msg(GameObject* hit) : Message(TypeName), obj(hit) {}
    Ref<GameObject> obj;
    static void Reflect(TypeBuilder<BowlingPinManager_PinHit_Msg>& t) {
        t.Base<Message>().Field("obj", &BowlingPinManager_PinHit_Msg::obj);
    }
};

class BowlingPinManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<BowlingPinManager>& t);

    std::vector<Ref<GameObject>> pins;
    // Run with the strike (confetti, sound); the praise is asked for on the bus.
    Event<> OnStrike;

    void HandlePinOnInteract(BowlingPinManager_PinHit_Msg& message);

    void Start() override;
    void OnDestroy() override;
};

}  // namespace heft

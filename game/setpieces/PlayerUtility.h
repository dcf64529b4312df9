#pragma once
// The player-side half of a set piece: a component of the player assembly that takes the
// character over for a ride and hands it back. Each concrete utility adds itself to its
// player's Utilities under its plain class name in its first frame; set pieces find it
// there and call Activate. Subclasses that override Start must call PlayerUtility::Start.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/Dictionary.h"

namespace heft {

template <class T>
class TypeBuilder;
class Player;

// Base of the record a set piece hands over on activation; each utility derives its own.
struct Utility_Data {
    virtual ~Utility_Data() = default;
    static void Reflect(TypeBuilder<Utility_Data>& t);
};

class PlayerUtility : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerUtility>& t);

    Ref<Player> player;

    // Stores onDone (may be empty) and starts the ride.
    void Activate(Utility_Data& data, Action onDone = {});
    void SetOnDone(Action onDone) { onDone_ = std::move(onDone); }
    virtual void OnActivate(Utility_Data& data) = 0;

    // The key under which this utility sits in Player::Utilities.
    std::string UtilityName() const;

    void Start() override;

protected:
    // Runs the stored hand-back callback, if any.
    void Done();

private:
    Action onDone_;
};

using StringPlayerUtility = Dictionary<std::string, Ref<PlayerUtility>>;

}  // namespace heft

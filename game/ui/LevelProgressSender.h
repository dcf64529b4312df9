#pragma once
// On a level: tells the progress bar what to measure when the run starts, the moving
// object (the current player's body unless `trackingTransform` is set) and the finish.
// The bar itself never looks for them.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
struct Game_GameStarted;

class LevelProgressSender final : public Behaviour {
public:
    static void Reflect(TypeBuilder<LevelProgressSender>& t);

    Ref<Transform> trackingTransform;
    Ref<Transform> endTransform;

    void Start() override;

private:
    void OnGameStarted(Game_GameStarted& m);
};

}  // namespace heft

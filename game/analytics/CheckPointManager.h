/*
 * The component only adds the scene-start and game-start checkpoints; SendCheckpoint is static and
 * reads no member, so callers need no manager in the scene.
 */
#pragma once
// Turns checkpoint names into design events "CP:<level name>-<name>".
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

class Message;

class CheckPointManager final : public Behaviour {
public:
    static SessionStatic<Ref<CheckPointManager>> instance;

    static void SendCheckpoint(std::string_view name);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameStarted(Message& message);
    void SendSceneStart();
};

}  // namespace heft

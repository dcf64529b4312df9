/*
 * Adds the feedback types to a registry, one enum with its named values and the rest as classes.
 * Names are given as text beside the C++ types, so renaming a type in code does not change its
 * registered name.
 */
#include "game/utility/FeedbackServiceTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/utility/AudioManager.h"
#include "game/utility/CameraShaker.h"
#include "game/utility/Feedback.h"
#include "game/utility/Invoker.h"
#include "game/utility/NoiceManager.h"
#include "game/utility/Noice_Msg.h"
#include "game/utility/PosFeedbackManager.h"
#include "game/utility/QueueWorker.h"
#include "game/utility/Vibrator.h"

namespace heft {

void RegisterFeedbackServiceTypes(TypeRegistry& r) {
    // These pairs repeat the FeedBackTypes enum by hand; a value added or renumbered there has to
    // be changed here too.
    r.AddEnum<FeedBackTypes>("FeedBackTypes", {{"Strike", 0}, {"Goal", 1}, {"SmashEnemies", 2}, {"MoveForward", 3}});
    r.Add<Noice_Msg>("Noice_Msg");
    r.Add<PosFeedbackManager_DoGeneralFeedBack>("PosFeedbackManager_DoGeneralFeedBack");
    r.Add<PosFeedbackManager_DoSpecificFeedBack>("PosFeedbackManager_DoSpecificFeedBack");
    r.Add<Invoker>("Invoker");
    r.Add<QueueEntry>("QueueEntry");
    r.Add<QueueWorker>("QueueWorker");
    r.Add<DelayedVibration>("DelayedVibration");
    r.Add<SkipVibration>("SkipVibration");
    r.Add<AudioPrefab>("AudioPrefab");
    r.Add<AudioManager>("AudioManager");
    r.Add<NoiceManager>("NoiceManager");
    r.Add<CameraShaker>("CameraShaker");
    r.Add<CameraImpulse>("CameraImpulse");
    r.Add<PosFeedbackManager>("PosFeedbackManager");
    r.Add<PosFeedback_Request>("PosFeedback_Request");
    r.Add<Feedback>("Feedback");
}

}  // namespace heft

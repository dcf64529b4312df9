/*
 * Gathers the registration functions of the engine and game folders into one call.
 * RegisterAllTypes passes the same TypeRegistry to each function in turn, and each adds its own
 * group of types. Nothing is returned or stored here, so the result is whatever the registry holds
 * afterwards.
 */
#include "game/AllTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/DataTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/spline/SplineTypes.h"
#include "engine/ui/UITypes.h"
#include "game/ads/AdsTypes.h"
#include "game/analytics/GameAnalyticsTypes.h"
#include "game/combat/CombatTypes.h"
#include "game/core/GameCoreTypes.h"
#include "game/debug/DebugTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/ftue/FtueTypes.h"
#include "game/environment/EnvironmentTypes.h"
#include "game/interactables/InteractablesTypes.h"
#include "game/library/LibraryTypes.h"
#include "game/library/AnimatorStateMachine/AnimatorStateMachineTypes.h"
#include "game/manipulators/ManipulatorsTypes.h"
#include "game/obstacles/ObstaclesTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/powerups/PowerUpsTypes.h"
#include "game/runner/RunnerTypes.h"
#include "game/setpieces/SetPiecesTypes.h"
#include "game/ui/CoinEffectsTypes.h"
#include "game/ui/LevelProgressTypes.h"
#include "game/ui/MenuTypes.h"
#include "game/ui/UIWidgetsTypes.h"
#include "game/ui/UIAnimationTypes.h"
#include "game/utility/FeedbackServiceTypes.h"
#include "game/utility/UtilityTypes.h"

namespace heft {

// One line per feature folder. A type used in content but missing here is reported by
// the loader and by `heft validate`.
void RegisterAllTypes(TypeRegistry& r) {
    // Engine and game groups are mixed in this sequence, for example game core before splines, so
    // a call's position does not show which side it belongs to.
    RegisterDataTypes(r);
    RegisterRenderTypes(r);
    RegisterPhysicsTypes(r);
    RegisterGameCoreTypes(r);
    RegisterAnalyticsTypes(r);
    RegisterAdsTypes(r);
    // The game/utility folder has two headers and two calls, this one and RegisterUtilityTypes.
    RegisterFeedbackServiceTypes(r);
    RegisterSplineTypes(r);
    RegisterUtilityTypes(r);
    // Adds more than components: the UI enums and the Sprite loader are registered by this call
    // too.
    RegisterUITypes(r);
    RegisterAnimTypes(r);
    RegisterAudioTypes(r);
    RegisterNavTypes(r);
    RegisterManipulatorsTypes(r);
    RegisterEconomyTypes(r);
    RegisterUIAnimationTypes(r);
    RegisterCoinEffectsTypes(r);
    RegisterUIWidgetsTypes(r);
    RegisterLevelProgressTypes(r);
    RegisterPlayerTypes(r);
    RegisterObstaclesTypes(r);
    RegisterInteractablesTypes(r);
    RegisterSetPiecesTypes(r);
    RegisterFtueTypes(r);
    // Does not stand for the nested AnimatorStateMachine folder, which has its own header and its
    // own call further down.
    RegisterLibraryTypes(r);
    RegisterDebugTypes(r);
    RegisterRunnerTypes(r);
    RegisterCombatTypes(r);
    RegisterPowerUpsTypes(r);
    RegisterAnimatorStateMachineTypes(r);
    RegisterEnvironmentTypes(r);
    // The game/ui folder is spread over several calls; this one comes last, well after the widgets
    // and animations.
    RegisterMenuTypes(r);
}

}  // namespace heft

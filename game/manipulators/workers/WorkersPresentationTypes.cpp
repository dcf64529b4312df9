/*
 * Enters the presentation workers in the type registry, one Add call per concrete class, each
 * under a string equal to the class name. It creates and runs no worker; the registry passed in is
 * the only thing it changes. RegisterManipulatorWorkerTypes calls it just before
 * RegisterTransformWorkerTypes, and a type belongs in only one of those three functions. A new
 * worker needs its header included above as well as its own line below.
 */
#include "game/manipulators/workers/WorkersPresentationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/manipulators/workers/M_AnimatorWorkers.h"
#include "game/manipulators/workers/M_SequenceWorkers.h"
#include "game/manipulators/workers/M_GameObjectWorkers.h"
#include "game/manipulators/workers/M_RendererWorkers.h"
#include "game/manipulators/workers/M_UIWorkers.h"
#include "game/manipulators/workers/M_ParticleWorkers.h"
#include "game/manipulators/workers/M_VibrateWorkers.h"
#include "game/manipulators/workers/M_TimeSlowMoOL.h"

namespace heft {

void RegisterPresentationWorkerTypes(TypeRegistry& r) {
    // The type and the string are two separate arguments that the compiler does not compare.
    // Renaming a class therefore leaves its registered name as it was until the string is edited
    // too.
    r.Add<M_AnimatorCrossFadeAtPlay>("M_AnimatorCrossFadeAtPlay");
    r.Add<M_AnimatorCrossFadeOnStop>("M_AnimatorCrossFadeOnStop");
    r.Add<M_AnimatorLerpSpeedOL>("M_AnimatorLerpSpeedOL");
    r.Add<M_AnimatorPlayAtPlay>("M_AnimatorPlayAtPlay");
    r.Add<M_AnimatorSetLayerWeightOnUpdate>("M_AnimatorSetLayerWeightOnUpdate");
    r.Add<M_AnimatorSetRootMotionOnPlay>("M_AnimatorSetRootMotionOnPlay");
    r.Add<M_AnimatorSetTriggerOnPlay>("M_AnimatorSetTriggerOnPlay");
    r.Add<M_ActionInvokeOnStop>("M_ActionInvokeOnStop");
    r.Add<M_EventInvokeOnPlay>("M_EventInvokeOnPlay");
    r.Add<M_EventInvokeOnStop>("M_EventInvokeOnStop");
    r.Add<M_EventInvokeEvery>("M_EventInvokeEvery");
    r.Add<M_ManipulatorPlayer>("M_ManipulatorPlayer");
    r.Add<M_ManipulatorPlayOnStop>("M_ManipulatorPlayOnStop");
    r.Add<M_ManipulatorPlayRandom>("M_ManipulatorPlayRandom");
    // Many neighbours differ only in a suffix, as this one and the next do. A copied line with
    // just one half changed still compiles, but ties the name to the wrong class.
    r.Add<M_ManipulatorStopOnPlay>("M_ManipulatorStopOnPlay");
    r.Add<M_ManipulatorStopOnStop>("M_ManipulatorStopOnStop");
    r.Add<M_PlayManipulatorAfter>("M_PlayManipulatorAfter");
    r.Add<M_PlayManipulatorAt>("M_PlayManipulatorAt");
    r.Add<M_SetTransformValueFromSceneOnPlay>("M_SetTransformValueFromSceneOnPlay");
    r.Add<M_GameObjectSetActive>("M_GameObjectSetActive");
    r.Add<M_GameObjectSetActiveAt>("M_GameObjectSetActiveAt");
    r.Add<M_GameObjectSetActiveOnStop>("M_GameObjectSetActiveOnStop");
    r.Add<M_GameObjectSetListActive>("M_GameObjectSetListActive");
    r.Add<M_RendLerpColorOL>("M_RendLerpColorOL");
    r.Add<M_RendLerpHDRColorOL>("M_RendLerpHDRColorOL");
    r.Add<M_RendLerpColor>("M_RendLerpColor");
    r.Add<M_RendLerpColorOLFromCurrent>("M_RendLerpColorOLFromCurrent");
    r.Add<M_RendLerpColorOLFromCurrentToCurrent>("M_RendLerpColorOLFromCurrentToCurrent");
    r.Add<M_RendPLerpColorOL>("M_RendPLerpColorOL");
    r.Add<M_RendListLerpColorOL>("M_RendListLerpColorOL");
    r.Add<M_RendLerpFloatTwoOL>("M_RendLerpFloatTwoOL");
    r.Add<M_RendererChangeFloatOL>("M_RendererChangeFloatOL");
    r.Add<M_RendSetFloatRandomBetweenOnPlay>("M_RendSetFloatRandomBetweenOnPlay");
    r.Add<M_MatIncreaseHueOL>("M_MatIncreaseHueOL");
    r.Add<M_MaterialSetRandomColorFromList>("M_MaterialSetRandomColorFromList");
    r.Add<M_RendChangeSurfaceTypeOnPlay>("M_RendChangeSurfaceTypeOnPlay");
    r.Add<M_SRendSetListEnabledOnPlay>("M_SRendSetListEnabledOnPlay");
    r.Add<M_TrailPlayer>("M_TrailPlayer");
    // Workers for UI images and texts. M_ImageFillAmountLerpOL is not among them because
    // RegisterManipulatorWorkerTypes adds it next to M_LerpTwoFloatOL; a line here would enter it
    // twice.
    r.Add<M_ImageColorLerpOL>("M_ImageColorLerpOL");
    r.Add<M_ImagesIncreaseAlphaOnPlay>("M_ImagesIncreaseAlphaOnPlay");
    r.Add<M_ImagesIncreaseAlphaBy>("M_ImagesIncreaseAlphaBy");
    r.Add<M_ImageSpriteSequenceOL>("M_ImageSpriteSequenceOL");
    r.Add<M_TextSetColorOnPlay>("M_TextSetColorOnPlay");
    // This one colours a TextMesh and the next a UI Text. Their reflected fields have the same
    // names, so the registered type name is what tells them apart.
    r.Add<M_TextLerpColorOL>("M_TextLerpColorOL");
    r.Add<M_UITextLerpColorOL>("M_UITextLerpColorOL");
    r.Add<M_ParticleSystemPlayer>("M_ParticleSystemPlayer");
    r.Add<M_PSPlayParticleOnPlay>("M_PSPlayParticleOnPlay");
    r.Add<M_PSPlayOnStop>("M_PSPlayOnStop");
    r.Add<M_PSStopParticleOnPlay>("M_PSStopParticleOnPlay");
    r.Add<M_PSStopParticleOnStop>("M_PSStopParticleOnStop");
    r.Add<M_PSListPlayParticleOnPlay>("M_PSListPlayParticleOnPlay");
    r.Add<M_PSListStopParticleOnStop>("M_PSListStopParticleOnStop");
    r.Add<M_PSPlayParticleAfterTime>("M_PSPlayParticleAfterTime");
    r.Add<M_PSPlayAfter>("M_PSPlayAfter");
    r.Add<M_PSLerpSimulationSpeedOL>("M_PSLerpSimulationSpeedOL");
    r.Add<M_PPLerpBloomOL>("M_PPLerpBloomOL");
    r.Add<M_ParticleSetStartColor>("M_ParticleSetStartColor");
    r.Add<M_VibrateOnPlay>("M_VibrateOnPlay");
    r.Add<M_VibrateOnStop>("M_VibrateOnStop");
    // Unlike the other three vibration workers, this one is built on ManipulatorTimedWorker and
    // gets its moment from there.
    r.Add<M_VibrateAt>("M_VibrateAt");
    r.Add<M_VibrateFromTo>("M_VibrateFromTo");
    r.Add<M_TimeSlowMoOL>("M_TimeSlowMoOL");
}

}  // namespace heft

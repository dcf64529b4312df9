/*
 * Enters the level progress, level label and end-screen components in the type registry, together
 * with the two messages that carry the progress bar's transforms.
 */
#include "game/ui/LevelProgressTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/EndUIStatus.h"
#include "game/ui/Ending.h"
#include "game/ui/LevelDisplay.h"
#include "game/ui/LevelProgress.h"
#include "game/ui/LevelProgressSender.h"
#include "game/ui/ProgressMessages.h"
#include "game/ui/SectionProgressBar.h"
#include "game/ui/SectionProgressBar_Section.h"

namespace heft {

void RegisterLevelProgressTypes(TypeRegistry& r) {
    // The name is passed as text, so renaming a C++ class does not change the name its type is
    // registered under.
    r.Add<Progress_TrackingTransformMsg>("Progress_TrackingTransformMsg");
    r.Add<Progress_EndTransformMsg>("Progress_EndTransformMsg");
    r.Add<LevelProgress>("LevelProgress");
    r.Add<LevelProgressSender>("LevelProgressSender");
    r.Add<LevelDisplay>("LevelDisplay");
    r.Add<EndUIStatus>("EndUIStatus");
    r.Add<Ending>("Ending");
    r.Add<SectionProgressBar>("SectionProgressBar");
    r.Add<SectionProgressBar_Section>("SectionProgressBar_Section");
}

}  // namespace heft

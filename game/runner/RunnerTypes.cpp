/*
 * Ties the runner's C++ types to the string names under which the type registry holds them. One
 * function enters the enums with their name and number pairs, then the sections and their
 * triggers, the path messages, the track builders and spawners, and last the runners, followers
 * and bot types. The strings are separate from the C++ identifiers, so renaming a class does not
 * rename its entry.
 */
#include "game/runner/RunnerTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/runner/ArcadePathMeshGenerator.h"
#include "game/runner/CreatePathFromSpline.h"
#include "game/runner/CurveSpawner.h"
#include "game/runner/GamePlayRunner.h"
#include "game/runner/LeftRightMovement.h"
#include "game/runner/M_RoadMeshCreator.h"
#include "game/runner/NormalSection.h"
#include "game/runner/Object_Area_Spawner.h"
#include "game/runner/Obstacle.h"
#include "game/runner/PathBorderGenerator.h"
#include "game/runner/PathBotHint.h"
#include "game/runner/PathBotRoute.h"
#include "game/runner/PathManager.h"
#include "game/runner/PathManagerMessages.h"
#include "game/runner/PlayerFollower.h"
#include "game/runner/RoadCreator.h"
#include "game/runner/RunnerObjectCreator.h"
#include "game/runner/RunnerSystem_SmoothCamera.h"
#include "game/runner/SectionSpawner.h"
#include "game/runner/SectionTrigger.h"
#include "game/runner/Spawner.h"
#include "game/runner/SplitSection.h"

namespace heft {

void RegisterRunnerTypes(TypeRegistry& r) {
    // The numbers are written out by hand and must stay equal to the C++ enumerators; a new
    // enumerator has no entry until its pair is added here.
    r.AddEnum<SectionTag>("RunnerSystem.SectionTag", {{"Road", 0}, {"NonRoad", 1}});
    r.AddEnum<ObstacleTags>("RunnerSystem.ObstacleTags", {{"Both", 0}, {"Curve", 1}, {"Straight", 2}});
    // A new SectionSpawner starts at Constant, which is 1 and not 0; with 0 it draws the section
    // count between min and max.
    r.AddEnum<SectionSpawner::SpawningType>("RunnerSystem.SectionSpawner.SpawningType",
                                            {{"RandomBetweenTwoConstants", 0}, {"Constant", 1}});
    // These follow the values in SectionSpawner.h, where GetSection singles out 1 and 2 and sends
    // everything else to the pure random pick.
    r.AddEnum<SectionSpawner::SectionSelectionType>("RunnerSystem.SectionSpawner.SectionSelectionType",
                                                    {{"PureRandom", 0}, {"RandomOneTime", 1}, {"Ordered", 2}});
    // The pairs mirror SectionTriggerKind in SectionTrigger.h. With two numbers swapped, a name
    // would stand for the wrong case in SectionTrigger::OnTriggerEnter.
    r.AddEnum<SectionTriggerKind>("RunnerSystem.SectionTriggerKind", {{"Enter", 0},
                                                                      {"FinishedEntering", 1},
                                                                      {"WillLeave", 2},
                                                                      {"Left", 3},
                                                                      {"ChoiceOne", 4},
                                                                      {"ChoiceTwo", 5}});
    r.AddEnum<UpdateType>("RunnerSystem.UpdateType", {{"Update", 0}, {"FixedUpdate", 1}});

    r.Add<CurveDistanceRatio>("RunnerSystem.CurveDistanceRatio");
    r.Add<SpecialRoad>("RunnerSystem.SpecialRoad");
    r.Add<PathSection>("RunnerSystem.PathSection");
    r.Add<NormalSection>("RunnerSystem.NormalSection");
    r.Add<SplitSection>("RunnerSystem.SplitSection");
    r.Add<Obstacle>("RunnerSystem.Obstacle");
    r.Add<SectionSpawner>("RunnerSystem.SectionSpawner");
    r.Add<PathManager>("RunnerSystem.PathManager");
    r.Add<SectionTrigger>("RunnerSystem.SectionTrigger");

    r.Add<PathManager_PlayerEnteredSectionMsg>("RunnerSystem.PathManager_PlayerEnteredSectionMsg");
    r.Add<PathManager_PlayerFinishedEnteringSectionMsg>("RunnerSystem.PathManager_PlayerFinishedEnteringSectionMsg");
    r.Add<PathManager_PlayerWillLeaveSectionMsg>("RunnerSystem.PathManager_PlayerWillLeaveSectionMsg");
    r.Add<PathManager_PlayerExitSectionMsg>("RunnerSystem.PathManager_PlayerExitSectionMsg");
    r.Add<PathManager_PlayerAtEndMsg>("RunnerSystem.PathManager_PlayerAtEndMsg");

    // The names in this group carry no RunnerSystem prefix, and Object_Area_Spawner has a dotted
    // prefix of its own, so a name cannot be worked out from the C++ class and namespace.
    r.Add<M_RoadMeshCreator>("M_RoadMeshCreator");
    r.Add<CreatePathFromSpline>("CreatePathFromSpline");
    r.Add<PathBorderGenerator>("PathBorderGenerator");
    r.Add<CurveSpawner>("CurveSpawner");
    r.Add<RoadCreator>("RoadCreator");
    r.Add<Object_Area_Spawner>("BrioLib.Utility.Object_Area_Spawner");
    r.Add<Spawner>("Spawner");
    r.Add<ArcadePathMeshGenerator>("ArcadePathMeshGenerator");
    r.Add<RunnerObjectCreator>("RunnerObjectCreator");

    r.Add<Runner>("RunnerSystem.Runner");
    r.Add<GamePlayRunner>("RunnerSystem.GamePlayRunner");
    r.Add<TestRunner>("RunnerSystem.TestRunner");
    r.Add<LeftRightMovement>("RunnerSystem.LeftRightMovement");
    r.Add<PlayerFollower>("RunnerSystem.PlayerFollower");
    // The underscore belongs to the class name; this is an entry without a prefix, unlike the
    // dotted ones above it.
    r.Add<RunnerSystem_SmoothCamera>("RunnerSystem_SmoothCamera");
    r.Add<PathBotHint>("PathBotHint");
    r.Add<PathBotRoute>("PathBotRoute");
}

}  // namespace heft

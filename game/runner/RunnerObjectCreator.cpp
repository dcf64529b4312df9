/*
 * Makes ready-to-use track objects by copying the templates set on this component. The Create
 * methods all go through CopyNamed, which places the copy at the origin and gives it a plain name.
 * Reflect registers those that need no parent object by name, so they can be called through
 * reflection.
 */
#include "game/runner/RunnerObjectCreator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

namespace {
// Returns null when the template is unset or the copy fails. A null name leaves the copy with the
// name it got from Instantiate, as CreateRunner does.
GameObject* CopyNamed(const Ref<GameObject>& templ, const char* name, Transform* parent = nullptr) {
    const GameObject* t = templ.Get();
    if (!t) return nullptr;
    GameObject* copy = Instantiate(t, Vector3::zero(), Quaternion::identity(), parent);
    if (copy && name) copy->SetName(name);
    return copy;
}
}  // namespace

void RunnerObjectCreator::Reflect(TypeBuilder<RunnerObjectCreator>& t) {
    t.Base<Behaviour>()
        .Field("pathManager", &RunnerObjectCreator::pathManager)
        .Field("border", &RunnerObjectCreator::border)
        .Field("section", &RunnerObjectCreator::section)
        .Field("splitSection", &RunnerObjectCreator::splitSection)
        .Field("noneRoadSection", &RunnerObjectCreator::noneRoadSection)
        .Field("runner", &RunnerObjectCreator::runner)
        .Method("CreatePathManager", &RunnerObjectCreator::CreatePathManager)
        .Method("CreateRunner", &RunnerObjectCreator::CreateRunner)
        .Method("CreateSection", &RunnerObjectCreator::CreateSection)
        .Method("CreateSplitSection", &RunnerObjectCreator::CreateSplitSection)
        .Method("CreateNoneRoadSection", &RunnerObjectCreator::CreateNoneRoadSection);
}

GameObject* RunnerObjectCreator::CreatePathManager(bool borderEnabled) {
    GameObject* m = CopyNamed(pathManager, "PathManager");
    // The border becomes a child of the manager. Its result is not checked, so an unset border
    // template still yields a manager, just without a border.
    if (m && borderEnabled) CreateBorderGenerator(m->transform());
    return m;
}

GameObject* RunnerObjectCreator::CreateBorderGenerator(Transform* parent) { return CopyNamed(border, "Border", parent); }
GameObject* RunnerObjectCreator::CreateRunner() { return CopyNamed(runner, nullptr); }
GameObject* RunnerObjectCreator::CreateSection() { return CopyNamed(section, "Section"); }
GameObject* RunnerObjectCreator::CreateSplitSection() { return CopyNamed(splitSection, "DefaultSplitSection"); }
GameObject* RunnerObjectCreator::CreateNoneRoadSection() { return CopyNamed(noneRoadSection, "DefaultNoneRoadSection"); }

}  // namespace heft

/*
 * Keeps one copy of the steering hint and switches it on and off. Start normally makes the copy
 * and hides it; OpenFtue makes it on demand if that has not happened, and CloseFtue hides it for
 * reuse instead of destroying it.
 */
#include "game/ftue/FtueArcadeManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIAnimation.h"

namespace heft {

SessionStatic<Ref<FtueArcadeManager>> FtueArcadeManager::instance;

void FtueArcadeManager::Reflect(TypeBuilder<FtueArcadeManager>& t) {
    t.Base<Behaviour>()
        .Field("parent", &FtueArcadeManager::parent)
        .Field("arcadeFtuePrefab", &FtueArcadeManager::arcadeFtuePrefab)
        .Method("OpenFtue", &FtueArcadeManager::OpenFtue)
        .Method("CloseFtue", &FtueArcadeManager::CloseFtue);
}

void FtueArcadeManager::Awake() {
    instance = Ref<FtueArcadeManager>(this);
    IArcadeTutorial::current = this;
}

// The template is tested before MakeCopy, so a scene without one loads without a warning; the
// warning comes only if OpenFtue is called.
void FtueArcadeManager::Start() {
    // Copied in the load, not in the ride: a copy's names, texts and curves take the heap.
    if (!ftueInstance_ && arcadeFtuePrefab.Get() && MakeCopy())
        if (UIAnimation* a = ftueInstance_.Get()) a->gameObject()->SetActive(false);
}

bool FtueArcadeManager::MakeCopy() {
    const UIAnimation* tpl = arcadeFtuePrefab.Get();
    if (!tpl) {
        Debug::LogWarning("FtueArcadeManager on '" + gameObject()->name() + "': arcadeFtuePrefab is not set");
        return false;
    }
    GameObject* copy = Instantiate(tpl->gameObject(), parent.Get(), false);
    if (!copy) return false;
    ftueInstance_ = Ref<UIAnimation>(copy->GetComponent<UIAnimation>());
    return true;
}

void FtueArcadeManager::OnDestroy() {
    // Cleared only while it still points here, so a manager that woke later keeps its
    // registration.
    if (instance.Get() == this) instance = Ref<FtueArcadeManager>();
    if (IArcadeTutorial::current == this) IArcadeTutorial::current = nullptr;
}

void FtueArcadeManager::OpenFtue() {
    if (!ftueInstance_ && !MakeCopy()) return;
    if (UIAnimation* a = ftueInstance_.Get()) {
        // The copy has been switched off since Start or the last CloseFtue, so it is made active
        // before its opening animation is started.
        a->gameObject()->SetActive(true);
        a->Open();
    }
}

void FtueArcadeManager::CloseFtue() {
    if (UIAnimation* a = ftueInstance_.Get()) a->gameObject()->SetActive(false);
}

}  // namespace heft

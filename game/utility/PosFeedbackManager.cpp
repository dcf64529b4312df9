#include "game/utility/PosFeedbackManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/core/Msg.h"

namespace heft {

Ref<PosFeedbackManager> PosFeedbackManager::instance;

namespace {
GameObject* PlainCopy(GameObject* original, Transform* parent) {
    return GameObject::Create(original->name() + "(Clone)", parent);
}
PosFeedbackManager::InstantiateFn g_instantiate = &PlainCopy;

void SpawnUnder(GameObject* original, Transform* parent) {
    if (!original) return;
    if (GameObject* go = g_instantiate(original, parent)) go->SetActive(true);
}
}  // namespace

void PosFeedbackManager::SetInstantiate(InstantiateFn fn) { g_instantiate = fn ? fn : &PlainCopy; }

void PosFeedbackManager::Awake() { instance = this; }

void PosFeedbackManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void PosFeedbackManager::Start() {
    Msg::AddListener<PosFeedbackManager_DoGeneralFeedBack>(this, &PosFeedbackManager::OnGeneral);
    Msg::AddListener<PosFeedbackManager_DoSpecificFeedBack>(this, &PosFeedbackManager::OnSpecific);
}

void PosFeedbackManager::OnGeneral(Message&) {
    if (generalFeedbacks.empty()) {
        Debug::LogWarning("PosFeedbackManager: no general feedbacks to show");
        return;
    }
    const int i = Random::Range(0, static_cast<int>(generalFeedbacks.size()));
    SpawnUnder(generalFeedbacks[size_t(i)].Get(), ContentPanel.Get());
}

void PosFeedbackManager::OnSpecific(PosFeedbackManager_DoSpecificFeedBack& m) {
    auto it = dictionary.find(m.feedBackType);
    if (it == dictionary.end() || !it->second) {
        Debug::LogWarning(Str("PosFeedbackManager: no feedback for kind ", static_cast<int>(m.feedBackType)));
        return;
    }
    SpawnUnder(it->second.Get(), ContentPanel.Get());
}

void PosFeedback_Request::RequestFeedback() { Msg::Queue<PosFeedbackManager_DoSpecificFeedBack>(feedbackType); }

}  // namespace heft

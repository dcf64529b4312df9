#include "game/utility/PosFeedbackManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Random.h"
#include "game/core/Msg.h"

namespace heft {

SessionStatic<Ref<PosFeedbackManager>> PosFeedbackManager::instance;

namespace {

void SpawnUnder(GameObject* original, Transform* parent) {
    if (!original) return;
    if (GameObject* go = Instantiate(original, parent)) go->SetActive(true);
}
}  // namespace

void PosFeedbackManager::Reflect(TypeBuilder<PosFeedbackManager>& t) {
    t.Field("generalFeedbacks", &PosFeedbackManager::generalFeedbacks)
        .Field("dictionary", &PosFeedbackManager::dictionary)
        .Field("ContentPanel", &PosFeedbackManager::ContentPanel);
}
void PosFeedback_Request::Reflect(TypeBuilder<PosFeedback_Request>& t) {
    t.Field("feedbackType", &PosFeedback_Request::feedbackType).Method("RequestFeedback", &PosFeedback_Request::RequestFeedback);
}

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
    const Ref<GameObject>* entry = dictionary.Find(m.feedBackType);
    GameObject* original = entry ? entry->Get() : nullptr;
    if (!original) {
        Debug::LogWarning(Str("PosFeedbackManager: no feedback for kind ", static_cast<int>(m.feedBackType)));
        return;
    }
    SpawnUnder(original, ContentPanel.Get());
}

void PosFeedback_Request::RequestFeedback() { Msg::Queue<PosFeedbackManager_DoSpecificFeedBack>(feedbackType); }

}  // namespace heft

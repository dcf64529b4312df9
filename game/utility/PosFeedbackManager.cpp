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

GameObject* FeedbackDic::Find(FeedBackTypes key) const {
    for (const auto& e : entries)
        if (e.key == key) return e.value.Get();
    return nullptr;
}
void FeedbackDic::Add(FeedBackTypes key, Ref<GameObject> value) {
    for (const auto& e : entries)
        if (e.key == key) return;
    entries.push_back({key, value});
}
void FeedbackDic::Entry::Reflect(TypeBuilder<Entry>& t) { t.Field("key", &Entry::key).Field("value", &Entry::value); }
void FeedbackDic::Reflect(TypeBuilder<FeedbackDic>& t) { t.Field("entries", &FeedbackDic::entries); }

void PosFeedbackManager::Reflect(TypeBuilder<PosFeedbackManager>& t) {
    t.Field("generalFeedbacks", &PosFeedbackManager::generalFeedbacks)
        .Field("dictionary", &PosFeedbackManager::dictionary)
        .Field("ContentPanel", &PosFeedbackManager::ContentPanel);
}
void PosFeedback_Request::Reflect(TypeBuilder<PosFeedback_Request>& t) {
    t.Field("feedbackType", &PosFeedback_Request::feedbackType).Method("RequestFeedback", &PosFeedback_Request::RequestFeedback);
}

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
    GameObject* original = dictionary.Find(m.feedBackType);
    if (!original) {
        Debug::LogWarning(Str("PosFeedbackManager: no feedback for kind ", static_cast<int>(m.feedBackType)));
        return;
    }
    SpawnUnder(original, ContentPanel.Get());
}

void PosFeedback_Request::RequestFeedback() { Msg::Queue<PosFeedbackManager_DoSpecificFeedBack>(feedbackType); }

}  // namespace heft

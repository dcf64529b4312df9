/*
 * Turns praise requests from the bus into pop-ups. Each handler chooses a template, and Show finds
 * or makes a copy of it. Both Prefill and Show record copies in copies_, whose entries are never
 * removed, so Show has to skip those whose object is gone.
 */
#include "game/utility/PosFeedbackManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Random.h"
#include "game/core/Msg.h"
#include "game/utility/Feedback.h"

namespace heft {

SessionStatic<Ref<PosFeedbackManager>> PosFeedbackManager::instance;

void PosFeedbackManager::Reflect(TypeBuilder<PosFeedbackManager>& t) {
    t.Field("generalFeedbacks", &PosFeedbackManager::generalFeedbacks)
        .Field("dictionary", &PosFeedbackManager::dictionary)
        .Field("ContentPanel", &PosFeedbackManager::ContentPanel)
        .Field("prefilled", &PosFeedbackManager::prefilled);
}
void PosFeedback_Request::Reflect(TypeBuilder<PosFeedback_Request>& t) {
    t.Field("feedbackType", &PosFeedback_Request::feedbackType).Method("RequestFeedback", &PosFeedback_Request::RequestFeedback);
}

void PosFeedbackManager::Awake() { instance = this; }

void PosFeedbackManager::OnDestroy() {
    // A later manager may have replaced this one in its own Awake; its reference must survive this
    // destruction.
    if (instance.Get() == this) instance = nullptr;
}

void PosFeedbackManager::Start() {
    Msg::AddListener<PosFeedbackManager_DoGeneralFeedBack>(this, &PosFeedbackManager::OnGeneral);
    Msg::AddListener<PosFeedbackManager_DoSpecificFeedBack>(this, &PosFeedbackManager::OnSpecific);
    Prefill();
}

// Space is reserved even when nothing is prefilled. With 5 templates and prefilled at 3, it is 5 *
// (3 + 4) = 35 entries; a negative prefilled counts as 0 there, so the sum cannot turn into a huge
// unsigned size.
void PosFeedbackManager::Prefill() {
    std::vector<GameObject*> originals;
    for (const Ref<GameObject>& r : generalFeedbacks)
        if (GameObject* go = r.Get()) originals.push_back(go);
    for (const auto& [kind, r] : dictionary)
        if (GameObject* go = r.Get()) originals.push_back(go);
    if (prefilled > kMostPrefilled) {
        Debug::LogError(Str("PosFeedbackManager on '", gameObject()->name(), "': prefilled ", prefilled, " is more than ",
                            kMostPrefilled, "; ", kMostPrefilled, " copies of each praise made"));
        prefilled = kMostPrefilled;
    }
    // Room for a few more copies of each, made in play, without growing then.
    copies_.reserve(originals.size() * static_cast<size_t>(std::max(0, prefilled) + 4));
    if (prefilled <= 0 || originals.empty()) return;
    // They wait outside the UI, under an inactive holder, so no layout pass walks them.
    GameObject* holder = GameObject::Create("PraisePool");
    holder->SetActive(false);
    holder_ = holder;
    for (GameObject* original : originals) {
        // One template may be listed both as general and under a kind; it gets only one set of
        // copies.
        if (std::any_of(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.original == original; })) continue;
        for (int i = 0; i < prefilled; ++i) {
            GameObject* go = Instantiate(original, holder->transform());
            // A failed copy ends the filling for this template only; Show can still make copies
            // later.
            if (!go) break;
            go->SetActive(false);  // woken when first used, as a copy made then would be
            copies_.push_back({original, go, go->GetComponent<Feedback>(), false});
        }
    }
}

// With two prefilled copies of a template, the first two requests use them up. A third replays one
// that has switched itself off, or adds a third copy if both are still showing. A null template
// shows nothing.
void PosFeedbackManager::Show(GameObject* original) {
    if (!original) return;
    Transform* panel = ContentPanel.Get();
    // An unused copy first: it starts as a copy made now would.
    for (Copy& c : copies_) {
        GameObject* go = c.object.Get();
        if (c.used || c.original != original || !go || go->IsDestroying()) continue;
        // Never reset, so from now on this copy can only come back through the replay loop below.
        c.used = true;
        go->transform()->SetParent(panel, false);
        go->SetActive(true);
        return;
    }
    // Then one whose pop-up is over (it switches itself off): shown again from the start.
    for (Copy& c : copies_) {
        GameObject* go = c.object.Get();
        Feedback* f = c.feedback.Get();
        // Being inactive is not enough: the pop-up must also have started, otherwise there is no
        // finished run to replay.
        if (c.original != original || !go || go->IsDestroying() || go->activeSelf() || !f || !f->started()) continue;
        go->transform()->SetParent(panel, false);
        go->transform()->SetAsLastSibling();
        go->SetActive(true);
        f->Replay();
        return;
    }
    GameObject* go = Instantiate(original, panel);
    if (!go) return;
    go->SetActive(true);
    // Recorded as used because it is already on show; it becomes available again once it switches
    // itself off.
    copies_.push_back({original, go, go->GetComponent<Feedback>(), true});
}

void PosFeedbackManager::OnGeneral(Message&) {
    if (generalFeedbacks.empty()) {
        Debug::LogWarning("PosFeedbackManager: no general feedbacks to show");
        return;
    }
    const int i = Random::Range(0, static_cast<int>(generalFeedbacks.size()));
    Show(generalFeedbacks[size_t(i)].Get());
}

void PosFeedbackManager::OnSpecific(PosFeedbackManager_DoSpecificFeedBack& m) {
    const Ref<GameObject>* entry = dictionary.Find(m.feedBackType);
    GameObject* original = entry ? entry->Get() : nullptr;
    // A kind without an entry and an entry whose template is gone both end here.
    if (!original) {
        Debug::LogWarning(Str("PosFeedbackManager: no feedback for kind ", static_cast<int>(m.feedBackType)));
        return;
    }
    Show(original);
}

// Goes through the bus, so this component needs no reference to the manager.
void PosFeedback_Request::RequestFeedback() { Msg::Queue<PosFeedbackManager_DoSpecificFeedBack>(feedbackType); }

}  // namespace heft

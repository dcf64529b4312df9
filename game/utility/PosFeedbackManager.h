#pragma once
// Pop-up praise words: a random general one, or the one of a given kind, shown under the
// content panel on request through the bus. `prefilled` copies of each template are made at
// load and wait outside the UI; a request takes an unused one (woken then, as a copy made
// then would be), else replays a finished one, else copies the template.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/data/Dictionary.h"
#include "game/core/GameMessages.h"
#include "game/utility/FeedBackTypes.h"

namespace heft {

template <class T>
class TypeBuilder;

class GameObject;
class Transform;

struct PosFeedbackManager_DoGeneralFeedBack final : Message {
    HEFT_MESSAGE_NAME(PosFeedbackManager_DoGeneralFeedBack)
};

struct PosFeedbackManager_DoSpecificFeedBack final : Message {
    static constexpr std::string_view TypeName = "PosFeedbackManager_DoSpecificFeedBack";
    PosFeedbackManager_DoSpecificFeedBack() : Message(TypeName) {}
    explicit PosFeedbackManager_DoSpecificFeedBack(FeedBackTypes t) : Message(TypeName), feedBackType(t) {}
    FeedBackTypes feedBackType = FeedBackTypes::Strike;
    static void Reflect(TypeBuilder<PosFeedbackManager_DoSpecificFeedBack>& t) {
        t.Base<Message>().Field("feedBackType", &PosFeedbackManager_DoSpecificFeedBack::feedBackType);
    }
};

// Kind of praise -> its template.
using FeedbackDic = Dictionary<FeedBackTypes, Ref<GameObject>>;

class Feedback;

class PosFeedbackManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PosFeedbackManager>& t);
    static SessionStatic<Ref<PosFeedbackManager>> instance;

    std::vector<Ref<GameObject>> generalFeedbacks;
    FeedbackDic dictionary;
    Ref<Transform> ContentPanel;
    int prefilled = 0;  // copies of each template made at load, at most kMostPrefilled
    static constexpr int kMostPrefilled = 16;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnGeneral(Message& message);
    void OnSpecific(PosFeedbackManager_DoSpecificFeedBack& message);

    // For tests: copies made so far (at load and since).
    size_t copiesMade() const { return copies_.size(); }

private:
    struct Copy {
        const GameObject* original = nullptr;
        Ref<GameObject> object;
        Ref<Feedback> feedback;
        bool used = false;
    };
    void Prefill();
    void Show(GameObject* original);
    std::vector<Copy> copies_;
    Ref<GameObject> holder_;  // where the prefilled copies wait until first used
};

// Designer component: asks for the praise of its kind.
class PosFeedback_Request final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PosFeedback_Request>& t);
    FeedBackTypes feedbackType = FeedBackTypes::Strike;
    void RequestFeedback();
};

}  // namespace heft

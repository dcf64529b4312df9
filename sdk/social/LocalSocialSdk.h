#pragma once
// The local stand-in for the social-network SDK: records every call as a row in
// SdkEventLog ("sdk": "social"); Init completes on the next frame on the main thread.
#include <memory>

#include "sdk/social/SocialSdk.h"

namespace heft {

class LocalSocialSdk final : public SocialSdk {
public:
    LocalSocialSdk() = default;
    LocalSocialSdk(const LocalSocialSdk&) = delete;
    LocalSocialSdk& operator=(const LocalSocialSdk&) = delete;
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideApp) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const nlohmann::json& params) override;

    // The window lost or regained focus: tells the game through the hide-app callback.
    void SetGameShown(bool shown);
    int activations() const { return activations_; }

private:
    bool initialized_ = false;
    int activations_ = 0;
    std::function<void(bool)> onHideApp_;
    std::shared_ptr<LocalSocialSdk*> self_ = std::make_shared<LocalSocialSdk*>(this);  // queued work holds it weakly
};

}  // namespace heft

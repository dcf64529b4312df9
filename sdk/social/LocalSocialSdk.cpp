/*
 * Writes the SDK's calls to the event log and runs Init in two steps: the hide-app callback is
 * stored at once, the initialised flag is set by a queued task. Until that task has run,
 * ActivateApp only logs a refusal, while app events are recorded in either state.
 */
#include "sdk/social/LocalSocialSdk.h"

#include "engine/core/Debug.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/SdkEventLog.h"

namespace heft {

void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideApp) {
    SdkEventLog::Append({{"sdk", "social"}, {"kind", "init"}});
    onHideApp_ = std::move(onHideApp);
    // The queued task may outlive this object, so it holds a weak pointer: once the object is
    // gone, neither the flag nor onInitComplete is touched.
    std::weak_ptr<LocalSocialSdk*> weak = self_;
    MainThreadDispatcher::Enqueue([weak, done = std::move(onInitComplete)] {
        auto self = weak.lock();
        if (!self) return;
        (*self)->initialized_ = true;
        if (done) done();
    });
}

void LocalSocialSdk::ActivateApp() {
    if (!initialized_) {
        Debug::LogWarning("LocalSocialSdk: ActivateApp before the SDK is initialised; ignored");
        SdkEventLog::Append({{"sdk", "social"}, {"kind", "activate"}, {"result", "not initialized"}});
        return;
    }
    ++activations_;
    SdkEventLog::Append({{"sdk", "social"}, {"kind", "activate"}});
}

void LocalSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const nlohmann::json& params) {
    nlohmann::json row = {{"sdk", "social"}, {"kind", "appEvent"}, {"name", name}};
    if (valueToSum) row["value"] = *valueToSum;
    row["params"] = params.is_object() ? params : nlohmann::json::object();
    // Null params become an empty object without a warning.
    if (!params.is_null() && !params.is_object())
        Debug::LogWarning(Str("LocalSocialSdk: app event \"", name, "\": parameters are not an object; dropped"));
    SdkEventLog::Append(std::move(row));
}

void LocalSocialSdk::SetGameShown(bool shown) {
    if (onHideApp_) onHideApp_(shown);
}

}  // namespace heft

#pragma once
// The social-network SDK as the game uses it. Main thread; its callbacks come on the
// main thread too (through MainThreadDispatcher, on the next frame).
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace heft {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // onHideApp(isGameShown) reports the game being covered (false) and shown again (true).
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideApp) = 0;
    virtual void ActivateApp() = 0;
    // params: an object of name -> value (number, string or bool).
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const nlohmann::json& params) = 0;
};

}  // namespace heft

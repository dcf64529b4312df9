#pragma once
// Remote tunables from the ad SDK's variable service, always with a local default.
// Without the service, or with ReturnDefaults, every read gives its default. Numbers
// are written and parsed with the decimal point whatever the locale; a remote text
// that is not a number gives the default and a warning naming the key.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "sdk/ads/AdNetwork.h"

namespace heft {

template <class T>
class TypeBuilder;

class PavoRemoteValues final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PavoRemoteValues>& t);
    static SessionStatic<Ref<PavoRemoteValues>> instance;
    bool ReturnDefaults = false;

    // Keys are views and numbers are read through a kept buffer: reads on per-frame paths
    // build no string.
    static bool Get(std::string_view key, bool defaultValue);
    static int Get(std::string_view key, int defaultValue);
    static float Get(std::string_view key, float defaultValue);
    static std::string Get(std::string_view key, const std::string& defaultValue);
    static std::string Get(std::string_view key, const char* defaultValue) { return Get(key, std::string(defaultValue)); }
    static bool Contains(std::string_view key);

    // The variable service: the ad SDK's of the run, unless one is set (tests).
    static void SetService(AdVariableService* service);
    static AdVariableService* service();
    // Where the test bucket goes: the analytics SDK's custom dimension 01, unless set.
    using DimensionSetter = void (*)(std::string_view value);
    static void SetDimensionSetter(DimensionSetter setter);

    // The ad SDK reports it is initialised (on the main thread).
    void OnSdkInitialized();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace heft

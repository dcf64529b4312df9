#pragma once
// Remote tunables from the ad SDK's variable service, always with a local default.
// Without the service, or with ReturnDefaults, every read gives its default. Numbers
// are written and parsed with the decimal point whatever the locale; a remote text
// that is not a number gives the default and a warning naming the key.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;

// The variable service as the game uses it (the SDK side implements it).
class RemoteVariableService {
public:
    virtual ~RemoteVariableService() = default;
    virtual void LoadVariables() = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual bool GetBoolean(const std::string& key, bool defaultValue) = 0;
};

class PavoRemoteValues final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PavoRemoteValues>& t);
    static Ref<PavoRemoteValues> instance;
    bool ReturnDefaults = false;

    static bool Get(const std::string& key, bool defaultValue);
    static int Get(const std::string& key, int defaultValue);
    static float Get(const std::string& key, float defaultValue);
    static std::string Get(const std::string& key, const std::string& defaultValue);
    static std::string Get(const std::string& key, const char* defaultValue) { return Get(key, std::string(defaultValue)); }
    static bool Contains(const std::string& key);

    // Wiring: the service and the analytics dimension setter (null: none).
    static void SetService(RemoteVariableService* service);
    static RemoteVariableService* service();
    using DimensionSetter = void (*)(std::string_view value);
    static void SetDimensionSetter(DimensionSetter setter);

    // The ad SDK reports it is initialised.
    void OnSdkInitialized();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace heft

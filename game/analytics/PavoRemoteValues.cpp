/*
 * Reads remote values with a fallback to the caller's default, and passes on the test bucket once
 * the ad SDK is ready. The typed Get calls first ask UseDefaults, then the service found by
 * Service(). Numbers travel as text through one shared buffer and are parsed here. Awake keeps a
 * single instance and arranges for OnSdkInitialized to run on the main thread, where the variables
 * are loaded.
 */
#include "game/analytics/PavoRemoteValues.h"

#include "engine/reflect/TypeBuilder.h"


#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/SdkServices.h"
#include "sdk/ads/LocalAdNetwork.h"
#include "game/utility/NumberText.h"
#include "sdk/analytics/LocalAnalytics.h"

namespace heft {

SessionStatic<Ref<PavoRemoteValues>> PavoRemoteValues::instance;

namespace {
SessionStatic<AdVariableService*> g_service{nullptr};
SessionStatic<PavoRemoteValues::DimensionSetter> g_dimension{nullptr};
SessionStatic<std::string> g_read;  // the text of the number being read; keeps its capacity

// Looked up on every call, so a change of service takes effect at the next read. Setting a null
// service goes back to the run's own, and without a run the result is null.
AdVariableService* Service() {
    if (g_service) return g_service;
    SdkServices* sdk = SdkServices::current();
    return sdk ? &sdk->ads().variables() : nullptr;
}

bool UseDefaults() {
    // The order matters: the instance is tested before ReturnDefaults is read through it. A read
    // made before Awake therefore gets its default.
    return !PavoRemoteValues::instance || PavoRemoteValues::instance->ReturnDefaults || !Service();
}
}  // namespace

void PavoRemoteValues::SetService(AdVariableService* service) { g_service = service; }
AdVariableService* PavoRemoteValues::service() { return Service(); }
void PavoRemoteValues::SetDimensionSetter(DimensionSetter setter) { g_dimension = setter; }

bool PavoRemoteValues::Get(std::string_view key, bool d) {
    if (UseDefaults()) return d;
    return Service()->ReadBoolean(key, d);
}

// A literal default comes through the header's const char* overload. Without that overload a
// literal would convert to bool and choose the boolean read.
std::string PavoRemoteValues::Get(std::string_view key, const std::string& d) {
    if (UseDefaults()) return d;
    std::string text;
    Service()->ReadString(key, d, text);
    return text;
}

int PavoRemoteValues::Get(std::string_view key, int d) {
    if (UseDefaults()) return d;
    // This buffer is shared with the float read and Contains, so its text holds only until the
    // next of those calls.
    std::string& text = g_read;
    // The default is handed over as text as well, so an answer that falls back to it parses to d
    // again. With a default of 5, the text "8" gives 8, while "abc" gives 5 and a warning.
    Service()->ReadString(key, WriteNumber(d), text);
    int v = d;
    if (!ParseNumber(text, v)) {
        Debug::LogWarning(Str("PavoRemoteValues: remote value of \"", key, "\" is not an integer (\"", text,
                              "\"); using the default ", d));
        return d;
    }
    return v;
}

float PavoRemoteValues::Get(std::string_view key, float d) {
    if (UseDefaults()) return d;
    std::string& text = g_read;
    Service()->ReadString(key, WriteNumber(d), text);
    float v = d;
    if (!ParseNumber(text, v)) {
        Debug::LogWarning(Str("PavoRemoteValues: remote value of \"", key, "\" is not a number (\"", text,
                              "\"); using the default ", WriteNumber(d)));
        // Returns d rather than v, so the result does not depend on what a failed parse leaves in
        // v.
        return d;
    }
    return v;
}

bool PavoRemoteValues::Contains(std::string_view key) {
    // The service answers the empty text by default, so any answer counts.
    AdVariableService* s = Service();
    // Unlike the Get calls, this asks for a service but ignores ReturnDefaults and the instance.
    if (!s) return false;
    s->ReadString(key, "", g_read);
    return true;
}

void PavoRemoteValues::Awake() {
    if (instance && instance.Get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
    if (SdkServices* sdk = SdkServices::current()) {
        // The SDK calls back on its own thread: hop to the main thread first.
        Ref<PavoRemoteValues> self(this);
        sdk->ads().AddInitializedCallback([self] {
            MainThreadDispatcher::Enqueue([self] {
                if (PavoRemoteValues* p = self.Get()) p->OnSdkInitialized();
            });
        });
    }
}

void PavoRemoteValues::OnDestroy() {
    // Compared first, because a duplicate destroyed by Awake also ends up here.
    if (instance.Get() == this) instance = nullptr;
}

void PavoRemoteValues::OnSdkInitialized() {
    AdVariableService* s = Service();
    if (!s) return;
    // The variables are loaded before the bucket is read from them.
    s->LoadVariables();
    // The test bucket, read directly: ReturnDefaults does not apply to it.
    const std::string bucket = s->GetString("Bucket", "");
    // A setter takes the place of the analytics SDK; the bucket does not go to both.
    if (g_dimension) g_dimension(bucket);
    else if (SdkServices* sdk = SdkServices::current()) sdk->analytics().SetCustomDimension01(bucket);
}

void PavoRemoteValues::Reflect(TypeBuilder<PavoRemoteValues>& t) { t.Field("ReturnDefaults", &PavoRemoteValues::ReturnDefaults); }

}  // namespace heft

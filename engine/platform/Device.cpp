/*
 * Keeps the simulated device state and plays rumbles through SDL. Vibrate and HeavyImpact count
 * the request, log it and only then call Rumble, so the count and the log don't depend on haptic
 * hardware. Rumble opens the first haptic device on first use and keeps it until Shutdown.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <atomic>

#include "engine/core/SessionState.h"
#include "engine/platform/SdkEventLog.h"

namespace heft {

namespace {
struct DeviceState {
    std::atomic<bool> reachable{true};
    RuntimePlatform platform = RuntimePlatform::Desktop;
    int vibrations = 0;
    SDL_Haptic* haptic = nullptr;
    // True once opening has been attempted, so a machine without a haptic device is not probed
    // again on each vibration.
    bool hapticTried = false;
};

DeviceState& D() {
    static DeviceState d;
    // The haptic handle stays open for the process; reachability, platform and count reset.
    static SessionHook reset{[] { Device::Reset(); }};
    return d;
}

void Rumble(float strength, int64_t ms) {
    DeviceState& d = D();
    if (!d.hapticTried) {
        // Returns before hapticTried is set, so a call made before video is up doesn't use up the
        // one attempt.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // headless: no SDL at all
        d.hapticTried = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
        d.haptic = SDL_HapticOpen(0);
        // A device that opens but cannot rumble is closed and treated as absent.
        if (d.haptic && SDL_HapticRumbleInit(d.haptic) != 0) {
            SDL_HapticClose(d.haptic);
            d.haptic = nullptr;
        }
    }
    if (d.haptic) SDL_HapticRumblePlay(d.haptic, strength, static_cast<Uint32>(ms < 0 ? 0 : ms));
}
}  // namespace

NetworkReachability Device::internetReachability() {
    return D().reachable.load() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Device::SetReachable(bool reachable) { D().reachable.store(reachable); }

void Device::Vibrate(int64_t milliseconds) {
    ++D().vibrations;
    SdkEventLog::AppendLazy([&] { return nlohmann::json{{"sdk", "device"}, {"kind", "vibrate"}, {"ms", milliseconds}}; });
    Rumble(0.75f, milliseconds);
}

void Device::HeavyImpact() {
    ++D().vibrations;
    SdkEventLog::AppendLazy([] { return nlohmann::json{{"sdk", "device"}, {"kind", "haptic"}, {"style", "heavy"}}; });
    Rumble(1.0f, 20);
}

int Device::vibrationCount() { return D().vibrations; }
RuntimePlatform Device::platform() { return D().platform; }
void Device::SetPlatform(RuntimePlatform platform) { D().platform = platform; }

void Device::Reset() {
    DeviceState& d = D();
    d.reachable.store(true);
    d.platform = RuntimePlatform::Desktop;
    d.vibrations = 0;
}

// Clearing hapticTried lets a later vibration open the device again if SDL video is up.
void Device::Shutdown() {
    DeviceState& d = D();
    if (d.haptic) SDL_HapticClose(d.haptic);
    d.haptic = nullptr;
    d.hapticTried = false;
}

}  // namespace heft

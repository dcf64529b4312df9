#pragma once
// Device services: network reachability, vibration and the heavy-impact haptic, and the
// platform the game runs on. On the desktop a vibration is an SDL haptic rumble when a
// haptic device exists (only once SDL video is up: headless runs never touch SDL), and
// always a counted event in SdkEventLog ({"sdk":"device","kind":"vibrate","ms":30}).
// Main thread.
#include <cstdint>

namespace heft {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class RuntimePlatform { Android, IPhonePlayer, Desktop };

class Device {
public:
    static NetworkReachability internetReachability();
    static bool reachable() { return internetReachability() != NetworkReachability::NotReachable; }
    // --offline, or the ads behaviour file's "reachable".
    static void SetReachable(bool reachable);

    static void Vibrate(int64_t milliseconds);
    static void HeavyImpact();
    static int vibrationCount();  // vibrations and haptics since start (or Reset)

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);  // tests
    static void Reset();
    // Releases the haptic device (before SDL shuts down).
    static void Shutdown();
};

}  // namespace heft

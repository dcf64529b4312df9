#pragma once
// The SDK stand-ins of one run, built from the command line's files and the run script:
// the scheduler (simulated clock in headless runs, real in play), the local ad network
// with its variable service, analytics and social. The app makes one and installs it:
//     SdkServices sdk(options);
//     sdk.Install(engine, /*order*/ 5);  // SdkSystem, then MainThreadDispatcherSystem
// Bad or missing files are logged errors naming the file and field; the services then
// run on their defaults.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "sdk/ads/AdBehaviour.h"
#include "sdk/ads/AdSettings.h"

namespace heft {

class Engine;
class SdkScheduler;
class LocalAdNetwork;
class LocalAnalytics;
class LocalSocialSdk;

struct SdkServicesOptions {
    std::string contentDir;  // settings/ads.json and settings/remote.json below it
    std::string dataDir;     // the analytics queue (empty: in memory)
    uint64_t seed = 0;
    bool simulatedClock = false;  // headless runs
    std::string adsFile, remoteFile;  // --ads, --remote (empty: none)
    nlohmann::json adsOverride, remoteOverride;  // the script's "ads" and "remote" (null: none)
    bool offline = false;  // --offline
};

class SdkServices {
public:
    explicit SdkServices(const SdkServicesOptions& options);
    ~SdkServices();
    SdkServices(const SdkServices&) = delete;
    SdkServices& operator=(const SdkServices&) = delete;

    // Adds SdkSystem at `order` and MainThreadDispatcherSystem right after it, so the
    // callbacks of a frame run in that frame.
    void Install(Engine& engine, int order);

    SdkScheduler& scheduler() { return *scheduler_; }
    LocalAdNetwork& ads() { return *ads_; }
    LocalAnalytics& analytics() { return *analytics_; }
    LocalSocialSdk& social() { return *social_; }
    const AdSettings& adSettings() const { return settings_; }
    const AdBehaviour& adBehaviour() const { return behaviour_; }
    // The services of the run (null outside one).
    static SdkServices* current();

private:
    AdSettings settings_;
    AdBehaviour behaviour_;
    std::unique_ptr<SdkScheduler> scheduler_;
    std::unique_ptr<LocalAdNetwork> ads_;
    std::unique_ptr<LocalAnalytics> analytics_;
    std::unique_ptr<LocalSocialSdk> social_;
};

}  // namespace heft

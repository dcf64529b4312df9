/*
 * Builds the scheduler, ad network, variable service, analytics and social service of one run from
 * its options, and adds the two engine systems that drive them each frame. Settings are layered:
 * the content files are read first, then a file named in the options, then an override object,
 * each applied over the one before. The scheduler has to exist before the network, which schedules
 * its work on it.
 */
#include "sdk/SdkServices.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "sdk/SdkScheduler.h"
#include "sdk/SdkSystem.h"
#include "sdk/ads/LocalAdNetwork.h"
#include "sdk/ads/LocalVariableService.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/social/LocalSocialSdk.h"

namespace heft {

namespace {
SdkServices* g_current = nullptr;
}

SdkServices::SdkServices(const SdkServicesOptions& o) {
    settings_.Load(o.contentDir + "/settings/ads.json");
    if (!o.adsFile.empty()) behaviour_.LoadFile(o.adsFile);
    if (!o.adsOverride.is_null()) behaviour_.Apply(o.adsOverride, "script: ads");
    // Has to follow the loads above, which may change behaviour_.reachable. Either source alone is
    // enough to make the device unreachable.
    Device::SetReachable(!o.offline && behaviour_.reachable);

    scheduler_ = std::make_unique<SdkScheduler>(o.simulatedClock ? SdkScheduler::Clock::Simulated
                                                                 : SdkScheduler::Clock::Real);
    ads_ = std::make_unique<LocalAdNetwork>(*scheduler_, behaviour_, o.seed);
    LocalVariableService& vars = ads_->localVariables();
    vars.LoadFile(o.contentDir + "/settings/remote.json");
    if (!o.remoteFile.empty()) vars.LoadFile(o.remoteFile);
    if (!o.remoteOverride.is_null()) vars.Apply(o.remoteOverride, "script: remote");

    AnalyticsOptions a;
    a.dataDir = o.dataDir;
    // A seed of 0 becomes 1 on the simulated clock and stays 0 on the real one; other seeds pass
    // through unchanged.
    a.seed = o.seed != 0 ? o.seed : (o.simulatedClock ? 1 : 0);
    if (o.simulatedClock) {
        // Simulated milliseconds, so a scripted run's queue is the same every time.
        SdkScheduler* s = scheduler_.get();
        a.clock = [s] { return static_cast<int64_t>(std::llround(s->Now() * 1000.0)); };
    }
    analytics_ = std::make_unique<LocalAnalytics>(std::move(a));
    social_ = std::make_unique<LocalSocialSdk>();
    g_current = this;
}

SdkServices::~SdkServices() {
    // A later instance may have taken over as current; its pointer is then left alone.
    if (g_current == this) g_current = nullptr;
    // The network before the scheduler whose work refers to it.
    ads_.reset();
    scheduler_.reset();
}

void SdkServices::Install(Engine& engine, int order) {
    engine.AddSystem<SdkSystem>(order, *scheduler_);
    engine.AddSystem<MainThreadDispatcherSystem>(order);  // same order: runs after, in insertion order
}

SdkServices* SdkServices::current() { return g_current; }

}  // namespace heft

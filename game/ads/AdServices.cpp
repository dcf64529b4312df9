/*
 * Chooses between an overriding ad network or settings and those of the current SdkServices,
 * looking them up afresh on each call.
 */
#include "game/ads/AdServices.h"

#include "sdk/SdkServices.h"
#include "sdk/ads/AdSettings.h"
#include "sdk/ads/LocalAdNetwork.h"

namespace heft {

void AdServices::Override(AdNetwork* network, const AdSettings* settings) {
    network_ = network;
    settings_ = settings;
}

AdNetwork* AdServices::network() const {
    if (network_) return network_.value();
    SdkServices* sdk = SdkServices::current();
    return sdk ? static_cast<AdNetwork*>(&sdk->ads()) : nullptr;
}

const AdSettings* AdServices::settings() const {
    // Falls back separately from network(): overriding only the network keeps the run's settings.
    if (settings_) return settings_.value();
    SdkServices* sdk = SdkServices::current();
    return sdk ? &sdk->adSettings() : nullptr;
}

}  // namespace heft

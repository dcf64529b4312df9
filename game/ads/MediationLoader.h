#pragma once
// Pending ad load requests of the mediation adapter: one ad unit each, started one after
// another so two loads of the SDK never race.
#include <string>

namespace heft {

class AdNetwork;

class MediationLoader {
public:
    MediationLoader(AdNetwork& network, std::string unit) : id(std::move(unit)), network_(&network) {}
    virtual ~MediationLoader() = default;
    virtual void Load() = 0;
    virtual const char* ToString() const = 0;

    std::string id;

protected:
    AdNetwork* network_;
};

class MediationLoader_Inter final : public MediationLoader {
public:
    using MediationLoader::MediationLoader;
    void Load() override;
    const char* ToString() const override { return "Interstitial"; }
};

class MediationLoader_Rewarded final : public MediationLoader {
public:
    using MediationLoader::MediationLoader;
    void Load() override;
    const char* ToString() const override { return "Rewarded"; }
};

}  // namespace heft

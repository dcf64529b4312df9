/*
 * Stands in for the ad SDK: requests go as short texts into one ordered list, and callback sets
 * are stored for the test to fire by hand. Nothing is answered by itself, so a load or a show
 * stays open until the test calls a stored callback. Readiness is whatever the test has set and
 * does not follow from earlier load calls.
 */
#pragma once
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "sdk/ads/AdNetwork.h"

namespace heft::test {

// An ad SDK that records the calls and whose callbacks the test fires.
class FakeNetwork final : public AdNetwork {
public:
    // Order is kept across all ad kinds. Callback registrations, readiness queries and the
    // debugger call leave no entry.
    std::vector<std::string> calls;
    // Each registration appends a set, so index 0 stays with the first adapter even after a later
    // one registers.
    std::vector<InterstitialCallbacks> inter;
    std::vector<RewardedCallbacks> rewarded;
    bool interReady = false, rvReady = false;

    std::vector<std::function<void()>> initCallbacks;
    void AddInitializedCallback(std::function<void()> c) override {
        calls.push_back("initCallback");
        initCallbacks.push_back(std::move(c));
    }
    // Only the length is kept: an 86-character key is recorded as "key:86".
    void SetSdkKey(const std::string& key) override { calls.push_back("key:" + std::to_string(key.size())); }
    void Initialize() override { calls.push_back("init"); }
    bool IsInitialized() const override { return true; }
    void SetHasUserConsent(bool c) override { calls.push_back(c ? "consent:1" : "consent:0"); }
    void CreateBanner(const std::string& u, BannerPosition) override { calls.push_back("createBanner:" + u); }
    void ShowBanner(const std::string& u) override { calls.push_back("showBanner:" + u); }
    void DestroyBanner(const std::string& u) override { calls.push_back("destroyBanner:" + u); }
    void LoadInterstitial(const std::string& u) override { calls.push_back("loadInter:" + u); }
    void ShowInterstitial(const std::string& u) override { calls.push_back("showInter:" + u); }
    bool IsInterstitialReady(const std::string&) override { return interReady; }
    void LoadRewarded(const std::string& u) override { calls.push_back("loadRv:" + u); }
    void ShowRewarded(const std::string& u) override { calls.push_back("showRv:" + u); }
    bool IsRewardedReady(const std::string&) override { return rvReady; }
    void RegisterInterstitialCallbacks(InterstitialCallbacks c) override { inter.push_back(std::move(c)); }
    void RegisterRewardedCallbacks(RewardedCallbacks c) override { rewarded.push_back(std::move(c)); }
    void ShowMediationDebugger() override {}
    AdVariableService& variables() override { std::abort(); }

    // rfind with position 0 can match only at the start, so "load" counts both "loadInter:..." and
    // "loadRv:...", while "loadRv" counts the second kind alone.
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](auto& c) { return c.rfind(prefix, 0) == 0; }));
    }
};

}  // namespace heft::test

// The network that supplies full-screen ads. Its events arrive on the main thread.
#pragma once

#include "host/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform {

enum class AdKind { RewardedVideo, Interstitial };

// A load ends in `loaded` or `failedToLoad`, and a show in `failedToShow` or `closed`. A reward comes before `closed`.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> opening;
    std::function<void()> failedToShow;
    std::function<void(const std::string& type, double amount)> earnedReward;
    std::function<void()> closed;
};

// One ad, which is loaded once and shown once. It lives on by itself until its events are over.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual Host::Task<> Initialize() = 0;
    virtual void SetApplicationVolume(float volume) = 0;
    virtual std::shared_ptr<Ad> CreateAd(AdKind kind, std::string unitId, AdEvents events) = 0;
};

} // namespace Platform

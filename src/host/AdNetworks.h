#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/scene/Callback.h"
#include "host/Service.h"

namespace vallum {

enum class AdNetwork { GoogleMobileAds, X3M, Vungle };
enum class AdFormat { Banner, Interstitial, Rewarded };
enum class AdEdge { Top, Bottom };

struct AdAdapterStatus {
    std::string name;
    bool ready = false;
};

struct AdNetworkSettings {
    std::string appKey;
    List<std::string> placements;
    bool test = false;
    bool verbose = false;
};

struct AdEvents {
    /// With the eCPM of the winning bid, when the network tells it.
    Callback<std::optional<double>> loaded;
    Callback<const std::string&> failedToLoad;
    Callback<> biddingFinished;
    Callback<> opened;
    Callback<> impression;
    /// The value and its currency code.
    Callback<double, const std::string&> paid;
    Callback<> clicked;
    /// The reward's type and amount.
    Callback<const std::string&, double> earnedReward;
    Callback<> closed;
    Callback<const std::string&> failedToShow;
};

/// One ad. A full-screen ad can be shown once for each load, and plays to its end even if this object is destroyed,
/// which any of its handlers may do.
class Ad : public Entity {
public:
    AdEvents on;
    /// Where a banner goes when it is next shown.
    AdEdge edge = AdEdge::Bottom;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual std::string ResponseInfo() const = 0;
};

/// The networks and mediation services that ads come from.
class AdNetworks : public Service<AdNetworks> {
public:
    using Started = Callback<const List<AdAdapterStatus>&>;

    static std::unique_ptr<AdNetworks> MakeStandIn();

    virtual void Initialize(AdNetwork network, const AdNetworkSettings& settings, Started done) = 0;
    /// Tells a service or one of its adapters of one of the player's privacy choices.
    virtual void SetConsent(const std::string& recipient, const std::string& choice, bool value) = 0;
    virtual std::unique_ptr<Ad> CreateAd(AdNetwork network, AdFormat format, const std::string& placement) = 0;
};

}  // namespace vallum

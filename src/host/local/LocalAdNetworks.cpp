/*
 * Imitates an ad network with placeholder cards and banners. `Load` and `Show` answer some frames
 * later through `StandIn`, and the events then go to the handlers in `on`. A card needs a new load
 * before each show, while a banner stays loaded and can be hidden and shown again. The ads here
 * share the flag `cardIsUp`, so a second card is refused while one is open.
 */
#include "engine/scene/Object.h"
#include "engine/storage/Settings.h"
#include "host/AdNetworks.h"
#include "host/ServiceScreens.h"
#include "host/local/StandIn.h"

namespace vallum {
namespace {

/// A network takes longer to start than the consent service to answer.
constexpr int kFramesToStart = 4;
constexpr double kUsualEcpm = 1;

bool cardIsUp = false;

/// A placeholder card or strip. The setting `ads.ecpm.<placement number>` gives it a price.
class PlaceholderAd final : public Ad {
public:
    PlaceholderAd(AdFormat format, std::string placement) : format_(format), placement_(std::move(placement)) {}
    ~PlaceholderAd() override { Destroy(strip_); }

    void Load() override { StandIn::AnswerOnline("adLoad", Callback<bool>(this, &PlaceholderAd::EndLoad)); }
    bool IsReady() const override { return ready_; }
    std::string ResponseInfo() const override { return "placeholder " + placement_; }

    void Show() override {
        if (format_ == AdFormat::Banner) return SetWanted(true);
        // Showing uses up the load at once, even if the show then fails. The answer holds copies
        // instead of `this`, so it can still report after the ad is destroyed.
        StandIn::Answer("adShow", [on = on, format = format_, loaded = std::exchange(ready_, false)](bool works) {
            // The exchange comes last: a failing or unloaded ad must not set the flag, as no card
            // would close to clear it.
            if (!works || !loaded || std::exchange(cardIsUp, true)) return on.failedToShow("The ad could not be shown");
            on.opened();
            ReportImpression(on);
            ServiceScreens::showAdCard(format, [on, format](bool watched) {
                cardIsUp = false;
                if (watched && format == AdFormat::Rewarded) on.earnedReward("reward", 1);
                on.closed();
            });
        });
    }

    void Hide() override { SetWanted(false); }

private:
    static void ReportImpression(const AdEvents& on) {
        on.impression();
        on.paid(0, "USD");
    }

    void EndLoad(bool works) {
        const AdEvents events = on;
        if (!works) return events.failedToLoad(StandIn::Fault("adLoad") == "noFill" ? "No fill" : "Network error");
        ready_ = true;
        // A banner asked for before it was loaded appears now, which needs `ready_` to be set
        // first.
        SetWanted(wanted_);
        events.biddingFinished();
        // The price is looked up by what follows the last slash: `a/b/12` reads `ads.ecpm.12`.
        // Without a slash `rfind` gives `npos`, adding 1 wraps to 0, and the whole name is used.
        events.loaded(Settings::GetFloat("ads.ecpm." + placement_.substr(placement_.rfind('/') + 1), kUsualEcpm));
    }

    /// A banner is on the screen while it is both wanted and loaded.
    void SetWanted(bool wanted) {
        wanted_ = wanted;
        if (!wanted) return Destroy(std::exchange(strip_, nullptr));
        // A strip already up is kept, so a reload neither stacks a second one nor reports another
        // impression.
        if (!ready_ || strip_ || !ServiceScreens::showBanner) return;
        strip_ = ServiceScreens::showBanner(edge);
        ReportImpression(on);
    }

    AdFormat format_;
    std::string placement_;
    bool ready_ = false;
    bool wanted_ = false;
    Handle<Object> strip_;
};

/// Notes the privacy choices that it is told of in `ad-consent.json`.
class LocalAdNetworks final : public AdNetworks {
public:
    void Initialize(AdNetwork, const AdNetworkSettings&, Started done) override {
        StandIn::Answer(
            "ads",
            [done](bool works) {
                done({{"Placeholder", works}});
            },
            kFramesToStart);
    }

    void SetConsent(const std::string& recipient, const std::string& choice, bool value) override {
        const auto [entry, isNew] = choices_[recipient].try_emplace(choice, value);
        // `try_emplace` has already stored a new choice, so the exchange sees no difference and
        // `isNew` has to force the write.
        if (std::exchange(entry->second, value) != value || isNew) StandIn::Write(kConsentFile, choices_);
    }

    std::unique_ptr<Ad> CreateAd(AdNetwork, AdFormat format, const std::string& placement) override {
        return std::make_unique<PlaceholderAd>(format, placement);
    }

private:
    using Choices = std::map<std::string, std::map<std::string, bool>>;
    static constexpr auto kConsentFile = "ad-consent.json";

    Choices choices_ = StandIn::ReadAs<Choices>(kConsentFile);
};

}  // namespace

std::unique_ptr<AdNetworks> AdNetworks::MakeStandIn() {
    return std::make_unique<LocalAdNetworks>();
}

}  // namespace vallum

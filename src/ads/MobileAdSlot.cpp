/*
 * Loads a full-screen ad in one pointer and keeps the finished one in another, so the old ad
 * remains usable during a load. Events are wired when an ad arrives, each writing a line and some
 * also calling the owner's callbacks.
 */
#include "ads/MobileAdSlot.h"

#include <fmt/core.h>

namespace vallum {
namespace {

const char* Subject(AdFormat format) {
    return format == AdFormat::Rewarded ? "Rewarded ad" : "Interstitial ad";
}

}  // namespace

MobileAdSlot::MobileAdSlot(AdFormat format, Writer writeLine, Writer writeError)
    : format_(format), writeLine_(std::move(writeLine)), writeError_(std::move(writeError)) {}

void MobileAdSlot::Tell(std::string_view news) const {
    writeLine_(fmt::format("{} {}", Subject(format_), news));
}

void MobileAdSlot::Request() {
    // Whoever asks in every frame must not keep cancelling the load that is under way.
    if (loading_) return;
    // The unit id is read here, so a change to it takes effect with the next load.
    loading_ = AdNetworks::Get().CreateAd(AdNetwork::GoogleMobileAds, format_, adUnitId);
    loading_->on.loaded = {this, &MobileAdSlot::OnAdLoad};
    loading_->on.failedToLoad = {
        this, [this](const std::string& error) {
            // Clearing the pointer lets Request start again; while it is set, every request
            // returns early.
            loading_.reset();
            const char* subject = format_ == AdFormat::Rewarded ? "Rewarded" : "interstitial";
            writeError_(fmt::format("{} ad failed to load an ad with error : {}", subject, error));
        }};
    loading_->Load();
}

void MobileAdSlot::OnAdLoad() {
    // Replaces and destroys the ad held so far, and leaves loading_ null for the next request.
    ad_ = std::move(loading_);
    Tell("loaded with response : " + ad_->ResponseInfo());

    // The callback is copied into the event here, so onOpened and onClosed must be set before the
    // ad loads. The reward and failure handlers below read their members when the event happens.
    // Events without a follow-up pass an empty callback.
    const auto report = [this](const char* news, const Callback<>& then = {}) {
        return Callback<>(this, [=, this] {
            Tell(news);
            then();
        });
    };
    AdEvents& on = ad_->on;
    on.impression = report("recorded an impression.");
    on.clicked = report("was clicked.");
    on.opened = report("full screen content opened.", onOpened);
    on.closed = report("full screen content closed.", onClosed);
    on.paid = {
        this, [this](double value, const std::string& currency) { Tell(fmt::format("paid {} {}.", value, currency)); }};
    on.earnedReward = {this, [this](const std::string& type, double amount) {
                           Tell(fmt::format("rewarded the user. Type: {}, amount: {}.", type, amount));
                           onEarnedReward();
                       }};
    on.failedToShow = {
        this, [this](const std::string& error) {
            writeError_(fmt::format("{} failed to open full screen content with error : {}", Subject(format_), error));
            onFailedToShow();
        }};
}

}  // namespace vallum

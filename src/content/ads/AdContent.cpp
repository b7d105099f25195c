/*
 * Builds the service screens in code: a placeholder ad card with a countdown, a banner strip and a
 * consent form. `RegisterAdContent` puts the three builders into the function slots of
 * `ServiceScreens`, so it has to run before one of those slots is used. The ad card reports
 * through its callback whether the countdown had run out when the card was closed, and the consent
 * form passes on the player's answer.
 */
#include "content/Content.h"
#include "content/startup/SystemSheet.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/text/Translation.h"
#include "host/ServiceScreens.h"

namespace vallum {
namespace {

using Kit::Hue;

// Both the end test and the bar's fraction use this length, and the fraction divides by it, so it
// must stay above zero.
constexpr float kAdSeconds = 3;
constexpr Color kBackdrop = Color::Hex(0x17110d);

/// Runs a placeholder ad to its end.
class AdCountdown : public Behaviour {
public:
    AdCountdown(bool rewarded, const Kit::BarParts& bar) : rewarded_(rewarded), fill_(bar.fill), label_(bar.label) {}

    bool HasEnded() const { return elapsed_ >= kAdSeconds; }

    // Sets the bar and the text before the first frame update; with nothing elapsed the bar is at
    // 0 and the text counts from 3.
    void OnCreate() override { Show(); }
    void OnFrame() override {
        // Unscaled time keeps the countdown running while game time is slowed or stopped.
        elapsed_ += Time::UnscaledDelta();
        Show();
    }

private:
    // After 1.2 seconds the bar stands at 0.4 and the text says 2, since 1.8 is rounded up.
    // Rounding up means that the text does not reach 0 before the ad has ended.
    void Show() {
        fill_->fillAmount = elapsed_ / kAdSeconds;
        if (HasEnded()) return label_->SetKey(rewarded_ ? "ADS/reward_earned" : "ADS/ended");
        label_->SetText(Translate(rewarded_ ? "ADS/reward_in" : "ADS/ends_in", CeilToInt(kAdSeconds - elapsed_)));
    }

    bool rewarded_;
    Handle<Image> fill_;
    Handle<Label> label_;
    float elapsed_ = 0;
};

void ShowAdCard(AdFormat format, const Callback<bool>& onClosed) {
    SystemSheet::Open("AdCard", {}, [&](SystemSheet& sheet) {
        Object& root = sheet.Owner();
        root.Add<Canvas>(Kit::Order::kAds);
        Kit::Shade(root, "backdrop", kBackdrop);
        Image& card = Kit::Panel(root, "card", Kit::Surface::Crimson, Place::Centered({0, 30}, {800, 450}));
        Kit::Rays(card, Place::Centered({0, 20}, {380, 380}));
        Kit::Pulse(Kit::Picture(card, "picture", "icons/video", Place::Centered({0, 20}, {190, 190})));
        Kit::Caption(card, "ADS/label", Kit::kTitle, Place::Top(24, 50, 30));
        Kit::Caption(card, "ADS/placeholder", Kit::kLight, Place::Bottom(34, 44, 30));

        const Kit::BarParts bar = Kit::Bar(root, "adCountdown", Hue::Green, Place::Centered({0, -240}, {800, 44}));
        const Handle<AdCountdown> countdown = root.Add<AdCountdown>(format == AdFormat::Rewarded, bar);
        // The sheet's own answer is ignored: the close button sends No, yet the result is true
        // once 3 seconds have passed. The handler outlives this call, so it copies the callback
        // and the countdown's handle.
        sheet.onAnswer = [countdown, onClosed](bool) { onClosed(countdown->HasEnded()); };
        Kit::CloseButton(card, "adClose", Place::On(Anchor::kTopRight, {-10, -10}, {68, 68}), sheet.No());
    });
}

/// It lies in the middle of its edge, which the screens that ask for it keep free.
Handle<Object> ShowBanner(AdEdge edge) {
    return Instantiate(Template("AdBanner", [edge](Object& root) {
        // One order below the ad card, which keeps the two canvases from sharing an order.
        root.Add<Canvas>(Kit::Order::kAds - 1);
        root.KeepAcrossScenes();
        const Vec2 anchor = edge == AdEdge::Top ? Anchor::kTop : Anchor::kBottom;
        Image& strip = Kit::Panel(root, "strip", Kit::Surface::Glass, Place::At(anchor, {0, 0}, {340, 30}));
        // Touches on the strip go through to whatever lies beneath it.
        strip.Sibling<Widget>()->ignoresTouches = true;
        Kit::Picture(strip, "picture", "icons/video", Place::At(Anchor::kLeft, {12, 0}, {22, 22}));
        Kit::Text(strip, "adBanner", Kit::kLight.Sized(15), Place::Fill(40, 2, 10, 2)).SetKey("ADS/placeholder");
    }));
}

// The callback goes straight to the sheet, with refusal bound to No and consent to Yes.
void ShowConsentForm(Callback<bool> onAnswer) {
    SystemSheet::Open("ConsentForm", std::move(onAnswer), [](SystemSheet& sheet) {
        Kit::Dialog(sheet.Owner(), {.title = "ADS/consent_title",
                                    .message = "ADS/consent",
                                    .picture = "icons/privacy",
                                    .choices{{"consentRefuse", Hue::Red, "ADS/consent_no", sheet.No()},
                                             {"consentAllow", Hue::Green, "ADS/consent_yes", sheet.Yes()}},
                                    .order = Kit::Order::kSystem});
    });
}

}  // namespace

void RegisterAdContent() {
    ServiceScreens::showAdCard = ShowAdCard;
    ServiceScreens::showBanner = ShowBanner;
    ServiceScreens::showConsentForm = ShowConsentForm;
}

}  // namespace vallum

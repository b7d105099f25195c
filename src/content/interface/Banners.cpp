/*
 * Registers the four templates that announce a won or lost wave or invasion. RegisterBanners ties
 * each path to BuildBanner, which builds the whole banner under the root it is given and starts
 * its tweens at once. No controller steers a banner afterwards: one delay destroys it, and the
 * fades, the emblem and the ribbon run beside that delay, all in the same unscaled time.
 */
#include "content/interface/DisplayParts.h"
#include "interface/SimpleAnimations.h"

namespace vallum::Display {
namespace {

/// A little longer than the home screen takes to come back, so that what follows a banner finds that in place.
constexpr float kBannerSeconds = 4.2f;
constexpr float kFadeSeconds = 0.4f;

struct Banner {
    const char* path;
    bool won;
    const char* message;
};

void Fade(Widget& widget, float from, float to, float delay) {
    Tweens::Value(widget.Owner(), from, to, kFadeSeconds, {&widget, [&widget](float alpha) { widget.alpha = alpha; }})
        .After(delay)
        .Unscaled();
}

void BuildBanner(Object& root, const Banner& banner) {
    root.Add<Canvas>(Kit::Order::kBanner);
    auto& life = root.Add<SimpleAnimationDestroy>();
    Tweens::Delay(root, kBannerSeconds, {&life, &SimpleAnimationDestroy::DestroyMe}).Unscaled();

    Widget& whole = Widget::Create(root, "banner", Place::Fill());
    whole.alpha = 0;
    Fade(whole, 0, 1, 0);
    // Starts at 4.2 - 0.4 = 3.8 seconds, so that the fade ends just as the delay above destroys
    // the banner.
    Fade(whole, 1, 0, kBannerSeconds - kFadeSeconds);
    Kit::Shade(whole, "shade", (banner.won ? Kit::kInk : Color::Hex(0x2a0808)).WithAlpha(banner.won ? 0.3f : 0.5f));
    if (banner.won) Kit::Rays(whole, Place::Centered({0, 70}, {720, 720}));

    Image& emblem = Kit::Picture(whole, "emblem", banner.won ? "scenes/victory" : "scenes/defeat",
                                 Place::Centered({0, 118}, {480, 300}));
    emblem.Owner().SetLocalScale(Vec3(banner.won ? 0.2f : 1.8f));
    Tweens::Scale(emblem.Owner(), kOne, 0.55f).With(banner.won ? Ease::OutBack : Ease::OutBounce).Unscaled();

    Kit::Picture(whole, "band", "ui/band", Place::Centered({0, -146}, {900, 54}), Image::Fit::Stretch).color =
        Kit::kInk.WithAlpha(0.75f);
    Kit::Caption(whole, banner.message, Kit::kLight.Sized(28), Place::Centered({0, -146}, {640, 50}));

    Label& title = Kit::Ribbon(whole, "bannerTitle", banner.won ? "BATTLE/victory" : "BATTLE/defeat",
                               Place::Centered({0, -66}, {680, 122}));
    // The label hangs inside the ribbon, so scaling its parent opens cloth and text together, from
    // no width to full.
    Object& ribbon = *title.Owner().Parent();
    ribbon.SetLocalScale({0, 1, 1});
    Tweens::Scale(ribbon, kOne, 0.4f).After(0.2f).With(Ease::OutBack).Unscaled();
}

}  // namespace

void RegisterBanners() {
    constexpr Banner kBanners[] = {{"Canvas/Message/CanvasWaveWin", true, "BATTLE/wave_won"},
                                   {"Canvas/Message/CanvasWaveLose", false, "BATTLE/wave_lost"},
                                   {"Canvas/Message/CanvasInvasionWin", true, "BATTLE/invasion_won"},
                                   {"Canvas/Message/CanvasInvasionLose", false, "BATTLE/invasion_lost"}};
    for (const Banner& banner : kBanners) {
        // Captures a copy, because kBanners is gone by the time a template is built. The strings
        // are literals and outlive it.
        Template::Register(banner.path, [banner](Object& root) { BuildBanner(root, banner); });
    }
}

}  // namespace vallum::Display

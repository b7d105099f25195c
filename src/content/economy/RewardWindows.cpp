/*
 * Builds the panels and popups that offer or announce a reward, and the brief display of a reward.
 * RegisterRewards ties the builders to template keys. The sliding panels share BuildSlidingPanel,
 * the damage and XP popups share BuildVideoPopup, and the reward displays share
 * BuildRewardAnimation, with the texts and pictures passed in. For panels and popups the component
 * is added to the root before the rest is built, since the callbacks bind to its address.
 */
#include "content/economy/EconomyParts.h"
#include "data/ResourcesConstants.h"
#include "economy/RewardAnimation.h"
#include "economy/VideoPopups.h"
#include "economy/WaveEndOffers.h"
#include "engine/scene/Template.h"

namespace vallum {

namespace EconomyParts {
namespace {

using Kit::Hue;

/// The panel is one button, which rises from the bottom edge.
void BuildSlidingPanel(Object& root, SlidingOffer& offer, const char* name, const char* key, const char* icon,
                       float lift, Callback<> click) {
    root.Add<Canvas>(Kit::Order::kBanner);
    // The panel has no size and marks a point on the bottom edge; the button hangs from it, so
    // moving mainTransform moves everything. A lift of -67 puts the button 55 lower than one of
    // -12.
    Object& panel = Kit::Box(root, "mainTransform", Place::On(Anchor::kBottom, {0, 0}, {0, 0}));
    offer.mainTransform = panel.Get<Widget>();
    Button& button = Kit::TextButton(panel, name, Hue::Gold, "", Place::At(Anchor::kBottom, {-10, lift}, {300, 92}),
                                     std::move(click), icon);
    // The button's own text stays empty because two lines are needed: in a height of 92, this
    // caption gets 28 and the amount under it 42.
    Kit::Caption(button, key, Kit::kLight.Sized(19).Upper(), Place::Fill(74, 9, 14, 55));
    Kit::Picture(button, "coin", "icons/coin", Place::At(Anchor::kLeft, {92, -8}, {36, 36}));
    offer.textMoneyReward =
        Kit::Text(button, "textMoneyReward", Kit::kLight.Sized(32).Left(), Place::Fill(136, 34, 14, 16));
}

void BuildMoneyForVideo(Object& root) {
    auto& offer = root.Add<MoneyForVideo>();
    BuildSlidingPanel(root, offer, "ButtonPressPlayVideo", "REWARD/video_gold", "icons/video", -12,
                      {&offer, &MoneyForVideo::ButtonPressPlayVideo});
}

void BuildMoneyForRate(Object& root) {
    auto& offer = root.Add<MoneyForRate>();
    BuildSlidingPanel(root, offer, "ButtonPressRateGame", "REWARD/rate_gold", "icons/star", -67,
                      {&offer, &MoneyForRate::ButtonPressRateGame});
}

/// Returns the label of the reward.
template <class Popup>
Label& BuildVideoPopup(Object& root, Popup& popup, const std::string& key, const char* picture) {
    // The key is a stem: "REWARD/damage" gives "REWARD/damage_title" here and
    // "REWARD/damage_description" for the hint.
    const GoodsPopup parts = BuildGoodsPopup(root, key + "_title", 620);
    popup.mainTransform = parts.window.frame.template Get<Widget>();
    popup.imageBackground = parts.window.shade;
    Prize(parts.stage, "picture", picture, {-130, 30}, 170);
    StageLine(parts.stage, "hint", 24).SetKey(key + "_description");
    Kit::TextButton(parts.buttons, "ButtonPressClose", Hue::Red, "STORE/not_now", kPopupButton,
                    {&popup, &Popup::ButtonPressClose});
    Kit::TextButton(parts.buttons, "ButtonPressPlayVideo", Hue::Green, "REWARD/watch", kPopupButton,
                    {&popup, &Popup::ButtonPressPlayVideo}, "icons/video");
    // Handed back instead of stored, because the popup types keep it in fields of different names,
    // textDamage and textReward. It spans -25 to 245 from the centre, clear of the picture at -215
    // to -45.
    return Kit::Text(parts.stage, "textReward", Kit::kLight.Sized(54).Colored(Kit::kGold).Wrapped(),
                     Place::Centered({110, 30}, {270, 150}));
}

void BuildDamageForVideo(Object& root) {
    auto& popup = root.Add<DamageForVideo>();
    popup.textDamage = BuildVideoPopup(root, popup, "REWARD/damage", "icons/extra_damage");
}

void BuildXpForVideo(Object& root) {
    auto& popup = root.Add<XPForVideo>();
    popup.textReward = BuildVideoPopup(root, popup, "REWARD/xp", "goods/xp_points");
}

void BuildRewardPotion(Object& root) {
    auto& popup = root.Add<PopupRewardPotion>();
    const GoodsPopup parts = BuildGoodsPopup(root, "REWARD/potion_title", 620);
    popup.imgItem = Prize(parts.stage, "imgItem", {}, {0, 36}, 190);
    popup.txtTitle = StageLine(parts.stage, "txtTitle");
    Kit::TextButton(parts.buttons, "CloseWindow", Hue::Blue, "BANK/collect", kPopupButton,
                    {&popup, &PopupRewardPotion::CloseWindow});
    // Stores the button's object and not the Button itself, so that the handle covers its label
    // and icon too.
    popup.buttonAd = Kit::TextButton(parts.buttons, "buttonAd", Hue::Green, "REWARD/one_more", kPopupButton,
                                     {&popup, &PopupRewardPotion::DuplicateByVideo}, "icons/video")
                         .Owner();
}

void BuildRewardAnimation(Object& root, const char* picture) {
    // One step above the popups, so that the reward passes over a popup that is still open.
    root.Add<Canvas>(Kit::Order::kPopup + 1);
    auto& animation = root.Add<RewardAnimation>();
    Object& group = Kit::Box(root, "reward", Place::Centered({0, 40}, {420, 260}));
    // Rays, picture and text are children of this group, so moving or scaling it carries them
    // along as one.
    animation.myTransform = group.Get<Widget>();
    Kit::Rays(group, Place::Centered({0, 40}, {400, 400}));
    Kit::Picture(group, "picture", picture, Place::Top(0, 180));
    animation.textReward = Kit::Text(group, "textReward", Kit::kLight.Sized(68), Place::Bottom(0, 84));
}

}  // namespace

void RegisterRewards() {
    Template::Register(ResourcesConstants::CANVAS_MONEY_FOR_VIDEO, BuildMoneyForVideo);
    Template::Register(ResourcesConstants::CANVAS_MONEY_FOR_RATE, BuildMoneyForRate);
    Template::Register(ResourcesConstants::CANVAS_DAMAGE_FOR_VIDEO, BuildDamageForVideo);
    Template::Register("Canvas/CanvasXPForVideo", BuildXpForVideo);
    Template::Register(ResourcesConstants::POPUP_REWARD_POTION, BuildRewardPotion);
    const std::pair<const char*, const char*> animations[] = {{ResourcesConstants::CANVAS_MONEY_REWARD, "goods/gold3"},
                                                              {"Canvas/CanvasDamageReward", "icons/extra_damage"},
                                                              {"Canvas/CanvasXPReward", "goods/xp_points"}};
    for (const auto& [path, picture] : animations) {
        // Copies the pointer into the lambda, because the array ends with this function while the
        // builder is kept and run later. The pointer itself stays valid, as it leads to a string
        // literal.
        Template::Register(path, [picture = picture](Object& root) { BuildRewardAnimation(root, picture); });
    }
}

}  // namespace EconomyParts

}  // namespace vallum

/*
 * Builds two separate pieces of the boost interface: the template of the pop-up that sells a boost
 * pack, and the row of three switches on the stats canvas. In both, the controller is added first,
 * since the buttons made after it need it as the target of their clicks, and the pictures and
 * texts are then handed to its fields.
 */
#include "content/interface/DisplayParts.h"
#include "interface/BoostBarController.h"
#include "interface/ItemReloadUIController.h"

namespace vallum::Display {
namespace {

void BuildBoostPack(Object& root) {
    auto& popup = root.Add<ItemReloadUIController>();
    const auto window = Kit::Window(
        root, {.size{560, 430}, .order = Kit::Order::kPopup, .onClose{&popup, &ItemReloadUIController::CloseWindow}});
    popup.titleText = window.title;
    Kit::Rays(window.body, Place::At(Anchor::kTop, {0, 40}, {270, 270}));
    popup.iconImage = Kit::Picture(window.body, "iconImage", {}, Place::Top(15, 160));
    popup.boostDescriptionText = Kit::Text(window.body, "boostDescriptionText", Kit::kHeading, Place::Top(195, 44));
    popup.priceText =
        Kit::PriceButton(window.body, "BuyBoosters", Kit::Currency::Gems, Place::At(Anchor::kBottom, {0, 6}, {230, 70}),
                         {&popup, &ItemReloadUIController::BuyBoosters})
            .label;
}

}  // namespace

void BuildBoostSwitches(Object& stats) {
    Object& root = Kit::Row(stats, "boostSwitches", Place::At(Anchor::kBottom, {-10, 80}, {250, 78}), 8);
    root.SetActive(false);
    auto& panel = root.Add<BoostUIController>();
    constexpr Array<const char*, 3> kPictures{"boosts/damage", "boosts/hp", "boosts/recharge"};
    // The index ties together the picture, the argument of ChangeBoostStatus and the slots in
    // boostsImage and boostsAmount: 0 is damage, 1 hp, 2 recharge. A new order must change them
    // all.
    for (int i = 0; i < kPictures.Count(); ++i) {
        Button& button = Kit::CardButton(root, "ChangeBoostStatus" + std::to_string(i), Kit::Hue::Brown, kPictures[i],
                                         Place::Sized(78, 78), {&panel, [&panel, i] { panel.ChangeBoostStatus(i); }});
        panel.boostsImage[i] = button.icon;
        panel.boostsAmount[i] = Kit::Text(button, "boostsAmount", Kit::kLight.Right(), Place::Bottom(2, 28, 6));
    }
}

void RegisterBoostWindows() {
    Template::Register("UI/CanvasBoostPack", BuildBoostPack);
}

}  // namespace vallum::Display

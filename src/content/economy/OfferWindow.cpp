/*
 * Builds the offer's window and the home icon that belongs to it. BuildOffer runs when a window is
 * made from CANVAS_OFFER and hands its title, prices, slots and pictures to an OfferController on
 * the root. AddOfferIcon works at once on the home icons and gives an IconOfferController three
 * pictures and a timer; a click on the icon goes to the display.
 */
#include "content/economy/EconomyParts.h"
#include "data/ResourcesConstants.h"
#include "economy/EconomyTools.h"
#include "economy/IconOfferController.h"
#include "economy/OfferController.h"
#include "engine/scene/Template.h"
#include "interface/UIController.h"

namespace vallum {

namespace EconomyParts {
namespace {

using Kit::Hue;

constexpr int kItemSlots = 3;

RewardItemController& BuildSlot(Object& row) {
    Image& plate = Showcase(row, "item", Place::Sized(172, 216));
    auto& slot = plate.Owner().Add<RewardItemController>();
    slot.imgIcon = Kit::Picture(plate, "imgIcon", {}, Place::Top(16, 122, 16));
    slot.txtAmount = Kit::Text(plate, "txtAmount", Kit::kLight.Sized(22), Place::Bottom(42, 32, 12));
    slot.txtDescription =
        Kit::Text(plate, "txtDescription", Kit::kLight.Sized(19).Colored(Kit::kGold), Place::Bottom(17, 26, 12));
    return slot;
}

void BuildOffer(Object& root) {
    auto& offer = root.Add<OfferController>();
    const auto window =
        Kit::Window(root, {.size{960, 540}, .onClose{&offer, &OfferController::CloseStore}, .closeName = "CloseStore"});
    offer.titleText = window.title;

    Object& poster = Kit::Box(window.body, "poster", Place::Left(0, 330));
    // Both plates fill the whole poster, so one has to be hidden. AddStates lists the parts as
    // [crimson, violet]; "specialoffer" then enables {true, false} and "weekend" {false, true}.
    offer.layoutState =
        AddStates(root, {{"specialoffer", {Showcase(poster, "crimson", Place::Fill(), Hue::Red).Owner()}},
                         {"weekend", {Showcase(poster, "violet", Place::Fill(), Hue::Purple).Owner()}}});
    offer.picture = Prize(poster, "picture", {}, {0, 40}, 250);
    offer.pictures = {Sprite("goods/gift"), Sprite("goods/starter_pack"), Sprite("goods/special_offer"),
                      Sprite("goods/weekend_offer")};
    Kit::Panel(poster, "plaque", Kit::Surface::Dark, Place::Bottom(24, 96, 16));
    offer.descriptionText =
        Kit::Text(poster, "descriptionText", Kit::kLight.Sized(25).Wrapped(), Place::Bottom(32, 82, 28));
    offer.discountText = Seal(poster, "discountText", Place::On(Anchor::kTopLeft, {44, -44}, {108, 108}));
    Kit::Text(offer.discountText, "off", Kit::kLight.Sized(17).Upper(), Place::Centered({0, -24}, {60, 20}))
        .SetKey("STORE/off");
    // Raises the number by 9 to make room under it. The word "off" is the label's child at -24 and
    // moves too, so it ends 15 below the middle of the seal.
    offer.discountText->Sibling<Widget>()->SetAnchoredPosition({0, 9});

    Object& side = Kit::Box(window.body, "side", Place::Fill(346, 0, 0, 0));
    Object& row = Kit::Row(side, "items", Place::Top(0, 216), 12);
    for (int i = 0; i < kItemSlots; ++i) offer.items.push_back(BuildSlot(row));
    offer.buyNowText = Kit::Text(side, "buyNowText", Kit::kBody.Sized(27).Colored(Kit::kLeaf), Place::Top(226, 56));
    Kit::Divider(side, Place::Top(286, 12, 30));
    Object& foot = Kit::Row(side, "foot", Place::Bottom(56, 78), 24);
    offer.priceOldText = OldPrice(foot, "priceOldText", Kit::kHeading, Place::Sized(160, 40));
    // Built without a text key because the button's label carries the price.
    Button& buy = Kit::TextButton(foot, "Buy", Hue::Green, "", Place::Sized(250, 78), {&offer, &OfferController::Buy});
    Kit::Pulse(buy, 1.04f);
    offer.priceText = buy.label;
    offer.remainingText = Kit::Text(side, "remainingText", Kit::kBody.Colored(Kit::kCrimson), Place::Bottom(8, 36));
}

}  // namespace

void AddOfferIcon(Object& homeIcons) {
    // The controller sits on homeIcons and not on the button, so hiding the button through `icon`
    // does not switch off the controller with it.
    auto& controller = homeIcons.Add<IconOfferController>();
    // The display is looked up at the click, not when the icon is built.
    Button& button = Kit::RoundButton(homeIcons, "ButtonPressOffer", Hue::Red, {}, Place::Sized(80, 80),
                                      [] { Economy::Display().ButtonPressOffer(); });
    // The round button got no art of its own; the three pictures below take its place, stacked on
    // the same spot.
    button.icon->SetEnabled(false);
    const auto picture = [&](const char* art) -> Object& {
        return Kit::Picture(button, "picture", art, Place::Fill(7, 3, 7, 11)).Owner();
    };
    controller.icon = button.Owner();
    controller.starterPackGO = picture("goods/starter_pack");
    controller.specialOfferGO = picture("goods/special_offer");
    controller.weekendOfferGO = picture("goods/weekend_offer");
    controller.timeLeftText = IconTimer(button, "timeLeftText");
}

void RegisterOffer() {
    Template::Register(ResourcesConstants::CANVAS_OFFER, BuildOffer);
}

}  // namespace EconomyParts

}  // namespace vallum

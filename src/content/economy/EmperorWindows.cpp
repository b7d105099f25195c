/*
 * Builds the emperor's subscription windows, the popup for a gift and the icon on the home screen.
 * RegisterEmperorGifts ties the window builders to template keys, and a builder runs on the root
 * object of the window being made. It adds the controller to that root first, because the
 * callbacks need its address, then creates the parts and stores handles to them in the
 * controller's fields. The gifts and claim windows share BesideTheEmperor and BuildTrack.
 * AddEmperorIcon works at once on existing objects instead of through a template.
 */
#include "content/economy/EconomyParts.h"
#include "data/ResourcesConstants.h"
#include "economy/EmperorClaimController.h"
#include "economy/EmperorGiftsController.h"
#include "economy/EmperorIconController.h"
#include "economy/StorePopups.h"
#include "economy/SubscriptionViews.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "interface/UIController.h"

namespace vallum {

namespace EconomyParts {
namespace {

using Kit::Hue;

// Sets the number of cells both on a page and in the claim window. Three plates of 216 with two
// gaps of 12 take 672 in width; a fourth would need 900, more than the 764 that the window leaves
// beside the emperor.
constexpr int kTracks = 3;
constexpr int kInfoCells = 3;
constexpr Vec2 kWindowSize{1100, 610};

/// Puts the emperor at the left of the window, and returns the room beside him.
Object& BesideTheEmperor(Object& body) {
    Image& niche = Showcase(body, "niche", Place::Left(0, 320), Hue::Purple);
    // The rays are 640 wide and the niche 320, so they and the figure go into an inner box that
    // clips. The motto hangs from the niche itself.
    Object& inside = Kit::Box(niche, "inside", Place::Fill(9, 9, 9, 12));
    inside.Get<Widget>()->clips = true;
    Kit::Rays(inside, Place::Centered({0, 20}, {640, 640}), Kit::kGold.WithAlpha(0.35f));
    Kit::Picture(inside, "emperor", "people/emperor", Place::At(Anchor::kBottom, {0, 0}, {340, 408}));
    Kit::Caption(niche, "STORE/emperor_motto", Kit::kLight.Sized(23).Wrapped(), Place::Top(20, 76, 22));
    return Kit::Box(body, "beside", Place::Fill(336, 0, 0, 0));
}

// Builds what gift and claim cells have in common and adds the Cell component to the plate. Cell
// must be SubscriptionGiftController or derive from it, since the info button calls that class's
// OpenInfo.
template <class Cell>
Cell& BuildTrack(Object& row, int index, float height, float pictureSize) {
    Image& plate = Showcase(row, "track" + ToText(index), Place::Sized(216, height));
    auto& cell = plate.Owner().Add<Cell>();
    // Starts 2 below the picture, which begins at 74: a pictureSize of 102 puts the line at 178 to
    // 234 on a plate 252 high, and 150 puts it at 226 to 282 on one of 380. Amount and description
    // share this strip, so text in both would overlap.
    const Place line = Place::Top(76 + pictureSize, 56, 14);
    cell.titleText = Kit::Text(plate, "titleText", Kit::kLight.Sized(22).Wrapped(), Place::Top(14, 58, 14));
    cell.icon = Kit::Picture(plate, "icon", {}, Place::Top(74, pictureSize, 20));
    cell.amountText = Kit::Text(plate, "amountText", Kit::kLight.Sized(34), line);
    cell.descriptionText = Kit::Text(plate, "descriptionText", Kit::kLight.Sized(17).Wrapped(), line);
    cell.btnInfo =
        Kit::RoundButton(plate, "btnInfo", Hue::Blue, "icons/info", Place::At(Anchor::kTopRight, {-12, -74}, {46, 46}),
                         {static_cast<SubscriptionGiftController*>(&cell), &SubscriptionGiftController::OpenInfo});
    return cell;
}

SubscriptionViewController& BuildPage(Object& page, EmperorGiftsController& gifts) {
    auto& view = page.Add<SubscriptionViewController>();
    Object& row = Kit::Row(page, "tracks", Place::Top(12, 252), 10);
    for (int i = 0; i < kTracks; ++i)
        view.susbcriptionGroupViews.push_back(BuildTrack<SubscriptionGiftController>(row, i, 252, 102));
    view.subtitleText = Kit::Text(page, "subtitleText", Kit::kBody.Colored(Kit::kCrimson), Place::Top(268, 36, 16));
    view.subtitleGO = view.subtitleText->Owner();

    // Serves both the plain button and the trial button, so either one ends in the window's
    // controller and not in the page's own view.
    const Callback<> subscribe{&gifts, &EmperorGiftsController::Subscribe};
    Button& buy =
        Kit::TextButton(page, "Subscribe", Hue::Green, "", Place::At(Anchor::kBottom, {0, 20}, {280, 72}), subscribe);
    view.buyButtonGO = buy.Owner();
    view.buyButtonText = buy.label;
    // Covers the same strip as the buy button, 20 to 92 from the bottom, so showing both would put
    // one over the other. The view holds a handle to each.
    view.trialGO = Kit::Box(page, "trialGO", Place::Bottom(20, 72, 22));
    view.trialText = Kit::Text(view.trialGO, "trialText", Kit::kBody.Sized(21).Left(), Place::Fill(0, 0, 296, 0));
    Kit::TextButton(view.trialGO, "Subscribe", Hue::Gold, "STORE/free_trial", Place::Right(0, 280), subscribe);
    return view;
}

void BuildGifts(Object& root) {
    auto& gifts = root.Add<EmperorGiftsController>();
    const auto window = Kit::Window(root, {.title = "STORE/emperor_title",
                                           .size = kWindowSize,
                                           .onClose{&gifts, &EmperorGiftsController::CloseStore},
                                           .closeName = "CloseStore"});
    Object& room = BesideTheEmperor(window.body);
    // Created before the pages panel, and tabsFront after it, so that the two boxes lie on either
    // side of the panel in the order of children. Keep this order, or a tab's change of parent no
    // longer moves it past the panel.
    gifts.tabsBehindParent = Kit::Box(room, "tabsBehind");
    Image& pages = Kit::Panel(room, "pages", Kit::Surface::Inset, Place::Fill(0, 54, 0, 52));
    gifts.tabsFrontParent = Kit::Box(room, "tabsFront");
    gifts.tabOnImg = Kit::ButtonSprite(Hue::Gold);
    gifts.tabOffImg = Kit::TabSprite(false);
    for (const std::string period : {"weekly", "monthly"}) {
        // Taken before the tab is added, so weekly gets 0 and x = 14, monthly gets 1 and x = 260.
        // The click captures it by value because the variable ends with each turn of the loop.
        const int index = gifts.tabs.Count();
        Button& tab = Kit::Tab(gifts.tabsBehindParent, "tabs" + ToText(index), "",
                               Place::At(Anchor::kTopLeft, {14 + 246 * index, -2}, {240, 56}),
                               {&gifts, [&gifts, index] { gifts.ChangeTab(index); }}, "goods/subscription_" + period);
        // The selected tab's dark letters need no outline.
        tab.label = Kit::Caption(tab, "STORE/" + period, Kit::kHeading.Sized(24), Place::Fill(50, 5, 13, 11));
        gifts.tabs.push_back(tab);
        // Has to come before the next statement, which builds the page on tabContents.back(). The
        // first period fills weeklyController and the other monthlyController, so swapping the
        // names in the loop would swap the controllers too.
        gifts.tabContents.push_back(Kit::Box(pages, period));
        (index == 0 ? gifts.weeklyController : gifts.monthlyController) = BuildPage(*gifts.tabContents.back(), gifts);
    }
    Object& links = Kit::Row(room, "links", Place::Bottom(0, 46), 12, Anchor::kRight);
    Kit::TextButton(links, "Restore", Hue::Brown, "STORE/restore", Place::Sized(230, 46),
                    {&gifts, &EmperorGiftsController::Restore});
    Kit::TextButton(links, "ShowPrivacy", Hue::Brown, "STORE/privacy", Place::Sized(230, 46),
                    {&gifts, &EmperorGiftsController::ShowPrivacy});
}

void BuildClaim(Object& root) {
    auto& claim = root.Add<EmperorClaimController>();
    const auto window = Kit::Window(root, {.title = "STORE/emperor_title",
                                           .size = kWindowSize,
                                           .onClose{&claim, &EmperorClaimController::CloseStore},
                                           .closeName = "CloseStore"});
    Object& room = BesideTheEmperor(window.body);
    Image& banner = Kit::Panel(room, "banner", Kit::Surface::Dark, Place::Top(4, 62, 12));
    claim.descriptionText = Kit::Text(banner, "descriptionText", Kit::kTitle.Sized(30), Place::Fill(16, 4, 16, 6));
    Object& row = Kit::Row(room, "tracks", Place::Top(80, 380), 12);
    for (int i = 0; i < kTracks; ++i) {
        auto& cell = BuildTrack<SubscriptionClaimGiftController>(row, i, 380, 150);
        cell.claimButton = Kit::TextButton(cell, "claimButton" + ToText(i), Hue::Green, "STORE/claim",
                                           Place::Bottom(20, 64, 18), {&cell, &SubscriptionClaimGiftController::Claim});
        // Stands 32 to 72 above the plate's bottom, inside the claim button's strip of 20 to 84,
        // so the two would overlap if shown together.
        cell.remainTimeText =
            Kit::Counter(cell, "remainTimeText" + ToText(i), "icons/clock", Place::Bottom(32, 40, 26));
        // The label's parent is stored, so that the handle covers the whole counter and not just
        // its digits.
        cell.remainTimeGO = cell.remainTimeText->Owner().Parent();
        claim.claimGroupItemControllers.push_back(cell);
    }
    Kit::Caption(room, "STORE/claim_note", Kit::kNote, Place::Bottom(0, 50, 12));
}

void BuildInfo(Object& root) {
    auto& info = root.Add<PopupSubscriptionInfo>();
    const auto window = Kit::Window(root, {.title = "STORE/each_gift",
                                           .size{720, 360},
                                           .order = Kit::Order::kPopup,
                                           .onClose{&info, &PopupSubscriptionInfo::CloseWindow},
                                           .closeName = "CloseWindow"});
    Object& row = Kit::Row(window.body, "items", Place::Fill(), 14);
    for (int i = 0; i < kInfoCells; ++i) {
        auto& cell = Showcase(row, "item", Place::Sized(200, 240)).Owner().Add<PopupItemInfo>();
        cell.isCell = true;
        cell.imgItem = Kit::Picture(cell, "imgItem", {}, Place::Top(22, 126, 16));
        cell.txtTitle = StageLine(cell.Owner(), "txtTitle", 22);
        info.infoItems.push_back(cell);
    }
}

void BuildGift(Object& root) {
    auto& gift = root.Add<PopupGift>();
    const GoodsPopup parts = BuildGoodsPopup(root, "STORE/gift_title", 560);
    gift.icon = Prize(parts.stage, "icon", {}, {90, 36}, 180);
    gift.dayText = Kit::Text(parts.stage, "dayText", Kit::kLight.Sized(40).Colored(Kit::kGold).Wrapped(),
                             Place::Left(22, 180, 70));
    // Leaving out 180 at the left moves the box's centre 90 to the right, the same offset as the
    // icon's, so the lines below stand centred under the picture.
    Object& side = Kit::Box(parts.stage, "side", Place::Fill(180, 0, 0, 0));
    gift.amountText = StageLine(side, "amountText");
    gift.descriptionText = StageLine(side, "descriptionText", 30);
    Kit::TextButton(parts.buttons, "CloseWindow", Hue::Green, "NORMAL/ok", kPopupButton,
                    {&gift, &PopupGift::CloseWindow});
}

}  // namespace

// The gameController must already carry a UIController, which takes the click and receives the
// finished marks component.
void AddEmperorIcon(Object& homeIcons, Object& gameController) {
    UIController& display = *gameController.Get<UIController>();
    Button& button = Kit::RoundButton(homeIcons, "ButtonPressEmperorGift", Hue::Purple, "icons/emperor_gift",
                                      Place::Sized(80, 80), {&display, &UIController::ButtonPressEmperorGift});
    // The button is always there; a subscriber also sees a wreath and the number of waiting gifts on it.
    auto& marks = Kit::Box(button, "subscribed").Add<EmperorIconController>();
    Kit::Picture(marks, "wreath", "icons/laurel", Place::On(Anchor::kBottomRight, {-12, 14}, {38, 38}));
    marks.claimsText = Kit::Badge(marks, "claimsGo", Place::On(Anchor::kTopLeft, {8, -8}, {32, 32}));
    // Badge is given one name, claimsGo, so the label gets its own here. The label's parent is
    // then stored as claimsGo, to be shown or hidden together with the number.
    marks.claimsText->Owner().name = "claimsText";
    marks.claimsGo = marks.claimsText->Owner().Parent();
    display.iconEmperorController = marks;
}

void RegisterEmperorGifts() {
    Template::Register(ResourcesConstants::CANVAS_EMPEROR_GIFT, BuildGifts);
    Template::Register(ResourcesConstants::CANVAS_EMPEROR_CLAIM, BuildClaim);
    Template::Register(ResourcesConstants::CANVAS_EMPEROR_INFO, BuildInfo);
    Template::Register(ResourcesConstants::POPUP_GIFT, BuildGift);
}

}  // namespace EconomyParts

}  // namespace vallum

/*
 * Builds the bank's windows and its icon on the battle display. The window builders are registered
 * as templates under names from `ResourcesConstants`, while `AddBank` works directly on the game
 * controller of a scene being built. Each builder adds a behaviour to its root, creates the
 * widgets, and stores handles to those that the behaviour has to change later. Figures and prices
 * are left blank here for the behaviours to fill in.
 */
#include "economy/BankWindows.h"
#include "content/economy/EconomyParts.h"
#include "content/tutorials/Adviser.h"
#include "data/ResourcesConstants.h"
#include "economy/BankController.h"
#include "economy/UIBankIcon.h"
#include "engine/scene/Template.h"
#include "interface/UIController.h"

namespace vallum {

namespace EconomyParts {
namespace {

using Kit::Hue;

// Measured from the right edge, the next value covers 10 to 140 and the present one 166 to 296.
// The row's arrow is 26 wide and fills the gap between them exactly. The headings use the same two
// places, so they stay in line with the figures.
const Place kNowColumn = Place::Right(166, 130), kNextColumn = Place::Right(10, 130);

/// One figure of the bank, now and at the next level.
void BuildYieldRow(Object& table, const char* key, const char* icon, const std::string& field, Handle<Label>& now,
                   Handle<Label>& next) {
    Image& row = Kit::Panel(table, "row", Kit::Surface::Light, Place::Sized(560, 66));
    Kit::Picture(row, "icon", icon, Place::Left(10, 46, 8));
    // Stops 300 units from the right, just clear of the column with the present value.
    Kit::Caption(row, key, Kit::kBody.Sized(22).Left(), Place::Fill(66, 4, 300, 4));
    // `now` and `next` are references to the menu's own handles, so assigning them here connects
    // the row to the menu.
    now = Kit::Text(row, field + "Actual", Kit::kHeading, kNowColumn);
    Kit::Picture(row, "arrow", "icons/arrow_right", Place::Right(140, 26, 18));
    next = Kit::Text(row, field + "Next", Kit::kHeading.Colored(Kit::kLeaf), kNextColumn);
}

void BuildBank(Object& root) {
    auto& bank = root.Add<UIBankMenu>();
    const auto window = Kit::Window(root, {.title = "BANK/title",
                                           .size{940, 520},
                                           .onClose{&bank, &UIBankMenu::ButtonClose},
                                           .closeName = "ButtonClose"});
    bank.closeButton = window.close->Owner();

    Image& poster = Showcase(window.body, "poster", Place::Left(0, 296), Hue::Blue);
    Kit::Picture(poster, "bank", "scenes/bank", Place::Top(16, 236, 20));
    bank.textLevelActual = Kit::Text(poster, "textLevelActual", Kit::kTitle.Sized(30), Place::Top(256, 38, 20));
    // Only the fill is kept, since the level is shown by its length alone.
    bank.levelBar = Kit::Bar(poster, "levelBar", Hue::Gold, Place::Top(298, 26, 28)).fill;
    Kit::Caption(poster, "BANK/description", Kit::kLight.Sized(19).Wrapped(), Place::Bottom(20, 78, 20));

    // As wide as the rows of the table, which is what lets the headings above line up with the
    // columns inside them.
    Object& side = Kit::Box(window.body, "side", Place::Right(0, 560));
    Object& heads = Kit::Box(side, "heads", Place::Top(2, 32));
    Kit::Caption(heads, "BANK/now", Kit::kNote.Sized(21).Upper(), kNowColumn);
    Kit::Caption(heads, "BANK/next", Kit::kNote.Sized(21).Upper(), kNextColumn);
    // Three rows of 66 with gaps of 8 take 214 of the 220 units, so another row would need more
    // height and a lower foot.
    Object& table = Kit::Column(side, "table", Place::Top(36, 220), 8);
    BuildYieldRow(table, "BANK/share", "icons/income", "textPercentage", bank.textPercentageActual,
                  bank.textPercentageNext);
    BuildYieldRow(table, "BANK/per_hour", "icons/hourglass", "textIncome", bank.textIncomeActual, bank.textIncomeNext);
    BuildYieldRow(table, "BANK/capacity", "icons/bank_full", "textIncomeMax", bank.textIncomeMaxActual,
                  bank.textIncomeMaxNext);

    Object& foot = Kit::Box(side, "foot", Place::Top(276, 76));
    Kit::Caption(foot, "NORMAL/upgrade", Kit::kHeading.Right(), Place::Fill(0, 0, 280, 4));
    // One button serves paid and free upgrades. The price, its gem icon and the "free" caption all
    // lie on it, and the menu gets a handle to each.
    Button& upgrade =
        Kit::PriceButton(foot, "buttonUpgrade", Kit::Currency::Gems, Place::At(Anchor::kRight, {-10, 0}, {250, 76}),
                         {&bank, &UIBankMenu::ButtonUpgrade});
    bank.buttonUpgrade = upgrade;
    bank.textPrice = upgrade.label;
    bank.buyIcon = upgrade.icon->Owner();
    bank.textFree = Kit::Caption(upgrade, "STORE/free", Kit::kLight.Sized(30).Upper(), Place::Fill(13, 5, 13, 11));
    bank.imageGlowUpgrade = Kit::Glow(upgrade, "imageGlowUpgrade");
    bank.toggleNotification = ReminderToggle(side, "toggleNotification", "BANK/remind", Place::Bottom(10, 38, 10),
                                             {&bank, &UIBankMenu::ButtonNotification});
    // The area is the toggle's own object, so hiding it takes the whole reminder line away.
    bank.areaNotification = bank.toggleNotification->Owner();
}

// Offers extra gold with two ways out, to collect or to watch a video, and each button calls its
// own method of `BankVideo`. The amount has no text yet when the popup is built.
void BuildExtra(Object& root) {
    auto& extra = root.Add<BankVideo>();
    const GoodsPopup parts = BuildGoodsPopup(root, "BANK/extra_title", 620);
    Prize(parts.stage, "gold", "goods/gold5", {-110, 30}, 190);
    extra.textReward = Kit::Text(parts.stage, "textReward", Kit::kLight.Sized(72).Colored(Kit::kGold),
                                 Place::Centered({120, 30}, {240, 90}));
    StageLine(parts.stage, "hint", 24).SetKey("BANK/extra_description");
    Kit::TextButton(parts.buttons, "ButtonClose", Hue::Blue, "BANK/collect", kPopupButton,
                    {&extra, &BankVideo::ButtonClose});
    Kit::TextButton(parts.buttons, "ButtonVideo", Hue::Green, "REWARD/watch", kPopupButton,
                    {&extra, &BankVideo::ButtonVideo}, "icons/video");
}

void BuildConnection(Object& root) {
    auto& window = root.Add<BankConnectionUI>();
    // The values go by position: title, message, picture, then the choices. The single choice
    // closes the window.
    Kit::Dialog(root, {"BANK/title",
                       "BANK/no_connection",
                       "icons/no_connection",
                       {{"CloseWindow", Hue::Blue, "NORMAL/ok", {&window, &BankConnectionUI::CloseWindow}}}});
}

void BuildUnlocked(Object& root) {
    auto& popup = root.Add<UIBankUnlocked>();
    Adviser::BuildSpeech(root, {"BANK/unlocked", "scenes/bank"}, "CloseWindow", {&popup, &UIBankUnlocked::CloseWindow});
}

}  // namespace

// The game controller must already carry a `UIController` whose `canvasUpgradeBank` is set,
// because both are used at once. The display therefore has to be built before the bank is added.
void AddBank(Object& gameController) {
    gameController.Add<BankController>();
    UIController& display = *gameController.Get<UIController>();
    auto& icon = display.canvasUpgradeBank->Add<UIBankIcon>();
    Button& button = Kit::RoundButton(icon, "ButtonPressUpgradeBank", Hue::Blue, "icons/bank", Place::Sized(84, 84),
                                      {&display, &UIController::ButtonPressUpgradeBank});
    icon.imageBackground = button.face;
    icon.imageButtonStatus = button.icon;
    // The two lists go by the same index: first the plain bank on blue, second the full bank on
    // gold. Changing the order in one list alone would mix the pairs.
    icon.spriteButtonStatus = {Sprite("icons/bank"), Sprite("icons/bank_full")};
    icon.spriteButtonBackground = {Kit::RoundSprite(Hue::Blue), Kit::RoundSprite(Hue::Gold)};
    icon.imageIconGlow = Kit::Glow(button, "imageIconGlow", Kit::Outline::Round);
    Kit::Blink(icon.imageIconGlow);
    icon.imageButtonFill =
        Kit::Bar(button, "imageButtonBankFill", Hue::Gold, Place::On(Anchor::kBottom, {0, 4}, {80, 20})).fill;
    // The bar starts empty, so that it does not look full before the icon's behaviour has set it.
    icon.imageButtonFill->fillAmount = 0;
}

// These names are the link between the builders and the code that opens the windows, so both sides
// must use the same constants.
void RegisterBank() {
    Template::Register(ResourcesConstants::CANVAS_BANK, BuildBank);
    Template::Register(ResourcesConstants::CANVAS_EXTRA_BANK, BuildExtra);
    Template::Register(ResourcesConstants::CANVAS_BANK_CONECTION, BuildConnection);
    Template::Register(ResourcesConstants::CANVAS_BANK_UNLOCKED, BuildUnlocked);
}

}  // namespace EconomyParts

}  // namespace vallum

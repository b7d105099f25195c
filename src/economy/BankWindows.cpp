#include "economy/BankWindows.h"

#include "battle/Touch_Battle.h"
#include "battle/UpgradesController.h"
#include "data/AnaliticConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/BankController.h"
#include "economy/EconomyTools.h"
#include "economy/UIBankIcon.h"
#include "engine/input/Input.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/QuarnInjector.h"
#include "interface/SfxUIController.h"
#include "interface/UIController.h"
#include "interface/UIIconManager.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

using namespace Economy;
using ConfigPrefsController::gameBalance;
namespace Progress = PlayerPrefsController;

// Absent until the menu is first opened, which sets it to 1; a later 0 is therefore the player's
// own choice.
constexpr Stored<int> notificationWanted{BankController::keyBankNotification};
/// Where the camera looks at the new bank.
constexpr float kUnlockCameraX = 56;

// The level indexes the multipliers directly, so callers must pass one that exists. A multiplier
// of 0.25 shows as 25%, and a yield of 2 per minute as 120 per hour.
void ShowYield(int level, Label& percentage, Label& income, Label& capacity) {
    const BankController& bank = *Inject<BankController>();
    percentage.SetText(FormatNumber(gameBalance.bankMultiplier[level] * 100, "###.##") + "%");
    income.SetText(FormatNumber(bank.GetRewardPerMinute(level) * 60));
    capacity.SetText(FormatNumber(bank.GetMaxReward(level)));
}

void SetAll(std::initializer_list<Label*> labels, std::string_view text) {
    for (Label* label : labels) label->SetText(text);
}

}  // namespace

void UIBankMenu::OnCreate() {
    Inject<UIIconManager>()->SetHidden(true);
    QuarnInjector::the().SetObject<UIBankMenu>(this);
}

void UIBankMenu::OnDestroy() {
    // The flag is static and outlives the window, so it must also fall when the window is
    // destroyed without ButtonClose.
    bankWindowOpen = false;
    QuarnInjector::the().RemoveObject<UIBankMenu>();
}

void UIBankMenu::Initialize() {
    if (!notificationWanted.Exists()) {
        notificationWanted = 1;
        Progress::CheckpointSave();
    }
    Touch_Battle::IsWindowSmallOpen = bankWindowOpen = true;
    UpdateWindow();
    SetUpgradeGlow(Progress::BankLvl() < 0);
}

void UIBankMenu::UpdateWindow() {
    const int levels = gameBalance.bankPrice.Count();
    // Levels count from 0, and -1 means no bank. With five prices, a saved level of 7 is shown as
    // 4 and has no next one.
    const int level = std::min(Progress::BankLvl(), levels - 1);
    const bool isBuilt = level >= 0, hasNext = level < levels - 1;
    // With five levels, no bank gives 0 and level 1 gives 2/5, or 0.4.
    levelBar->fillAmount = (level + 1.0f) / levels;
    Display().rubyAmountText->SetText(ToText(Progress::playerRubies()));

    if (isBuilt) {
        textLevelActual->SetText(FormatText("{0} {1}", ToUpper(Translate("NORMAL/level_big")), level + 1));
        ShowYield(level, *textPercentageActual, *textIncomeActual, *textIncomeMaxActual);
    } else {
        SetAll({textLevelActual, textPercentageActual, textIncomeActual, textIncomeMaxActual}, "-");
    }
    if (hasNext) {
        ShowYield(std::max(level + 1, 0), *textPercentageNext, *textIncomeNext, *textIncomeMaxNext);
        textPrice->SetText(FormatNumber(gameBalance.bankPrice[std::max(level + 1, 0)]));
    } else {
        // At the top level this also replaces the level number written above, so it has to come
        // after that block.
        SetAll({textLevelActual, textPercentageNext, textIncomeNext, textIncomeMaxNext, textPrice},
               Translate("NORMAL/max_big"));
    }
    buttonUpgrade->SetInteractable(hasNext);
    Show(*textFree, !isBuilt);
    Show(*textPrice, isBuilt);
    for (Object* part : {buyIcon, areaNotification, closeButton}) part->SetActive(isBuilt);
    toggleNotification->SetOn(notificationWanted() != 0);
}

void UIBankMenu::ButtonUpgrade() {
    const int next = std::max(Progress::BankLvl() + 1, 0);
    // The button is disabled at the top level, but nothing else stops a call.
    if (next >= gameBalance.bankPrice.Count()) return;
    PlayInterfaceSound(SfxUI::ClickBuy);
    SetUpgradeGlow(false);
    // The first bank is free, whatever the price table holds for level 0.
    const int price = next == 0 ? 0 : gameBalance.bankPrice[next];
    // With too few rubies the player is sent to the store, but only once purchases are
    // initialized; until then the press does nothing more. This window closes before the store
    // opens.
    if (next > 0 && Progress::playerRubies() < price) {
        if (Platform().GetStatusIAPs() != ComponentStatus::INITIALIZED) return;
        ButtonClose();
        return Display().OpenStore(true, -1, false, false);
    }
    Progress::playerRubies -= price;
    Progress::BankLvl = next;
    Progress::CheckpointSave();
    UpdateWindow();
    // Stamps the new level at once if there is server time; otherwise the coming minutes would
    // count at the old level until the next timed check.
    Inject<BankController>()->ForceStatus();
    Inject<UpgradesController>()->SetInitialStructure(false);
    Platform().SendAnalyticCustom(AnaliticConstants::LEVEL_UP_BANK, AnaliticConstants::PARAM_LEVEL_UP_BANK,
                                  ToText(next));
}

void UIBankMenu::ButtonClose() {
    // The back key ends here too, so the menu cannot be left before the free bank is taken.
    if (Progress::BankLvl() < 0) return;
    PlayInterfaceSound(SfxUI::ClickDefault);
    Touch_Battle::IsWindowSmallOpen = bankWindowOpen = false;
    Owner().SetActive(false);
    Inject<UIIconManager>()->SetHidden(false);
    if (!Progress::bankTutorialDone()) Instantiate("UI/BankTutorial/CanvasBankTutorialDone");
    Display().BackFromUpgradeWindow();
    Display().UpdateUIUpgrade();
}

void UIBankMenu::ButtonNotification(bool isOn) {
    PlayInterfaceSound(SfxUI::ClickDefault);
    notificationWanted = isOn;
    Progress::CheckpointSave();
    UpdateWindow();
    // The check ends in SetNotification, which cancels the reminder and sets it again only if it
    // is wanted.
    Inject<BankController>()->ForceStatus();
}

bool UIBankMenu::buyUpgradeGlow() const {
    return imageGlowUpgrade->Owner().ActiveSelf();
}

void UIBankMenu::SetUpgradeGlow(bool on) {
    // A running fade would go on changing the image, and it may stop at any alpha. Hence the
    // cancel first and the reset to white before a new fade starts.
    Tweens::Cancel(imageGlowUpgrade->Owner());
    Show(*imageGlowUpgrade, on);
    imageGlowUpgrade->color = Color::White();
    if (on) Tweens::Fade(*imageGlowUpgrade, 0.25f, timeAnimationGlow).With(Ease::InOutSine).PingPong().Unscaled();
}

void BankVideo::Initialize() {
    Touch_Battle::IsWindowBigOpen = true;
    textReward->SetText("+" + FormatNumber(gameBalance.bankExtraMultiplier * 100, "###,###.##") + "%");
}

void BankVideo::ButtonVideo() {
    video_.Begin(AnalyticsAdsPosition::Extra_Coins);
}

void BankVideo::ButtonClose() {
    // While a video is awaited, neither the button nor the back key may pay the plain reward; the
    // result in OnFrame decides.
    if (video_.IsWaiting()) return;
    GiveReward(false);
    CloseWindow();
}

void BankVideo::GiveReward(bool giveExtra) {
    PlayInterfaceSound(SfxUI::ClickBuy);
    // The icon's animation starts before the payment, while the bank still holds its gold.
    Inject<UIBankIcon>()->AnimationPayReward();
    Inject<BankController>()->PayReward(giveExtra);
}

void BankVideo::CloseWindow() {
    Touch_Battle::IsWindowBigOpen = false;
    Owner().SetActive(false);
}

void BankVideo::OnFrame() {
    // An empty result means that there is nothing to report yet. A video that ends without being
    // completed closes the window and pays nothing, so the gold stays in the bank.
    if (const auto completed = video_.Poll()) {
        if (*completed) {
            GiveReward(true);
            Platform().SendAnalyticCustom(AnaliticConstants::AD_BANK);
        }
        CloseWindow();
    } else if (Input::BackPressed()) {
        ButtonClose();
    }
}

void UIBankUnlocked::OnStart() {
    Inject<UIIconManager>()->SetHidden(true);
    Touch_Battle::IsWindowSmallOpen = true;
}

void UIBankUnlocked::CloseWindow() {
    PlayInterfaceSound(SfxUI::ClickDefault);
    Inject<UIBankIcon>()->SetIconGlow(true);
    MoveCamera();
    Touch_Battle::IsWindowSmallOpen = false;
    Owner().SetActive(false);
    // The object is only deactivated above, because this callback still needs it; OnBankOpen turns
    // the glow off and then destroys it.
    QuarnInjector::the().TryOrDelegateInjection<UIBankMenu>({this, &UIBankUnlocked::OnBankOpen});
}

void UIBankUnlocked::OnBankOpen() {
    Inject<UIBankIcon>()->SetIconGlow(false);
    Destroy(Owner());
}

void UIBankUnlocked::MoveCamera() {
    GlideHomeCamera(kUnlockCameraX, 0);
}

void BankConnectionUI::Initialize(BankController* bankController, UIController* display) {
    uiController = display;
    // Without server time this check asks the platform for it, so opening the window also starts a
    // new attempt.
    bankController->CheckStatus();
    Touch_Battle::IsWindowSmallOpen = true;
    display->canvasUpgrade->SetActive(false);
}

void BankConnectionUI::CloseWindow() {
    Touch_Battle::IsWindowSmallOpen = false;
    Owner().SetActive(false);
    uiController->BackFromUpgradeWindow();
}

}  // namespace vallum

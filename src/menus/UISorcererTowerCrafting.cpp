/*
 * Lays out and runs the window of a craft in progress. UpdateWindow picks the buttons from whether
 * this is the first craft and whether the potion is waiting; OnFrame refreshes time and price, and
 * repeats that layout when the craft ends meanwhile. Gems, a free finish and a completed video all
 * lead to GiveReward. FinishNow charges the price last stored by UpdateFinishNowPrice, so the
 * amount taken is the amount on the label.
 */
#include "menus/UISorcererTowerCrafting.h"

#include "battle/Touch_Battle.h"
#include "data/AnaliticConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "framework/QuarnInjector.h"
#include "interface/PotionLook.h"
#include "interface/UIController.h"
#include "menus/SorcererTowerController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;

/// What finishing costs at the very start of a craft; it falls by the hour.
constexpr int kFullPrice = 3;

bool OwnsAnyPotion() {
    return std::ranges::any_of(ConfigPrefsController::gameBalance.potions, [](const PotionDefinition& potion) {
        return Player::GetPotionAmount(potion.potionName) > 0;
    });
}

}  // namespace

void UISorcererTowerCrafting::Initialize() {
    Touch_Battle::IsWindowSmallOpen = true;
    UpdateWindow();
}

bool UISorcererTowerCrafting::IsFinished() const {
    return sorcererTowerController->IsPotionWaiting();
}

TimeSpan UISorcererTowerCrafting::TimeLeft() const {
    return IsFinished() ? TimeSpan() : sorcererTowerController->TimeDifference();
}

void UISorcererTowerCrafting::UpdateWindow() {
    // Owning a potion ends the free first craft. This must precede the read below, or the window
    // would still hide its close button.
    if (OwnsAnyPotion()) Player::sorcererTowerFirstCraft = false;
    showsFinished_ = IsFinished();
    const bool firstCraft = Player::sorcererTowerFirstCraft(), free = firstCraft || showsFinished_;
    buttonFree->SetActive(free);
    freeText->SetKey(showsFinished_ ? "SORCERERTOWER/collect" : "SORCERERTOWER/finish_free");
    ShowButtonFreeGlow(free);
    buttonGems->SetActive(!free);
    buttonAd->SetActive(!free && sorcererTowerController->CanShowFinishNowByAd());
    buttonClose->SetActive(!firstCraft);

    const PotionDefinition& potion = sorcererTowerController->CurrentPotion().value();
    potionImage->sprite = PotionLook::Icon(potion);
    potionName->SetText(PotionLook::Name(potion));
    UpdateRemainTime();
    UpdateFinishNowPrice();
    toggleNotification->SetOn(SorcererTowerController::notificationWanted());
}

void UISorcererTowerCrafting::UpdateRemainTime() {
    const TimeSpan left = TimeLeft();
    timeText->SetText(FormatText("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds()));
    // Both ends are in minutes: with 30 of 120 left, InverseLerp gives 0.25 and the bar stands at
    // 0.75.
    progressBar->fillAmount = 1 - InverseLerp(0, sorcererTowerController->GetPotionCraftTime(), left.TotalMinutes());
}

void UISorcererTowerCrafting::UpdateFinishNowPrice() {
    const int craftHours = sorcererTowerController->GetPotionCraftTime() / 60;
    // An 8-hour craft with 5 hours and some minutes left gives 3 * 6 / 8 = 2 in whole numbers. A
    // craft under an hour has craftHours 0 and must skip the division.
    const int price = craftHours > 0 ? kFullPrice * (TimeLeft().Hours() + 1) / craftHours : 0;
    // In the last hour of that craft the division gives 0, which the lower bound lifts to 1.
    finishNowPrice = Clamp(price, 1, sorcererTowerController->GetPotionPrice());
    priceText->SetText(ToText(finishNowPrice));
}

void UISorcererTowerCrafting::OnFrame() {
    // showsFinished_ holds what the last layout showed, so the full rebuild, which restarts the
    // glow, runs on a change and not in every frame.
    if (showsFinished_ != IsFinished()) UpdateWindow();
    UpdateRemainTime();
    UpdateFinishNowPrice();
    if (!video_.IsWaiting()) return MenuWindow::OnFrame();

    // No value means keep waiting, false closes the window without a reward, and true hands the
    // potion over without taking rubies.
    const std::optional<bool> completed = video_.Poll();
    if (!completed.has_value()) return;
    if (!*completed) return Close();
    GiveReward(0);
    Inject<QuarnEngine>()->SendAnalyticCustom(AnaliticConstants::AD_SORCERER_TOWER);
}

void UISorcererTowerCrafting::OnBackKey() {
    if (!Player::sorcererTowerFirstCraft()) Close();
}

void UISorcererTowerCrafting::FinishNow() {
    PlaySound(SfxUI::ClickBuy);
    sorcererTowerController->CheckStatus();
    // A potion found ready at this point costs 0, which also passes the ruby check with an empty
    // purse.
    const int price = Player::sorcererTowerFirstCraft() || IsFinished() ? 0 : finishNowPrice;
    if (Player::playerRubies() < price) {
        Close();
        return Inject<UIController>()->OpenStore(false, -1, false, true);
    }
    Player::playerRubies -= price;
    GiveReward(0);
}

void UISorcererTowerCrafting::FinishNowByVideo() {
    PlaySound(SfxUI::ClickBuy);
    if (video_.Begin(AnalyticsAdsPosition::Potion)) Player::sorcererTowerFinishNowAdCounter = 0;
}

void UISorcererTowerCrafting::GiveReward(int /*extra*/) {
    Collect();
    // Closed first, because the popup takes over the flag of the small windows.
    Close();
    ShowItemPopup();
}

void UISorcererTowerCrafting::ButtonNotification(bool on) {
    StoreNotificationWish(on);
    SetNotification();
    UpdateWindow();
}

void UISorcererTowerCrafting::SetNotification() {
    sorcererTowerController->SetNotification();
}

void UISorcererTowerCrafting::Close() {
    Hide(Touch_Battle::IsWindowSmallOpen);
}

void UISorcererTowerCrafting::AnimateButtonGlow(Image& image, bool enabled) {
    // The previous fade is cancelled and the colour set back to white, or the new fade would start
    // from a half-faded image.
    ClearGlow();
    image.Owner().SetActive(enabled);
    glowFreeImage->color = Color::White();
    Tweens::Fade(*glowFreeImage, 0.25f, timeAnimationGlow).With(easeAnimationGlow).PingPong().Unscaled();
}

void UISorcererTowerCrafting::ClearGlow() {
    glowFreeImage->Owner().SetActive(false);
    Tweens::Cancel(glowFreeImage->Owner());
}

}  // namespace vallum

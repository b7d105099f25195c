/*
 * Runs the popups that give damage, experience or a potion for a watched video. A button starts
 * the video through VideoWait, and OnFrame polls it until a result arrives. The two freezing
 * popups stop the game in OnCreate and end through DestroyMe, with or without a reward. The potion
 * popup does not freeze the game; it stays open after the video and is hidden, not destroyed, when
 * closed.
 */
#include "economy/VideoPopups.h"

#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "battle/UpgradesController.h"
#include "data/AnaliticConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/EconomyTools.h"
#include "economy/RewardAnimation.h"
#include "engine/input/Input.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "framework/QuarnInjector.h"
#include "interface/SfxUIController.h"
#include "interface/UIController.h"
#include "interface/UIGeneralTechnology.h"
#include "interface/UIIconManager.h"
#include "menus/SorcererTowerController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

using namespace Economy;
namespace Config = ConfigPrefsController;
namespace Progress = PlayerPrefsController;
using Config::gameBalance;

constexpr float kEntryDepth = -500;
/// What declining costs towards the next offer of extra damage; a video costs 1.
constexpr int kDeclineCost = 2;

}  // namespace

void FreezingVideoPopup::OnCreate() {
    MainController::FreezeGame();
    AnimateMe();
}

// The present colour and position are the tweens' targets. Both must be read before the background
// is cleared and the window is moved down to kEntryDepth, or the tweens would end where they
// start. They run unscaled because the game is frozen meanwhile.
void FreezingVideoPopup::AnimateMe() {
    Tweens::Tint(*imageBackground, std::exchange(imageBackground->color, Color::Clear()), 0.5f).Unscaled();
    Tweens::MoveLocal(mainTransform->Owner(), mainTransform->Owner().LocalPosition(), 1)
        .With(Ease::OutBounce)
        .Unscaled();
    mainTransform->SetAnchoredPosition({0, kEntryDepth});
}

// The single way out for both freezing popups: it pairs the FreezeGame of OnCreate, so a path that
// destroyed the owner directly would leave the game frozen.
void FreezingVideoPopup::DestroyMe() {
    onPopupClose.Dispatch();
    MainController::UnfreezeGame();
    Destroy(Owner());
}

void FreezingVideoPopup::OnFrame() {
    // No value means that nothing has ended yet. A video that was cut short closes the popup
    // without a reward.
    if (const auto completed = video_.Poll()) *completed ? OnVideoCompleted() : DestroyMe();
}

void DamageForVideo::OnCreate() {
    FreezingVideoPopup::OnCreate();
    // Grows with the videos begun so far, up to a limit: a base of 20, 10 per try, 2 seen and a
    // maximum of 35 give 35, not 40.
    damageBonus =
        std::min(gameBalance.adsVideoDamageBase + gameBalance.adsVideoDamagePerTry * Config::adsVideoDamageCounterSeen,
                 gameBalance.adsVideoDamageMax);
    textDamage->SetText(FormatText("+{0}% {1}", damageBonus, ToUpper(Translate("NORMAL/damage"))));
    Input::CaptureBackKey({this, &DamageForVideo::OnBackKey});
}

// Ignored during a video, since closing would destroy the popup that waits for the result.
void DamageForVideo::OnBackKey() {
    if (!video_.IsWaiting()) ButtonPressClose();
}

// The counters move only if a video really began, and they do so at its start, so one that is cut
// short counts too.
void DamageForVideo::ButtonPressPlayVideo() {
    if (!video_.Begin(AnalyticsAdsPosition::Extra_Damage)) return;
    Config::videoSeen = true;
    --Config::adsVideoDamageCounter;
    ++Config::adsVideoDamageCounterSeen;
}

void DamageForVideo::ButtonPressClose() {
    Config::adsVideoDamageCounter -= kDeclineCost;
    DestroyMe();
}

void DamageForVideo::OnVideoCompleted() {
    RewardPlayer();
    Platform().SendAnalyticCustom(AnaliticConstants::AD_ARMYPOWER);
}

void DamageForVideo::RewardPlayer() {
    const std::string text = FormatText("+{0}%", damageBonus);
    RewardAnimation::Show("Canvas/CanvasDamageReward", text);
    Display().playerExtraDamage->Show();
    Display().textExtraDamage->SetText(text);
    // Percent becomes a fraction: 25 is stored as 0.25.
    UpgradesController::extraDamageAmount = damageBonus / 100;
    UpgradesController::isExtraDamageActive = true;
    DestroyMe();
}

void XPForVideo::OnCreate() {
    FreezingVideoPopup::OnCreate();
    xpBonus = gameBalance.adsVideoXPReward;
    textReward->SetText("+" + ToText(xpBonus));
}

void XPForVideo::OnFrame() {
    // Returns before the poll because the popup has just been destroyed. While a video is awaited
    // the key has no effect, and polling goes on.
    if (Input::BackPressed() && !video_.IsWaiting()) return DestroyMe();
    FreezingVideoPopup::OnFrame();
}

void XPForVideo::ButtonPressPlayVideo() {
    video_.Begin(AnalyticsAdsPosition::Extra_Damage);
}

void XPForVideo::OnVideoCompleted() {
    // Raised before the report, so the first watched video is sent as 1.
    Progress::xpVideorewardCount += 1;
    RewardPlayer();
    Platform().SendAnalyticCustom(AnaliticConstants::AD_GENERAL, AnaliticConstants::PROP_VALUE,
                                  ToText(Progress::xpVideorewardCount()));
}

void XPForVideo::RewardPlayer() {
    RewardAnimation::Show("Canvas/CanvasXPReward", "+" + ToText(xpBonus));
    Progress::xpVideorewardGiven = true;
    Progress::AddAndSaveXP(xpBonus);
    // The technology window is refreshed only if there is one to be found.
    if (const auto tree = Inject<UIGeneralTechnology>()) tree->UpdateWindow();
    DestroyMe();
}

// The id must belong to a known potion, as the definition is dereferenced unchecked. The texts are
// set before the popup becomes visible.
void PopupRewardPotion::Initialize(const std::string& itemId, int count, Callback<> onClose) {
    potionName_ = Config::GetPotionDefinition(itemId)->potionName;
    amount = count;
    closeCallback = std::move(onClose);
    UpdateView();
    Owner().SetActive(true);
}

void PopupRewardPotion::UpdateView() {
    buttonAd->SetActive(Inject<SorcererTowerController>()->CanShowDuplicateByAd());
    txtTitle->SetText(ToText(amount));
    imgItem->sprite = PotionIcon(potionName_);
}

void PopupRewardPotion::DuplicateByVideo() {
    PlayInterfaceSound(SfxUI::ClickBuy);
    if (video_.Begin(AnalyticsAdsPosition::Potion)) Progress::sorcererTowerDuplicateAdCounter = 0;
    // Hidden whether or not a video began; UpdateView decides about it again after a reward.
    buttonAd->SetActive(false);
}

// Adds just the extra potion to the player's stock. `amount` is only the number on display, so 1
// turns into 2 while a single potion is stored.
void PopupRewardPotion::GiveReward() {
    ++amount;
    UpdateView();
    Progress::AddPotion(potionName_, 1);
    Progress::CheckpointSave();
    Platform().SendAnalyticCustom(AnaliticConstants::AD_SORCERER_TOWER);
}

void PopupRewardPotion::CloseWindow() {
    Touch_Battle::IsWindowSmallOpen = false;
    Owner().SetActive(false);
    closeCallback();
    PlayInterfaceSound(SfxUI::ClickClose);
    Display().ButtonPressUpgradeSorcererTower();
}

void PopupRewardPotion::OnFrame() {
    // The window that opened it clears the flag as it closes.
    Touch_Battle::IsWindowSmallOpen = true;
    if (Input::BackPressed() && !video_.IsWaiting()) return CloseWindow();
    // An unfinished wait and a video cut short both count as false here, so the popup simply stays
    // open.
    if (video_.Poll().value_or(false)) GiveReward();
}

}  // namespace vallum

/*
 * Drives the wave bar's caption, side icons, strip of unit icons and legion banners.
 * `SetPhaseAction` resets the bar, stores the type and the three groups and draws the first state;
 * from then on `OnFrame` compares the wave countdown with a threshold per group and calls
 * `ShowMiniWave(true)` to move on. `miniWaveIndex` ties this together: it picks the threshold, the
 * group to draw and the number of banners to lift, and at `kGroups` the stepping stops.
 */
#include "interface/UIWaveController.h"

#include "battle/MainController.h"
#include "battle/WaveController.h"
#include "battle/WaveRoman.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/scene/Template.h"
#include "engine/text/Translation.h"
#include "engine/tween/Tween.h"
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

// Indexed by `UnitType`, so the order must follow that enum. Each name completes the path of an
// icon template in `AddIcon`.
constexpr Array<const char*, 5> kKindNames{"Ranged", "Spear", "Melee", "Mounted", "Siege"};

// Where the strip stands for each group of an army; further left when the last group brings a siege engine.
constexpr Array<float, UIWaveController::kGroups> kStripX{40, -12, -64.5f};
constexpr float kWideLastStripX = -91;
constexpr float kRestingStripX = -12;
constexpr float kStripHeight = 60;
constexpr float kIconY = -6;

}  // namespace

void UIWaveController::OnCreate() {
    waveController = Sibling<WaveController>();
    QuarnInjector::the().SetObject<UIWaveController>(this);
    const auto& times = ConfigPrefsController::gameBalance.waveRomanEachTime;
    // Stored in reverse so that `miniWaveIndex` can walk it while the countdown falls: balance
    // times of 10, 20 and 30 become 30, 20 and 10, and the first legion is due once less than 30
    // remains.
    timeRomanInvasion = {times[2], times[1], times[0]};
}

void UIWaveController::OnDestroy() {
    QuarnInjector::the().RemoveObject<UIWaveController>();
}

void UIWaveController::OnFrame() {
    // Must come first, since the index is used on both threshold arrays below and reaches
    // `kGroups` after the last step.
    if (miniWaveIndex >= kGroups) return;
    const float countdown = waveController->waveTimeActual;
    // One frame advances at most one group; if the countdown has jumped past several thresholds,
    // the following frames catch up. Horde and elephant bars never advance.
    const bool armyMovesOn = barType == BarType::Army && countdown < waveController->timeMiniWaves[miniWaveIndex];
    const bool legionArrives = barType == BarType::Invasion && countdown < timeRomanInvasion[miniWaveIndex] &&
                               MainController::worldScreen == WorldScreen::AttackStarted;
    if (armyMovesOn || legionArrives) ShowMiniWave(true);
}

void UIWaveController::ResetBar() {
    miniWaveIndex = 0;
    SetStripX(kRestingStripX);
    ShowArmyStrip(false);
    for (Object* banner : objectsBanner) banner->SetActive(false);
    DestroyIcons();
}

void UIWaveController::SetPhaseInitial() {
    ResetBar();
    // An idle bar must not go on through the groups of the army that is gone.
    barType = BarType::Horde;
    ShowWaveCaption();
}

void UIWaveController::SetPhaseAction(BarType type, Faction faction, List<UnitType> unitTypeA, List<UnitType> unitTypeB,
                                      List<UnitType> unitTypeC) {
    // Resetting comes before the switch because it hides the strip and the banners that the cases
    // below turn on, and it sets the index back to 0 for the new groups.
    ResetBar();
    barFaction = faction;
    barType = type;
    groups_ = {std::move(unitTypeA), std::move(unitTypeB), std::move(unitTypeC)};

    switch (type) {
        case BarType::Horde: ShowWaveCaption(); break;
        case BarType::Army: ShowArmyStrip(true); break;
        case BarType::Elephants: imageParent->SetEnabled(true); break;
        case BarType::Invasion: ShowLegionBanners(); break;
    }
    MainController::IsAtHome() ? ShowEnemyIcon(faction) : ShowEnemyIconInvade();
    // Comes last, as it reads the type, groups and index set above. Passing false draws the first
    // group in place, without a step or a glide.
    ShowMiniWave(false);
}

void UIWaveController::ShowEnemyIcon(Faction faction) {
    // Icons start at `Goblins`, so that faction maps to 0. A faction outside the icon range leaves
    // the present sprite in place.
    const int index = static_cast<int>(faction) - static_cast<int>(Faction::Goblins);
    if (enemyWaveIcons.HasIndex(index)) enemyWaveImage->sprite = enemyWaveIcons[index];
}

void UIWaveController::ShowEnemyIconInvade() {
    enemyWaveImage->sprite = playerWaveIcon;
    const int terrain = static_cast<int>(EnemyPrefsController::TerrainSelected);
    if (enemyWaveIcons.HasIndex(terrain)) wallWaveImage->sprite = enemyWaveIcons[terrain];
}

void UIWaveController::ShowMiniWave(bool changeMiniWave) {
    // Stepping is limited to the two types with timed groups. An invasion is drawn from the new
    // index, so the first step lifts banner 0.
    if (changeMiniWave && (barType == BarType::Army || barType == BarType::Invasion)) ++miniWaveIndex;
    if (!changeMiniWave && barType == BarType::Army) SetStripX(kStripX[0]);
    DestroyIcons();

    if (barType == BarType::Elephants) {
        AddIcon("Elephant", 0);
        transformParent->SetSizeDelta({60, kStripHeight});
    } else if (barType == BarType::Invasion) {
        LiftLegionBanners();
    } else if (miniWaveIndex >= kGroups) {
        // After the last group of an army the index is 3, so the strip is hidden and `groups_` is
        // not read past its end.
        ShowArmyStrip(false);
    } else {
        ShowGroup(changeMiniWave);
    }
}

void UIWaveController::ShowWaveCaption() {
    textBar->SetText(Translate("NORMAL/wave") + " " + FormatNumber(PlayerPrefsController::playerWave()));
}

void UIWaveController::ShowLegionBanners() {
    textBar->SetText(Translate("NORMAL/reinforcements"));
    objectsBanner[0]->SetActive(true);
    // Without an army there are no rows to announce, as there are none to spawn.
    const Handle<Object> carrier = Object::Find("WaveRoman");
    if (!carrier) return;
    const Handle<WaveRoman> army = carrier->Get<WaveRoman>();
    for (int slot = 0; slot < WaveRoman::kSlots; ++slot) {
        // Dividing by the column count turns a slot into its row, and one filled slot is enough to
        // show that row's banner. If a row had 5 columns, slot 7 would show banner 1.
        if (army->unitTypeSelected[slot] != ArmyType::None) objectsBanner[slot / WaveRoman::kColumns]->SetActive(true);
    }
}

void UIWaveController::LiftLegionBanners() {
    // The upper bound keeps a call made after the last step from reaching past the banners.
    for (int legion = 0; legion < std::min(miniWaveIndex, kGroups); ++legion) {
        Object& banner = *objectsBanner[legion];
        Tweens::Scale(banner, banner.LocalScale() * 1.5f, 0.5f).With(Ease::InOutSine).PingPong(1).Unscaled();
        // The rise is held back by a second so that the scaling is seen first. Both run on
        // unscaled time, independent of the game speed.
        Tweens::MoveLocal(banner, banner.LocalPosition() + kUp * 300.0f, 1).With(Ease::InOutSine).After(1).Unscaled();
    }
}

void UIWaveController::ShowGroup(bool glide) {
    const List<UnitType>& kinds = groups_[miniWaveIndex];
    // Only the number of kinds decides the layout. Three icons stand at 50, 2 and -46 on a strip
    // 150 wide, two at 22 and -22 on one 96 wide; the first kind is the rightmost.
    const bool wide = kinds.Count() >= 3;
    imageParent->SetEnabled(true);
    for (int i = 0; i < kinds.Count(); ++i) {
        AddIcon(kKindNames[static_cast<int>(kinds[i])], wide ? 50 - 48 * i : 22 - 44 * i);
    }
    transformParent->SetSizeDelta({wide ? 150 : 96, kStripHeight});

    if (!glide) return;
    // Only a wide last group uses the special position, so it stops at -91 instead of -64.5.
    const float x = wide && miniWaveIndex == kGroups - 1 ? kWideLastStripX : kStripX[miniWaveIndex];
    Tweens::MoveLocalAxis(transformParent->Owner(), 0, x, 1).With(Ease::InOutSine).Unscaled();
}

void UIWaveController::ShowArmyStrip(bool shown) {
    imageParent->SetEnabled(shown);
    for (Image* marker : objectsSpawn) marker->SetEnabled(shown);
}

void UIWaveController::SetStripX(float x) {
    // A glide still running would pull the strip away from the position set here, so it is
    // cancelled first. The height is left as it was.
    Tweens::Cancel(transformParent->Owner());
    transformParent->SetAnchoredPosition({x, transformParent->AnchoredPosition().y});
}

void UIWaveController::AddIcon(const std::string& kind, float x) {
    iconsArray.push_back(Instantiate("Canvas/WaveIcons/WaveIcon_" + kind, &transformParent->Owner()));
    iconsArray.back()->SetLocalPosition({x, kIconY, 0});
}

void UIWaveController::DestroyIcons() {
    // The list is emptied before the icons are destroyed, so no handles to them remain and a
    // repeated call does nothing.
    for (Object* icon : std::exchange(iconsArray, {})) Destroy(icon);
}

}  // namespace vallum

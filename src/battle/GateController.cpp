/*
 * Runs the gate as a small state machine over isOpen and isDestroyed. OpenGate and CloseGate both
 * go through Swing, which restarts the timer that OnFrame uses to decide when to close again.
 * Blows reach Hitted, which lowers the wall life held by MainController and calls DestroyDoor once
 * it is spent; from then on the gate neither opens nor closes. SetWallUpgrades is separate from
 * this and picks the decorations by the player's wall level at home or by the enemy's strength in
 * an invasion.
 */
#include "battle/GateController.h"

#include <fmt/format.h>

#include "battle/BattleSound.h"
#include "battle/BattleTags.h"
#include "battle/CohortSoldier.h"
#include "battle/MainController.h"
#include "battle/Roster.h"
#include "data/AudioPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/EnumNames.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace vallum {
namespace {

constexpr float kSwingSeconds = 2;
constexpr int kBridgeUpgradeLevel = 5;
/// Every people has a hundred steps of strength.
constexpr int kStrengthSteps = 100;

/// For each model of the home wall, the wall level from which each of its decorations is shown.
struct DecorationLevels {
    List<int> wall, door;
};
// The row is chosen by gateLevel, and entry i in a row belongs to decoration i of the matching
// list, so the order here must follow the order in the scene.
const Array<DecorationLevels, 4> kDecorationLevels{{
    {{1, 5}, {1, 5, 1, 5}},
    {{10, 20, 24, 28, 32}, {10, 10, 20, 20, 24, 24, 28, 28}},
    {{56, 64, 76, 92}, {64, 64, 76, 76}},
    {{132, 150, 156, 168}, {132, 132, 150, 150}},
}};

void Show(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Decorations without an entry in the levels stay hidden. For model 1 at wall level 24, the first
// three wall decorations show (10, 20, 24) and those for 28 and 32 do not.
void ShowEarned(const List<Handle<Object>>& decorations, const List<int>& levels, int level) {
    for (int i = 0; i < decorations.Count(); ++i) Show(decorations[i], levels.HasIndex(i) && level >= levels[i]);
}

}  // namespace

void GateController::OnCreate() {
    if (const auto controller = Object::FindWithTag(BattleTag::kController)) {
        mainController_ = controller->Get<MainController>();
    }
    audioSource_ = Sibling<AudioSource>();
}

void GateController::OnFrame() {
    if (!isOpen) return;
    timeToCheckCloseCounter_ += Time::Delta();
    // The counter is not reset when a defender is still inside, so after the first wait the test
    // repeats every frame until the last one has passed the gate's x. An empty roster closes the
    // gate too.
    if (timeToCheckCloseCounter_ < timeToCheckClose) return;

    const float line = Owner().Position().x;
    const auto isInside = [line](const CohortSoldier* defender) { return defender->Position().x <= line; };
    if (std::ranges::none_of(Roster::Of(CohortStance::Defender), isInside)) CloseGate();
}

void GateController::OpenGate() {
    if (isDestroyed) return;
    // A call on an open gate makes no second sound, but it still restarts the closing timer
    // through Swing.
    if (!isOpen) PlayBattleSound(*audioSource_, sfxOpenGate, AudioPrefsController::volumeBattleGateOpen);
    Swing(true);
}

void GateController::CloseGate() {
    if (!isDestroyed) Swing(false);
}

void GateController::Swing(bool open) {
    isOpen = open;
    timeToCheckCloseCounter_ = 0;
    for (const auto& [leaf, openYaw] : {std::pair(gateLeftTransform, -90), std::pair(gateRightTransform, 90)}) {
        if (!leaf) continue;
        // A swing may begin while the opposite one is running; without the cancel, two tweens
        // would turn the same leaf.
        Tweens::Cancel(leaf);
        Tweens::RotateLocal(*leaf, {0, open ? openYaw : 0, 0}, kSwingSeconds).With(Ease::OutCubic);
    }
}

void GateController::Hitted(float damage) {
    mainController_->gateLifeActual -= damage;
    if (mainController_->gateLifeActual > 0) return;
    // MainController reads this value to decide the battle, so it stops at 0. Later blows end here
    // too, and isDestroyed keeps the door from breaking twice.
    mainController_->gateLifeActual = 0;
    if (!isDestroyed) DestroyDoor();
}

void GateController::DestroyDoor() {
    isDestroyed = true;
    Destroy(gateLeftTransform);
    Destroy(gateRightTransform);

    const bool invasion = !MainController::IsAtHome();
    if (!invasion && gateLevel == 3 && !upgradesArray.empty()) Show(upgradesArray[0], false);
    const std::string brokenDoor =
        invasion ? fmt::format("WallsEnemy/Broken_Door_{}", NameOf(EnemyPrefsController::FactionSelected))
                 : fmt::format("Walls/BrokenDoorLvl{}", gateLevel);
    // The collider goes before the broken door appears at the same position, so the pieces do not
    // share the spot with it.
    DestroyNow(Sibling<BoxCollider>());
    PlayBattleSound(*audioSource_, sfxDestroyGate, AudioPrefsController::volumeBattleGateDestroy);
    Instantiate(brokenDoor, Owner().Position(), kNoRotation, &Owner());
}

void GateController::SetWallUpgrades() {
    MainController::IsAtHome() ? ShowOwnUpgrades() : ShowEnemyUpgrades();
}

void GateController::ShowOwnUpgrades() {
    const int level = PlayerPrefsController::WallLvl;
    ShowEarned(upgradesArray, kDecorationLevels[gateLevel].wall, level);
    ShowEarned(doorUpgrades, kDecorationLevels[gateLevel].door, level);
    if (gateLevel != 0) return;
    // The two bridges exclude each other: level 4 shows the plain one, level 5 the upgrade.
    Show(bridge, level < kBridgeUpgradeLevel);
    Show(bridgeUpgrade, level >= kBridgeUpgradeLevel);
}

void GateController::ShowEnemyUpgrades() {
    // Strength is counted within one people. Faction value 2 with a power index of 140 gives 40;
    // four decorations make the step 20, so those at 0, 20 and 40 show. The added 1 also keeps the
    // divisor above zero for an empty list.
    const int peoplesBefore = static_cast<int>(EnemyPrefsController::FactionSelected) - 1;
    const int strength = EnemyPrefsController::LevelPowerIndexSelected - kStrengthSteps * peoplesBefore;
    const int step = kStrengthSteps / (upgradesArray.Count() + 1);
    for (int i = 0; i < upgradesArray.Count(); ++i) Show(upgradesArray[i], i * step <= strength);
    for (Object* decoration : doorUpgrades) Show(decoration, false);
}

void BrokenDoorController::OnStart() {
    for (Body* piece : rigidBodiesArray) {
        // The force is drawn anew for each piece, so the pieces can fly apart.
        if (piece) piece->AddForce(kRight * Random::Range(forceExplosionFrom, forceExplosionTo));
    }
}

}  // namespace vallum

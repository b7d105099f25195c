/*
 * Builds the wall, towers, catapults and other structures from wall levels, unlock flags and
 * ammunition choices. SetInitialStructure first stores in wallLvlToCheck either the player's or
 * the enemy's wall level, then runs the setters in a fixed order. SetWall derives wallLvl,
 * wallAltitude and cameraAltitude, which the camera, archer and general steps read afterwards.
 * Setters put models in place through Replace, which destroys the old object first, so a rebuild
 * leaves no doubles. Controllers found inside a new model are stored again each time, because the
 * earlier ones went with the old model.
 */
#include "battle/CatapultController.h"
#include "battle/GateController.h"
#include "battle/MainController.h"
#include "battle/TowerController.h"
#include "battle/UpgradesController.h"
#include "battle/WallGeneral.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;
namespace Enemy = EnemyPrefsController;

// One look of the player's wall: the level it starts at, the height its archers stand at and the
// camera height that goes with it.
struct WallModel {
    int fromLevel;
    float altitude;
    float cameraAltitude;
};
// Must stay in ascending order of fromLevel, because SetWall climbs it and stops at the first
// level not reached.
constexpr Array<WallModel, 4> kWallModels{
    {{0, 0, 18.5f}, {6, 0.71f, 18.75f}, {36, 0.79f, 18.85f}, {96, 1.89f, 19.75f}}};

/// By faction, from Goblins on.
struct EnemyCity {
    // Goes into the template paths of the wall and the towers, so it has to match their names.
    const char* name;
    float wallAltitude;
    UpgradesController::TowerAnchors UpgradesController::*towers;
};
constexpr Array<EnemyCity, 4> kEnemyCities{{
    {"Goblins", 1.37f, &UpgradesController::goblinsTowersTransform},
    {"Skeletons", 0.92f, &UpgradesController::skeletonsTowersTransform},
    {"Wolves", 0.92f, &UpgradesController::wolvesTowersTransform},
    {"Orcs", 0.98f, &UpgradesController::orcsTowersTransform},
}};
// Used for a faction without an entry in kEnemyCities; such a city gets no wall model, but its
// archers still need a height.
constexpr float kEnemyWallAltitude = 1.04f;
constexpr float kEnemyCameraAltitude = 18.9f;

/// For each tower slot, the wall level from which it holds model 0, 1, 2 and 3. Equal levels skip the smaller model.
constexpr Array<Array<int, 4>, UpgradesController::kTowerSlots> kTowerLevels{{
    {3, 8, 40, 102},
    {12, 12, 44, 108},
    {30, 30, 48, 114},
    {68, 68, 68, 120},
    {88, 88, 88, 126},
    {144, 144, 144, 144},
}};
constexpr Array<int, UpgradesController::kCatapultSlots> kCatapultLevels{21, 78};

constexpr int kBestArcherTier = 4;
constexpr int kLastBackground = 17;
// A float, so that the division in SetBackground keeps its fraction.
constexpr float kWallLevelOfLastBackground = 170;
constexpr int kWallLevelOfHighestGeneral = 150;

// The city table starts at faction value 1, hence the shift by one. The result is null for Humans
// and for factions past the table, so callers must test it.
const EnemyCity* InvadedCity() {
    const int index = static_cast<int>(Enemy::FactionSelected) - 1;
    return kEnemyCities.HasIndex(index) ? &kEnemyCities[index] : nullptr;
}

/// The enemy's levels are only read while the army waits; once it marches nothing is rebuilt.
bool BuildsEnemyCity() {
    // Decides whose levels are read. MainController::IsAtHome is asked separately and decides
    // which models and directions are used.
    return MainController::worldScreen == WorldScreen::Attack;
}

/// The index of the last threshold that `level` has reached, or -1.
template <std::size_t N>
int StageOf(int level, const Array<int, N>& thresholds) {
    // upper_bound finds the first threshold above the level, so the thresholds must ascend. With
    // {12, 12, 44, 108}, level 11 gives -1, while level 12 passes both equal entries and gives 1.
    return static_cast<int>(std::ranges::upper_bound(thresholds, level) - thresholds.begin()) - 1;
}

/// Destroys what `slot` holds and puts a new copy there; nothing for an empty path.
void Replace(Handle<Object>& slot, const std::string& path, Vec3 position = kZero, Quat rotation = kNoRotation) {
    // The old object goes even when the path is empty, which is how callers clear a slot.
    DestroyNow(slot);
    if (!path.empty()) slot = Instantiate(path, position, rotation);
}

}  // namespace

void UpgradesController::OnCreate() {
    if (MainController::IsAtHome()) {
        Destroy(attackInvasionTransform);
    } else {
        // In an invasion the invasion anchor takes over the name attackTransform, so the spawn
        // code can use that one field in both cases.
        Destroy(std::exchange(attackTransform, attackInvasionTransform));
    }
    QuarnInjector::the().SetObject<UpgradesController>(this);
}

void UpgradesController::OnStart() {
    uiController = Inject<UIController>();
    audioSource = Sibling<AudioSource>();
    // SetInitialStructure skips this call while uiController is unset, so it is made again here
    // for a structure built before OnStart.
    if (uiController) uiController->SetUpgradeButtonsDependingWallHeight(wallLvl);
}

void UpgradesController::OnDestroy() {
    QuarnInjector::the().RemoveObject<UpgradesController>();
    // A war cry that is still running would otherwise never end.
    isWarcryActive = false;
}

void UpgradesController::SetInitialStructure(bool setHeroes) {
    // Fetched here and not in OnStart. The war cry and ShootPower use mainController without a
    // test, so this method has to run before them.
    if (!mainController) mainController = Sibling<MainController>();
    wallLvlToCheck = BuildsEnemyCity() ? Enemy::WallLvl : Progress::WallLvl;

    SetWall();
    SetBackground();
    SetCameraHeight();
    SetArchers();
    SetTowers();
    SetBank();
    SetSorcererTower();
    SetCatapults();
    SetGeneral();
    // An invaded city gets its garrison at once. At home, pass setHeroes as false to keep the
    // friendly cohorts on the field, since SetHeroes clears them all.
    if (!MainController::IsAtHome()) {
        SetPreSpawnedEnemies();
    } else if (setHeroes) {
        SetHeroes();
    }

    mainController->SetWallLife();
    if (uiController) uiController->SetUpgradeButtonsDependingWallHeight(wallLvl);
}

void UpgradesController::SetWall() {
    // Level 40 passes 6 and 36 but not 96, so wallLvl becomes 2. This is also worked out for an
    // enemy city, whose wall model does not depend on it.
    wallLvl = 0;
    while (kWallModels.HasIndex(wallLvl + 1) && wallLvlToCheck >= kWallModels[wallLvl + 1].fromLevel) ++wallLvl;

    const Vec3 position = wallTransform->Position();
    if (MainController::IsAtHome()) {
        wallAltitude = kWallModels[wallLvl].altitude;
        cameraAltitude = kWallModels[wallLvl].cameraAltitude;
        Replace(wallObject, fmt::format("Walls/WallLvl{}", wallLvl), position);
    } else {
        const EnemyCity* city = InvadedCity();
        wallAltitude = city ? city->wallAltitude : kEnemyWallAltitude;
        cameraAltitude = kEnemyCameraAltitude;
        Replace(wallObject, city ? fmt::format("WallsEnemy/Wall_{}_Lvl0", city->name) : "", position, Euler(0, 180, 0));
    }
    if (!wallObject) return;

    wallObject->SetParent(wallTransform);
    // The gate is part of the wall model, so the handle has to be fetched anew after each
    // replacement.
    gateController = wallObject->GetBelow<GateController>();
    gateController->SetWallUpgrades();
}

void UpgradesController::SetBackground() {
    if (!MainController::IsAtHome()) return;
    // The backgrounds are spread evenly over the wall levels instead of following a table: level 0
    // gives 0 and level 170 gives 17.
    const int index = ToInt(Lerp(0, kLastBackground, Progress::WallLvl / kWallLevelOfLastBackground));
    Replace(backgroundObject, fmt::format("Scenarios/Back_Human_{}", index), {35, 0, 1.3f});
}

void UpgradesController::SetCameraHeight() {
    const auto camera = Object::FindWithTag(BuildsEnemyCity() ? "CameraAttack" : "CameraDefence");
    // Only the height changes. It comes from SetWall, which must have run for the same level.
    camera->SetPosition({camera->Position().x, cameraAltitude, camera->Position().z});
}

void UpgradesController::SetArchers() {
    // The parents move before the slot positions are read below, so slots that hang under them are
    // taken at the height of the wall.
    wallArchersLeftParentTransform->SetPosition({0, wallAltitude, 0});
    wallArchersRightParentTransform->SetPosition({0, wallAltitude, 0});

    // Each level fills the next slot; when all are filled they rise a tier, in the same order.
    const int slots = wallArchersTransform.Count();
    const int archers = BuildsEnemyCity() ? Enemy::ArchersAmount : Progress::ArchersLvl;
    const std::string people = FactionFolder(BuildsEnemyCity() ? Enemy::FactionSelected : Faction::Humans);
    wallArchersObject.resize(slots);
    for (int slot = 0; slot < std::min(archers, slots); ++slot) {
        // With 10 slots and 13 archers, slots 0 to 2 get (13 - slot - 1) / 10 = 1 and the other
        // seven get tier 0. The loop bound keeps the dividend from going negative. Enemy archers
        // all share the one skin of their city.
        const int tier = BuildsEnemyCity() ? Enemy::UnitsSkin : std::min((archers - slot - 1) / slots, kBestArcherTier);
        Replace(wallArchersObject[slot], fmt::format("Soldiers/{}/WallArcher/WallArcher_{}", people, tier),
                wallArchersTransform[slot]->Position());
    }
}

void UpgradesController::SetTowers() {
    towerTimeReload = ConfigPrefsController::gameBalance.cooldownTower;
    const EnemyCity* city = InvadedCity();
    for (int slot = 0; slot < kTowerSlots; ++slot) {
        Handle<Object>& tower = towersObject[slot];
        // Cleared before the level test, so a slot whose level is not reached ends up empty.
        DestroyNow(tower);
        // At level 45 slots 0 and 1 hold model 2, slot 2 holds model 1 and the rest stay empty.
        // For an enemy city the number only decides whether there is a tower, as its model is
        // fixed.
        const int model = StageOf(wallLvlToCheck, kTowerLevels[slot]);
        if (model < 0) continue;

        if (MainController::IsAtHome()) {
            Replace(tower, fmt::format("Towers/Tower_{}", model), towersTransform[slot]->Position(), Euler(0, -90, 0));
        } else if (city) {
            // The city's own anchor replaces the shared one, so towersTransform afterwards tells
            // where the tower really stands.
            towersTransform[slot] = (this->*city->towers)[slot];
            Replace(tower, fmt::format("TowersEnemy/Tower_{}_0", city->name), towersTransform[slot]->Position(),
                    Euler(0, 90, 0));
        } else {
            continue;
        }
        // Every tower template needs a child named "ballista" that carries a TowerController.
        const auto ballista = towersController[slot] = tower->Child("ballista")->Get<TowerController>();
        ballista->ballistaSelected = BuildsEnemyCity() ? Enemy::TowerAmmo[slot] : Progress::TowerAmmo[slot];
        ballista->SetInitialStatus();
    }
}

void UpgradesController::SetBank() {
    // While the bank is locked the slot is left alone. Once it is unlocked, the empty path used
    // away from home removes it. The sorcerer's tower follows the same rule.
    if (!Progress::bankUnlocked) return;
    Replace(bankObject, MainController::IsAtHome() ? "Bank/Bank_" : "", bankTransform->Position(), Euler(0, -45, 0));
}

void UpgradesController::SetSorcererTower() {
    if (!Progress::sorcererTowerUnlocked) return;
    Replace(sorcererTowerObject, MainController::IsAtHome() ? "SorcererTower/SorcererTower" : "",
            sorcererTowerTransform->Position(), Euler(0, 160, 0));
}

void UpgradesController::ShowSorcererTower() {
    SetSorcererTower();
}

void UpgradesController::SetCatapults() {
    for (int slot = 0; slot < kCatapultSlots; ++slot) {
        // Slot 0 is filled from level 21 and slot 1 from level 78; below that the empty path
        // clears the slot.
        const bool exists = wallLvlToCheck >= kCatapultLevels[slot];
        Replace(catapultsObject[slot], exists ? "Catapults/Catapult_0" : "", catapultsTransform[slot]->Position());
        if (!exists) continue;

        const auto catapult = catapultsController[slot] = catapultsObject[slot]->GetBelow<CatapultController>();
        catapult->catapultSelected = BuildsEnemyCity() ? Enemy::CatapultAmmo[slot] : Progress::CatapultAmmo[slot];
        catapult->SetInitialStatus();
    }
}

void UpgradesController::SetGeneral() {
    // The general is the player's own even in an invasion, so his look follows the player's level:
    // 27 lies between 25 and 35 and gives 2. The max keeps a negative level at 0.
    generalIndex = std::max(StageOf(Progress::playerLevel, Array<int, 4>{0, 15, 25, 35}), 0);
    // The comparison adds 1 from level 150 on. With wallLvl at 3 that gives index 4, so
    // generalTransform needs five entries.
    const auto anchor = BuildsEnemyCity() ? generalAttackTransform
                                          : generalTransform[wallLvl + (wallLvlToCheck >= kWallLevelOfHighestGeneral)];
    Replace(generalObject, fmt::format("Soldiers/General/General_{}", generalIndex), anchor->Position());
    wallGeneral = generalObject->GetBelow<WallGeneral>();
    // Sent last, so listeners find the new general and wallGeneral already in place.
    onGeneralSetted.Dispatch(generalIndex);
}

// The order matters: empty slots are filled first, because both the Arcani flag and the new
// cohorts are read from the slots.
void UpgradesController::SetHeroes() {
    CheckHeroesAvailable();
    SetArcaniPower();
    ClearSoldiersHeroes();
    CreateSoldiersHeroes();
}

void UpgradesController::CheckHeroesAvailable() {
    auto& selected = Progress::HeroeSelected;
    for (int slot = 0; slot < selected.Count(); ++slot) {
        if (selected[slot] != HeroeType::None) continue;
        for (int hero = 0; hero < Progress::HeroeLvl.Count(); ++hero) {
            const auto type = static_cast<HeroeType>(hero + 1);
            // There is no break, so the last hero that fits wins. With four heroes at levels 1, 0,
            // 1 and 1 and both slots empty, slot 0 ends with type 4 and slot 1 with type 3. The
            // index 1 - slot relies on there being exactly two slots.
            if (Progress::HeroeLvl[hero] >= 1 && selected[1 - slot] != type) selected[slot] = type;
        }
    }
}

void UpgradesController::SetTorchs() {
    // No position is given, so the templates themselves have to hold the right place. The level is
    // the one stored by SetInitialStructure.
    Replace(torchsObject[0], wallLvlToCheck >= 14 ? "Pitch/Torch_0" : "");
    Replace(torchsObject[1], wallLvlToCheck >= 60 ? "Pitch/Torch_1" : "");
}

void UpgradesController::SetDitch() {
    // Keeps the level at or above the first trench threshold, so StageOf cannot return -1 for the
    // trench.
    const int level = std::max(wallLvlToCheck, 0);
    const Vec3 at = pitchTransform->Position();

    std::string trench = fmt::format("Pitch/Trench_{}", StageOf(level, Array<int, 3>{0, 4, 22}));
    if (!MainController::IsAtHome()) {
        const CityTerrain terrain = Enemy::TerrainSelected;
        trench += fmt::format("_Inverted_{}", terrain == CityTerrain::Skeletons ? 2
                                              : terrain == CityTerrain::Orcs    ? 1
                                                                                : 0);
    }
    Replace(pitchObject, trench, at);

    constexpr Array<int, 3> kComplementLevels{26, 72, 162};
    const int bridge = StageOf(level, Array<int, 3>{22, 52, 138});
    // Each bridge has its own level for the complement. At 72 bridge 1 gains it, at 138 bridge 2
    // replaces both, and its complement follows at 162. The test for bridge >= 0 must come first,
    // as it guards the index.
    const bool complemented = bridge >= 0 && level >= kComplementLevels[bridge];
    Replace(bridgeObject, bridge >= 0 ? fmt::format("Pitch/Bridge_{}", bridge) : "", at);
    Replace(bridgeComplementObject, complemented ? fmt::format("Pitch/Bridge_{}_Complement", bridge) : "", at);

    Replace(stakesObject[0], level >= 16 ? "Pitch/Stake_0" : "", at - 0.2f * kRight, Euler(-90, 0, 0));
    Replace(stakesObject[1], level >= 34 ? "Pitch/Stake_1" : "", at - 0.7f * kRight, Euler(-90, 0, 0));
    Replace(stakesObject[2], level >= 84 ? "Pitch/Stake_2" : "", at + 0.16f * kRight);
}

}  // namespace vallum

#pragma once

#include "data/Enums.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Object.h"
#include "framework/QuarnSignal.h"

namespace vallum {

class AudioSource;
class CatapultController;
class Cohort;
class GateController;
class MainController;
class ParticleEmitter;
class TowerController;
class UIController;
class WallGeneral;
struct UnitTypePerWeight;

/// Builds the battlefield from the upgrade levels of the player or of the invaded city, spawns every cohort, and
/// carries out the general's orders. It is spread over UpgradesControllerBuild, -Spawn and -Orders.cpp.
class UpgradesController : public Behaviour {
public:
    static constexpr int kTowerSlots = 6;
    static constexpr int kCatapultSlots = 2;
    using TowerAnchors = Array<Handle<Object>, kTowerSlots>;

    static inline bool isWarcryActive = false;
    /// An Arcani hero stands in one of the hero slots.
    static inline bool isExtraMoneyActive = false;
    /// The extra damage won by watching a video, as a fraction.
    static inline bool isExtraDamageActive = false;
    static inline float extraDamageAmount = 0;

    // Set by the scene.
    Handle<Object> attackTransform, attackInvasionTransform, defenceTransform;
    Handle<Object> wallTransform, pitchTransform, bankTransform, sorcererTowerTransform;
    Handle<Object> wallArchersLeftParentTransform, wallArchersRightParentTransform;
    Handle<Object> generalAttackTransform;
    List<Handle<Object>> generalTransform, wallArchersTransform, heroesTransform, preSpawnTransform;
    TowerAnchors towersTransform;
    TowerAnchors goblinsTowersTransform, skeletonsTowersTransform, wolvesTowersTransform, orcsTowersTransform;
    Array<Handle<Object>, kCatapultSlots> catapultsTransform;
    Sound sfxPowerWarCry;

    // What stands on the field.
    Handle<GateController> gateController;
    Array<Handle<TowerController>, kTowerSlots> towersController;
    Array<Handle<CatapultController>, kCatapultSlots> catapultsController;
    Handle<Object> bankObject, sorcererTowerObject, generalObject;
    List<Handle<Cohort>> cohortsEnemyArray, cohortsFriendArray;
    /// The wall's model, 0 to 3.
    int wallLvl = 0;
    int generalIndex = 0;

    // Timers that the display and the frame loop advance.
    float towerTimeReload = 0, towerTimeReloadCounter = 0;
    float timeWarcry = 0, timeWarcryActual = 0;
    /// The player's readiness to spawn, 0 to 1, and the seconds that the enemy city has saved up.
    float timeSpawn = 0, enemyTimeSpawn = 0;

    QuarnSignal onPlayerUnitSpawn;
    QuarnTypedSignal<int> onGeneralSetted;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Building.
    void SetInitialStructure(bool setHeroes);
    void SetWall();
    void SetBackground();
    void SetCameraHeight();
    void SetArchers();
    void SetTowers();
    void SetBank();
    void SetSorcererTower();
    void ShowSorcererTower();
    void SetCatapults();
    void SetGeneral();
    void SetHeroes();
    static void CheckHeroesAvailable();
    void SetTorchs();
    void SetDitch();

    // Spawning.
    void SpawnUnitRoman(bool isInitialArmy, int positionAttack, CohortStance unitStance, Faction unitFaction,
                        UnitType unitType, bool isHeroSpawning, int heroIndex, int unitLevel);
    void SpawnHero(bool isInitialArmy, int positionAttack, int heroeIndex, Vec3 heroePosition,
                   CohortStance cohortStance);
    void SpawnUnitBarbarian(CohortStance unitStance, Faction faction, UnitType unitType, int levelIndex,
                            int amountSoldier, int positionAttack);
    void SpawnBoss(Faction faction, int index, int positionAttack, bool isElephant);
    void SetPreSpawnedEnemies();
    UnitType GetUnitType() const;
    static void GetUnitCohortTypes(UnitType unitType, CohortType& cohortType, CohortSubType& cohortSubType);
    void StartWave();
    void CreateSoldiersHeroes();
    void ClearSoldiersHeroes();

    // The general's orders and the potions.
    void OrderGeneral();
    void OrderGeneralWarcry();
    void FinishWarCry();
    void ShootPower(Vec3 positionTarget);
    static void SetArcaniPower();
    /// Takes the chosen potions from the stock. Returns whether there were any.
    static bool ApplyActivatedPotions();

private:
    /// "Roman", "Italian", "Gaul", "Iberian" or "Carthaginian".
    static std::string FactionFolder(Faction faction);

    Vec3 ArmyPosition(bool isInitialArmy, int positionAttack) const;
    Vec3 LanePosition(int positionAttack) const;
    void PlaceEnemy(Faction faction, UnitType unitType, int model, Vec3 position, CohortStance stance, int soldiers);

    int wallLvlToCheck = 0;
    float wallAltitude = 0, cameraAltitude = 0;

    Handle<Object> wallObject, backgroundObject, pitchObject, bridgeObject, bridgeComplementObject;
    List<Handle<Object>> wallArchersObject, heroesObject;
    Array<Handle<Object>, kTowerSlots> towersObject;
    Array<Handle<Object>, kCatapultSlots> catapultsObject;
    Array<Handle<Object>, 2> torchsObject;
    Array<Handle<Object>, 3> stakesObject;
    Handle<WallGeneral> wallGeneral;
    List<Handle<ParticleEmitter>> particlesWarCryArray;

    /// The invaded city's unit weights, if the balance has any for it.
    std::shared_ptr<const UnitTypePerWeight> unitTypePerWeight;
    int _totalWeight = 0;

    Handle<MainController> mainController;
    Handle<UIController> uiController;
    Handle<AudioSource> audioSource;
};

}  // namespace vallum

#pragma once

#include "data/Enums.h"
#include "engine/scene/Object.h"

namespace vallum {

class TutorialController;
class UIWaveController;
class UpgradesController;

/// One cohort that is still to come.
struct ScheduledCohort {
    /// The value of the countdown at which it spawns.
    float time = 0;
    Faction faction = Faction::Humans;
    int size = 0;
    /// In an invasion, the unit index of the army slot.
    UnitType type = UnitType::Archer;
    int position = 0;
    /// For a ram or an elephant, the number of its template.
    int level = 0;
    /// A hero of an invasion, or an elephant of a defence wave.
    bool isHero = false;
};

/// Owns the countdown and the spawn schedule of the running defence wave or invasion, and composes both.
class WaveController : public Behaviour {
public:
    static constexpr int MAX_UNITS_PER_COHORT = 8;
    static constexpr float FIXED_FLOATING_VALUE = 0.0001f;
    static constexpr int MINI_WAVES = 3;
    static constexpr int LINES_PER_MINI_WAVES = 2;
    static constexpr int COHORTS_PER_LINE = 3;

    /// The soldiers of the last defence wave that was composed; 0 before the first.
    static inline int amountSoldiers = 0;

    Array<float, MINI_WAVES> timeMiniWaves{48, 28, 8};
    float timeSpawnBoss = 1;
    float timeSeparationLines = 3;
    float timeComplement = 5;
    float timeWaveDurationPerCohort = 3.4f;

    /// Consumed from the front, so in falling order of time.
    List<ScheduledCohort> schedule;
    bool isWavePlaying = false;
    float waveTime = 1;
    float waveTimeActual = 1;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void FinishWave();
    void RemoveUnitAtIndex(int index);

    // Defence waves.
    void StartWave();
    void CreateWaveArmy(bool isHorde, bool spawnBoss);
    void CreateWaveElephants();
    static int GetAdvancedSoldiersCount(int wave, int soldiers, Faction faction);
    /// Leaves its argument empty.
    static List<int> Shuffle(List<int>& arrayToShuffle);
    static float CalculateWaveBudget();

    // Invasions.
    void SetWaveRoman();
    static int GetAmountSoldiersPerCohort();
    void CreateCohorts(int amountSoldiersPerCohort);
    void SpawnFirstUnits();
    /// Places the initial army anew, so that it has the potions that were chosen after it was first placed.
    void RespawnFirstUnits();
    void StartWaveRoman();

private:
    using LineKinds = Array<UnitType, MINI_WAVES * LINES_PER_MINI_WAVES>;

    void StartCountdown(float seconds);
    void SpawnInvader(const ScheduledCohort& cohort, bool isInitialArmy);
    LineKinds DrawLineKinds() const;
    void SplitIntoCohorts(Faction faction, const LineKinds& kinds, bool isHorde);
    void PromoteCohorts(int count);
    void SpreadAsHorde();
    List<UnitType> MiniWaveKinds(int miniWave) const;
    List<UnitType> HordeKinds() const;

    List<ScheduledCohort> initialArmy_;
    Handle<UpgradesController> upgradeController;
    Handle<UIWaveController> uiWaveController;
    Handle<TutorialController> tutorialController;
};

}  // namespace vallum

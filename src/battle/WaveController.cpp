/*
 * Plays a schedule of cohorts against a falling countdown, for defence waves and invasions alike.
 * OnFrame spawns each entry when the countdown reaches its time and stops at zero. An invasion is
 * first composed by SetWaveRoman, which also places the cohorts that are due from the start, and
 * runs once StartWaveRoman sets the countdown.
 */
#include "battle/WaveController.h"

#include "battle/Cohort.h"
#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "battle/WaveRoman.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Time.h"
#include "framework/QuarnInjector.h"
#include "interface/UIWaveController.h"
#include "tutorials/TutorialController.h"

namespace vallum {

void WaveController::OnCreate() {
    upgradeController = Sibling<UpgradesController>();
    uiWaveController = Sibling<UIWaveController>();
    tutorialController = Sibling<TutorialController>();
    StartCountdown(1);
    QuarnInjector::the().SetObject<WaveController>(this);
}

void WaveController::OnDestroy() {
    QuarnInjector::the().RemoveObject<WaveController>();
}

void WaveController::StartCountdown(float seconds) {
    waveTime = waveTimeActual = seconds;
}

void WaveController::OnFrame() {
    if (!isWavePlaying) return;
    waveTimeActual -= Time::Delta();

    // Several cohorts may fall due in one frame. Only the front is tested, so an entry out of
    // order would hold back or be held back by its neighbours.
    while (!schedule.empty() && waveTimeActual <= schedule[0].time) {
        // A copy, because removing the front entry would invalidate a reference.
        const ScheduledCohort next = schedule[0];
        RemoveUnitAtIndex(0);
        if (!MainController::IsAtHome()) {
            SpawnInvader(next, false);
        } else if (next.type == UnitType::Siege) {
            upgradeController->SpawnBoss(next.faction, next.level, next.position, next.isHero);
        } else {
            upgradeController->SpawnUnitBarbarian(CohortStance::Attacker, next.faction, next.type, next.level,
                                                  next.size, next.position);
        }
    }

    // Checked after the spawning, so an entry with time 0 still appears in the last frame.
    if (waveTimeActual <= 0) {
        waveTimeActual = 0;
        isWavePlaying = false;
    }
}

void WaveController::RemoveUnitAtIndex(int index) {
    schedule.erase(schedule.begin() + (&schedule[index] - schedule.data()));
}

void WaveController::FinishWave() {
    isWavePlaying = false;
    for (auto* side : {&upgradeController->cohortsFriendArray, &upgradeController->cohortsEnemyArray}) {
        // Each array is emptied before its cohorts are destroyed, so nothing that runs during the
        // destruction can disturb this loop or find a dying cohort in the array.
        for (Cohort* cohort : std::exchange(*side, {})) {
            if (cohort) DestroyNow(&cohort->Owner());
        }
    }
    StartCountdown(1);
}

void WaveController::SetWaveRoman() {
    schedule.clear();
    CreateCohorts(GetAmountSoldiersPerCohort());
    SpawnFirstUnits();
    uiWaveController->SetPhaseAction(BarType::Invasion, Faction::Humans, {}, {}, {});
}

// With thresholds 5, 10, 15, 20, 25 and 30, level 4 gives 2 soldiers, level 12 falls into step 1
// and gives 4, and level 30 gives the maximum of 8. The thresholds must rise.
int WaveController::GetAmountSoldiersPerCohort() {
    const auto& thresholds = ConfigPrefsController::gameBalance.upgradeLvlCohort;
    const int level = PlayerPrefsController::playerLevel;
    for (int step = 0; step < 5; ++step) {
        if (thresholds[step] <= level && level < thresholds[step + 1]) return 3 + step;
    }
    return level >= thresholds[5] ? MAX_UNITS_PER_COHORT : 2;
}

void WaveController::CreateCohorts(int amountSoldiersPerCohort) {
    const auto carrier = Object::Find("WaveRoman");
    if (!carrier) return;

    const WaveRoman& army = *carrier->Get<WaveRoman>();
    for (int slot = 0; slot < WaveRoman::kSlots; ++slot) {
        if (army.unitTypeSelected[slot] == ArmyType::None) continue;
        // Rows are timed in reverse: slot 13 lies in row 2, column 1, and takes time entry 0 and
        // position 1. Row 0 is appended first, so the times must not fall from entry 0 to entry 2,
        // or the schedule loses its order.
        schedule.push_back(
            {.time = ConfigPrefsController::gameBalance.waveRomanEachTime[2 - slot / WaveRoman::kColumns],
             .faction = army.unitsFactionSelected[slot],
             .size = amountSoldiersPerCohort,
             .type = static_cast<UnitType>(army.unitIndexSelected[slot]),
             .position = slot % WaveRoman::kColumns,
             .level = army.unitLevelSelected[slot],
             .isHero = army.unitTypeSelected[slot] == ArmyType::Heroe});
    }
    // Only at the end of the frame: the wave bar still reads it.
    Destroy(carrier);
}

void WaveController::SpawnFirstUnits() {
    // These would be due the moment the countdown starts. They move out of the schedule, so
    // OnFrame does not spawn them a second time, and are kept for RespawnFirstUnits.
    const auto comesFirst = [](const ScheduledCohort& cohort) {
        return cohort.time >= ConfigPrefsController::gameBalance.waveRomanTime;
    };
    initialArmy_.clear();
    std::ranges::copy_if(schedule, std::back_inserter(initialArmy_), comesFirst);
    std::erase_if(schedule, comesFirst);
    for (const ScheduledCohort& cohort : initialArmy_) SpawnInvader(cohort, true);
}

void WaveController::RespawnFirstUnits() {
    // Without this the initial army would stand there twice.
    upgradeController->ClearSoldiersHeroes();
    for (const ScheduledCohort& cohort : initialArmy_) SpawnInvader(cohort, true);
}

void WaveController::SpawnInvader(const ScheduledCohort& cohort, bool isInitialArmy) {
    // A hero's slot carries the kind of his escort.
    constexpr Array<int, 3> kHeroOfEscort{1, 3, 2};
    const int escort = static_cast<int>(cohort.type);
    // Escort kinds 0, 1 and 2 give heroes 1, 3 and 2. Any other kind, and a cohort without a hero,
    // gives 0.
    const int hero = cohort.isHero && kHeroOfEscort.HasIndex(escort) ? kHeroOfEscort[escort] : 0;

    if (cohort.isHero)
        upgradeController->SpawnHero(isInitialArmy, cohort.position, hero, kZero, CohortStance::Attacker);
    upgradeController->SpawnUnitRoman(isInitialArmy, cohort.position, CohortStance::Attacker, cohort.faction,
                                      cohort.type, cohort.isHero, hero, cohort.level);
}

void WaveController::StartWaveRoman() {
    isWavePlaying = true;
    // Must be the same time that SpawnFirstUnits compared with, or cohorts would be late or
    // skipped over.
    StartCountdown(ConfigPrefsController::gameBalance.waveRomanTime);
}

}  // namespace vallum

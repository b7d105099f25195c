/*
 * Composes defence waves. StartWave derives the kind of wave from its number, fixes the number of
 * soldiers and fills the schedule either with elephants or with cohorts, which are split, promoted
 * and, for a horde, shuffled and spaced evenly. It then describes the finished schedule to the
 * wave bar and lets the countdown run. The schedule must come out in falling order of time,
 * because it is consumed from the front.
 */
#include <numeric>

#include "battle/DropItemBehaviour.h"
#include "battle/WaveController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Random.h"
#include "framework/QuarnInjector.h"
#include "interface/UIWaveController.h"
#include "tutorials/TutorialController.h"

namespace vallum {
namespace {

namespace Config = ConfigPrefsController;

// The numeric value is passed on when the number of soldiers is looked up, so the order matters.
enum class WaveKind { Horde, Army, Elephants };

constexpr int kFirstSpecialWave = 5;
constexpr float kSecondsPerElephant = 12;
/// A great elephant stands for this many small ones.
constexpr int kGreatElephantWorth = 4;

constexpr Array<UnitType, 4> kKinds{UnitType::Archer, UnitType::Mounted, UnitType::Spear, UnitType::Sword};
// Each kind stands twice, so the same draw from four entries serves both tables.
constexpr Array<UnitType, 4> kEarlyKinds{UnitType::Archer, UnitType::Archer, UnitType::Spear, UnitType::Spear};
constexpr int kLastEarlyTutorialStep = 10;

int Wave() {
    return PlayerPrefsController::playerWave();
}

// When a wave matches both periods, elephants win over the army.
WaveKind KindOfWave(int wave) {
    if (wave < kFirstSpecialWave) return WaveKind::Horde;
    if (Config::MatchesPeriod(wave, Config::gameBalance.waveElephantPerWave)) return WaveKind::Elephants;
    return Config::MatchesPeriod(wave, Config::gameBalance.waveArmyPerWave) ? WaveKind::Army : WaveKind::Horde;
}

}  // namespace

void WaveController::StartWave() {
    const WaveKind kind = KindOfWave(Wave());
    // Set before any composing, since both the cohorts and the elephants are counted from it.
    amountSoldiers = Config::GetUnitsBarbarianAmount(Wave(), static_cast<int>(kind));
    const Faction faction = Config::GetFaction(Wave());

    if (kind == WaveKind::Elephants) {
        CreateWaveElephants();
        uiWaveController->SetPhaseAction(BarType::Elephants, Faction::Orcs, {}, {}, {});
    } else if (kind == WaveKind::Army) {
        const bool withRam = Config::MatchesPeriod(Wave(), Config::gameBalance.waveSiegePerWave);
        CreateWaveArmy(false, withRam);
        List<UnitType> lastKinds = MiniWaveKinds(2);
        if (withRam) lastKinds.push_back(UnitType::Siege);
        uiWaveController->SetPhaseAction(BarType::Army, faction, MiniWaveKinds(0), MiniWaveKinds(1), lastKinds);
    } else {
        CreateWaveArmy(true, false);
        for (ScheduledCohort& cohort : schedule) {
            // Done before HordeKinds reads the schedule, so the bar of the first wave shows spears
            // too.
            if (Wave() == 1) cohort.type = UnitType::Spear;
        }
        uiWaveController->SetPhaseAction(BarType::Horde, faction, HordeKinds(), {}, {});
    }

    Inject<DropItemBehaviour>()->StartWave();
    // Comes last, so OnFrame never counts down over a half-built schedule.
    isWavePlaying = true;
}

// The tolerance of one line separation catches both lines of a mini wave: for the first, 48 and 45
// match while 28 does not. A single kind is returned twice, and a mini wave without cohorts gives
// two archers.
List<UnitType> WaveController::MiniWaveKinds(int miniWave) const {
    List<UnitType> pair;
    for (const ScheduledCohort& cohort : schedule) {
        if (cohort.type == UnitType::Siege || std::abs(cohort.time - timeMiniWaves[miniWave]) > timeSeparationLines)
            continue;
        if (pair.empty()) pair.assign(2, cohort.type);
        if (cohort.type != pair[0]) pair[1] = cohort.type;
    }
    pair.resize(2, UnitType::Archer);
    return pair;
}

// Gives the first kind and the first one that differs from it, or the same kind twice. An empty
// schedule gives two archers.
List<UnitType> WaveController::HordeKinds() const {
    const UnitType first = schedule.empty() ? UnitType::Archer : schedule[0].type;
    const auto other =
        std::ranges::find_if(schedule, [&](const ScheduledCohort& cohort) { return cohort.type != first; });
    return {first, other == schedule.end() ? first : other->type};
}

void WaveController::CreateWaveArmy(bool isHorde, bool spawnBoss) {
    schedule.clear();
    const Faction faction = Config::GetFaction(Wave());
    SplitIntoCohorts(faction, DrawLineKinds(), isHorde);
    // Promotion comes before the ram is added, because a ram's level is the number of its template
    // and must not be overwritten.
    PromoteCohorts(GetAdvancedSoldiersCount(Wave(), schedule.Count(), faction));
    if (spawnBoss) {
        schedule.push_back({.time = timeSpawnBoss,
                            .faction = faction,
                            .size = 1,
                            .type = UnitType::Siege,
                            .level = static_cast<int>(faction) - 1});
    }

    if (isHorde) {
        SpreadAsHorde();
    } else {
        // By default 48 + 5 = 53, so the first line appears five seconds into the wave.
        StartCountdown(timeMiniWaves[0] + timeComplement);
    }
}

WaveController::LineKinds WaveController::DrawLineKinds() const {
    const bool early = tutorialController && tutorialController->currentTutorialIndex <= kLastEarlyTutorialStep;
    LineKinds kinds;
    for (UnitType& kind : kinds) kind = (early ? kEarlyKinds : kKinds)[Random::Range(0, 4)];
    for (int line = 0; line < kinds.Count(); line += LINES_PER_MINI_WAVES) {
        while (kinds[line] == kinds[line + 1]) kinds[line] = kKinds[Random::Range(0, 4)];
    }
    return kinds;
}

void WaveController::SplitIntoCohorts(Faction faction, const LineKinds& kinds, bool isHorde) {
    // At each of the three levels, what one part could not place is handed on to the next.
    float waveLeft = 0;
    for (int miniWave = 0; miniWave < MINI_WAVES; ++miniWave) {
        waveLeft = static_cast<float>(amountSoldiers) / MINI_WAVES + std::max(waveLeft, 0.0f);
        const float lineShare = waveLeft / LINES_PER_MINI_WAVES;
        float lineLeft = 0;
        for (int line = 0; line < LINES_PER_MINI_WAVES; ++line) {
            // The small addition below can spend slightly more than the share, so a negative rest
            // counts as zero.
            lineLeft = lineShare + std::max(lineLeft, 0.0f);
            const float cohortShare = lineLeft / COHORTS_PER_LINE;
            float cohortLeft = 0;
            for (int lane = 0; lane < COHORTS_PER_LINE; ++lane) {
                // The addition keeps a sum such as 0.3333 + 1.6667 from ending just under 2 and
                // losing a soldier to truncation.
                cohortLeft = cohortLeft > 0 ? cohortLeft + cohortShare + FIXED_FLOATING_VALUE : cohortShare;
                const int size = std::min(ToInt(cohortLeft), MAX_UNITS_PER_COHORT);
                // The share is not lost: at 0.4 per lane the rest grows to 0.8 and then 1.2, and
                // the third lane gets one soldier.
                if (size < 1) continue;
                cohortLeft -= size;
                lineLeft -= size;
                waveLeft -= size;
                // Times run 48, 45, 28, 25, 8, 5 by default, which is already falling order. A
                // horde draws each cohort's kind from the first two entries, so it has at most two
                // kinds, while an army gives each line its own.
                schedule.push_back(
                    {.time = timeMiniWaves[miniWave] - timeSeparationLines * line,
                     .faction = faction,
                     .size = size,
                     .type = kinds[isHorde ? Random::Range(0, 2) : miniWave * LINES_PER_MINI_WAVES + line],
                     .position = lane});
            }
        }
    }
}

// The search starts behind a random cohort and goes round until it finds one not yet promoted. If
// all are, it stops where it began. CreateWaveArmy never asks for more than there are cohorts, so
// an empty schedule skips the loop.
void WaveController::PromoteCohorts(int count) {
    for (; count > 0; --count) {
        const int chosen = Random::Range(0, schedule.Count());
        int index = chosen;
        do {
            index = (index + 1) % schedule.Count();
        } while (index != chosen && schedule[index].level == 1);
        schedule[index].level = 1;
    }
}

// Ten cohorts give 34 seconds and a step of 3.4, so they spawn at 30.6, 27.2 and so on down to 0.
// The growing schedule serves as the counter for both time and lane. Without cohorts the loop
// never runs and nothing is divided by zero.
void WaveController::SpreadAsHorde() {
    const int count = schedule.Count();
    StartCountdown(timeWaveDurationPerCohort * count);

    List<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    const List<ScheduledCohort> ordered = std::exchange(schedule, {});
    for (const int index : Shuffle(indices)) {
        ScheduledCohort cohort = ordered[index];
        // Rounding must not push the last one below 0, where it would never spawn.
        cohort.time = std::max(waveTime - (schedule.Count() + 1) * waveTime / count, 0.0f);
        cohort.position = schedule.Count() % COHORTS_PER_LINE;
        schedule.push_back(cohort);
    }
}

void WaveController::CreateWaveElephants() {
    schedule.clear();
    // Three elephants give 38 seconds and spawn at 38, 26 and 14: the first at once, the last with
    // 14 seconds to go.
    StartCountdown(kSecondsPerElephant * amountSoldiers + 2);

    const int period = Config::gameBalance.waveElephantPerWave;
    // The worth decides only how many are great, not how many come. Wave 30 with a period of 5
    // gives 6: one great elephant uses up 4, and those after it are small.
    int worth = period == 0 ? 0 : ToInt(static_cast<double>(Wave()) / period);
    for (int i = 0; i < amountSoldiers; ++i) {
        const bool great = worth >= kGreatElephantWorth;
        worth -= great ? kGreatElephantWorth : 1;
        schedule.push_back({.time = waveTime - kSecondsPerElephant * i,
                            .faction = Faction::Goblins,
                            .size = 1,
                            .type = UnitType::Siege,
                            .position = i % COHORTS_PER_LINE,
                            .level = great,
                            .isHero = true});
    }
}

// The advanced share rises linearly within the faction's band of waves. If band 1 ran from 0 to
// 100, it would be 0 up to wave 25, (60 - 25) / 70 = 0.5 at wave 60 and full from wave 95.
// Factions outside the bands get none.
int WaveController::GetAdvancedSoldiersCount(int wave, int soldiers, Faction faction) {
    const Array<int, 5> bandEnds{0, Config::GOBLINS_WAVE_END, Config::SKELETONS_WAVE_END, Config::WOLVES_WAVE_END,
                                 Config::ORCS_WAVE_END};
    const int band = static_cast<int>(faction);
    if (band < 1 || !bandEnds.HasIndex(band)) return 0;

    const float start = bandEnds[band - 1], length = bandEnds[band] - start;
    return RoundToInt(Clamp01((wave - start - 25 * band) / (length - 30 * band)) * soldiers);
}

List<int> WaveController::Shuffle(List<int>& arrayToShuffle) {
    List<int> shuffled;
    while (!arrayToShuffle.empty()) {
        const auto pick = arrayToShuffle.begin() + Random::Range(0, arrayToShuffle.Count());
        // Read before the erase, which invalidates the iterator.
        shuffled.push_back(*pick);
        arrayToShuffle.erase(pick);
    }
    return shuffled;
}

float WaveController::CalculateWaveBudget() {
    const auto& budgets = Config::gameBalance.waveBudget;
    // Waves count from 1 and the list from 0. Past its end the budget is linear: with a delta of
    // 50, wave 12 gets 600.
    return budgets.HasIndex(Wave() - 1) ? budgets[Wave() - 1] : Config::gameBalance.waveDelta * Wave();
}

}  // namespace vallum

/*
 * Holds a battle at a steady load, so that its frames can be measured for as long as a caller
 * likes. The constructor starts a wave, empties its schedule and clears the finish flag. After
 * that each call of Frame mends the gate, brings in soldiers and fires the defences when the frame
 * counter says so, and then runs one frame of the game. The cap on soldiers is read at each
 * reinforcement, so a caller may change it between frames.
 */
#include "bench/EndlessBattle.h"

#include "battle/CatapultController.h"
#include "battle/MainController.h"
#include "battle/Roster.h"
#include "battle/TowerController.h"
#include "battle/UpgradesController.h"
#include "battle/WaveController.h"

#include "engine/core/Random.h"
#include "framework/QuarnInjector.h"
#include "pilot/Hands.h"

namespace vallum {
namespace {

constexpr int kFramesBetweenCohorts = 7;
// Three seconds of battle at 30 frames a second.
constexpr int kFramesBetweenVolleys = 90;

}  // namespace

EndlessBattle::EndlessBattle() {
    Inject<MainController>()->StartWave(true);
    Inject<WaveController>()->schedule.clear();
    MainController::ExpectingFinishGame = false;
}

void EndlessBattle::Frame() {
    Inject<MainController>()->gateLifeActual = Inject<MainController>()->gateLife;
    // The counter is still 0 on the first call, so that one reinforces and fires at once.
    if (frames_ % kFramesBetweenCohorts == 0) Reinforce();
    if (frames_ % kFramesBetweenVolleys == 0) Volley();
    Hands::Frame();
    ++frames_;
}

int EndlessBattle::Soldiers() {
    return Roster::Of(CohortStance::Attacker).Count() + Roster::Of(CohortStance::Defender).Count();
}

void EndlessBattle::Reinforce() const {
    UpgradesController& field = *Inject<UpgradesController>();
    const auto kind = static_cast<UnitType>(Random::Range(0, 4));
    // A lowered cap removes nobody: spawning just stops until losses bring the side below it.
    if (Roster::Of(CohortStance::Attacker).Count() < soldiersASide) {
        field.SpawnUnitBarbarian(CohortStance::Attacker, Faction::Orcs, kind, Random::Range(0, 2), 8,
                                 Random::Range(0, 3));
    }
    if (Roster::Of(CohortStance::Defender).Count() < soldiersASide) {
        field.SpawnUnitRoman(false, 0, CohortStance::Defender, Faction::Humans, kind, false, 0, 0);
    }
}

void EndlessBattle::Volley() {
    const UpgradesController& field = *Inject<UpgradesController>();
    for (TowerController* ballista : field.towersController) ballista->ShootVolt();
    for (CatapultController* catapult : field.catapultsController) {
        catapult->ShootBoulder({Random::Range(54.0f, 64.0f), 0, Random::Range(-4.0f, 4.0f)});
    }
}

}  // namespace vallum

#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/List.h"

namespace vallum {

/// One wave of a campaign: all tries at it and what the player did after each, and then where the player stands.
struct WaveRecord {
    int wave = 0;
    int tries = 0;
    bool won = false;
    /// Of the last try.
    float seconds = 0, wallLeft = 0;
    /// After the last try, the gold paid for some upgrade.
    bool couldBuy = false;
    int bought = 0;
    int marches = 0;
    int interstitials = 0;

    float gold = 0;
    int level = 0, wall = 0, archers = 0, towers = 0, catapults = 0;
    /// The levels of all lines of soldiers, and of all heroes.
    int soldiers = 0, heroes = 0;
    int cities = 0;
    /// How many units, towers, catapults, powers and heroes the player has.
    int arsenal = 0;
    bool anyTrackFull = false;
    /// A kill still changes the float that holds the gold.
    bool killsCount = false;

    /// Fills in where the player stands.
    void TakeStock();
};

/// The record of a campaign, and how it measures up to what a balanced game should be.
struct Chronicle {
    List<WaveRecord> waves;

    /// "waves", and "goals" with `goal`, `measured` and `met` for each that the waves played can tell of.
    nlohmann::json Report() const;
};

}  // namespace vallum

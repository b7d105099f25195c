#pragma once

#include <gtest/gtest.h>

#include "battle/Cohort.h"
#include "battle/CohortSoldier.h"
#include "battle/GateController.h"
#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "engine/Loop.h"
#include "support/LogCapture.h"
#include "support/PackagedBalance.h"

namespace vallum {

/// The battlefield with a bare gate during a defence wave, and the game's own templates to put on it. The controllers
/// stand idle, so nothing spawns and no battle ends by itself.
class Arena : public testing::Test {
protected:
    struct Troops {
        std::string path;
        CohortStance stance = CohortStance::Attacker;
        Vec3 position{0};
        int soldiers = 1;
        float hp = 1000, attack = 10, defence = 0;
        HeroeType escortOf = HeroeType::None;
    };

    GameBalance& balance = LoadPackagedBalance();
    Handle<MainController> battle;
    Handle<UpgradesController> field;
    Handle<GateController> gate;

    void SetUp() override;
    void TearDown() override;

    /// The path is that below "Soldiers/".
    Cohort& Spawn(const Troops& troops);
    /// One soldier, who neither decides nor moves.
    CohortSoldier& Dummy(const Troops& troops);
    /// Removes every cohort.
    void Clear();
    /// Returns whether the condition came to hold within that many seconds.
    static bool RunUntil(const std::function<bool()>& condition, float seconds);

private:
    LogCapture log_;
};

}  // namespace vallum

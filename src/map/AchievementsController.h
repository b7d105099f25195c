#pragma once

#include "engine/scene/Object.h"

namespace vallum {

/// Reports to the game services every achievement that the progress fulfils, again at every check.
class AchievementsController : public Behaviour {
public:
    /// Those earned by colonies, heroes, mercenaries and conquest.
    void CheckAchievementsMap();
    /// Those earned by waves and unit technologies.
    void CheckAchievementsWave();

    void OnCreate() override;
};

}  // namespace vallum

#pragma once

#include "data/Enums.h"
#include "engine/scene/Object.h"

namespace vallum {

/// Carries the army chosen on the map into the battle scene, on an object named "WaveRoman" that survives the load.
/// Slot s lies in row s / 6 and column s % 6.
class WaveRoman : public Behaviour {
public:
    static constexpr int kColumns = 6;
    static constexpr int kSlots = 3 * kColumns;
    template <class T>
    using Slots = Array<T, kSlots>;

    Slots<Faction> unitsFactionSelected;
    Slots<ArmyType> unitTypeSelected;
    Slots<int> unitIndexSelected;
    Slots<int> unitLevelSelected;

    void OnCreate() override { Owner().KeepAcrossScenes(); }

    void SetData(const Slots<Faction>& factions, const Slots<ArmyType>& types, const Slots<int>& indices,
                 const Slots<int>& levels) {
        unitsFactionSelected = factions;
        unitTypeSelected = types;
        unitIndexSelected = indices;
        unitLevelSelected = levels;
    }
};

}  // namespace vallum

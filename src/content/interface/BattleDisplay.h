#pragma once

#include "engine/scene/Object.h"

namespace vallum {

/// The places of the display that are left to other areas. Each lines up its children, which are `Place::Sized`.
struct DisplaySlots {
    /// Under the gold counter, on every screen: 190 by 30, for the colonies' income.
    Object& income;
    /// Down the right edge of the home screen, under the options and the store: icons of 84 by 84.
    Object& homeIcons;
    /// At the bottom left, about 420 by 130: before the assault on a city, and (on every screen) for during it.
    Object& potions;
    Object& activePotions;
};

/// Adds `UIController` and its helpers to the object that carries the battle's controllers, and builds all that they
/// show. `canvasUpgradeBank` and `canvasUpgradeSorcererTower` are left as empty world canvases over their buildings.
DisplaySlots BuildBattleDisplay(Object& gameController);

}  // namespace vallum

#pragma once

#include "content/interface/BattleDisplay.h"
#include "content/kit/Kit.h"
#include "interface/UIController.h"
#include "interface/UIWaveController.h"

// The parts of the battle display, in the order in which they are built.
namespace vallum::Display {

/// What stays at the top on every screen: the bars, the counters and the side icons.
void BuildStats(UIController& ui);
struct WaveBar {
    UIWaveController& controller;
    Image& fill;
};
WaveBar BuildWaveBar(Object& gameController, Object& panel);
/// Hidden at first.
void BuildBoostSwitches(Object& stats);
void BuildHome(UIController& ui);
void BuildWallButtons(UIController& ui);
void BuildCastlePanel(UIController& ui);
void BuildFight(UIController& ui);

void RegisterStatsTemplates();
void RegisterBanners();
void RegisterBoostWindows();

/// The distance that everything keeps from the edge of the screen.
inline constexpr float kMargin = 14;

/// The small square buttons down the top right corner, counted from 0.
inline Place CornerButton(int index) {
    return Place::At(Anchor::kTopRight, {-kMargin, -10.0f - 72 * index}, {66, 66});
}

}  // namespace vallum::Display

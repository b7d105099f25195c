/*
 * Holds the fixed mixing levels for music, interface and battle sounds, along with the speeds of
 * the music's fades. A group's own factor scales all its sounds at once, so a single sound is
 * tuned by its own factor alone.
 */
#pragma once

#include "engine/core/List.h"

/// Volume factors. A sound plays at the master's times its group's times its own.
namespace vallum::AudioPrefsController {

// Reaches every sound: a horse's gallop plays at 0.9 * 1 * 0.1 = 0.09.
inline constexpr float volumeMaster = 0.9f;

inline constexpr float volumeMusic = 1;
inline constexpr float volumeMusicUpgrade = 0.7f;
// Indexed from 0: the first track plays at 0.9 * 1 * 0.9 = 0.81, the second at 0.63.
inline constexpr Array<float, 2> volumeMusicDefence{{0.9f, 0.7f}};  ///< by track
inline constexpr float volumeMusicMap = 1;
inline constexpr float volumeMusicAttack = 0.55f;
inline constexpr float volumeMusicAttackStarted = 0.25f;

// Speeds of fading, not volumes, so they stay out of the product.
inline constexpr float volumeMusicFadeOffBattleSpeed = 0.2f;
inline constexpr float volumeMusicFadeOffScreenSpeed = 0.35f;
inline constexpr float volumeMusicFadeOnSpeed = 0.1f;
inline constexpr float volumeMusicFadeOnMapSpeed = 0.3f;

inline constexpr float volumeUI = 0.9f;

inline constexpr float volumeBattleHorseGallop = 0.1f;
inline constexpr float volumeBattleElephantTrump = 1;
// The factor of the whole battle group, though it stands among the single sounds.
inline constexpr float volumeBattle = 1;
inline constexpr float volumeBattleCatapultReload = 0.3f;
inline constexpr float volumeBattleCatapultShoot = 1;
inline constexpr float volumeBattleTowerShoot = 0.85f;
inline constexpr float volumeBattleBoulderHitGround = 1;
inline constexpr float volumeBattleGateOpen = 1;
inline constexpr float volumeBattleGateDestroy = 1;
inline constexpr float volumeBattlePowerWarcry = 0.75f;
inline constexpr float volumeBattlePowerArrowHit = 0.2f;
inline constexpr float volumeBattlePowerBoulderStart = 1;
inline constexpr float volumeBattlePowerBoulderHit = 1;
inline constexpr float volumeBattleWallArrow = 1;
inline constexpr float volumeBattleMelee = 0.6f;
inline constexpr float volumeBattleSiegeAttack = 1;
inline constexpr float volumeBattleRanged = 0.9f;
inline constexpr float volumeBattleHittedRanged = 1;
inline constexpr float volumeBattleDie = 0.4f;

}  // namespace vallum::AudioPrefsController

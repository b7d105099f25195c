/*
 * Names the tags that the code compares and searches for. Each string has to match the tag on the
 * objects exactly, odd spelling included, or lookups and hits fail.
 */
#pragma once

#include <string_view>

/// The tags by which soldiers and missiles know what they touch.
namespace vallum::BattleTag {

inline constexpr std::string_view kController = "GameController";
inline constexpr std::string_view kGate = "Gate";
inline constexpr std::string_view kFloor = "Floor";
inline constexpr std::string_view kBarrier = "WallBoundarie";
inline constexpr std::string_view kFieldStart = "BattlefieldStart";
inline constexpr std::string_view kFieldEnd = "BattlefieldEnd";

inline constexpr std::string_view kAttacker = "CohortAttack";
inline constexpr std::string_view kDefender = "CohortDefence";
inline constexpr std::string_view kAttackerHitBox = "ArrowReceiverAttack";
inline constexpr std::string_view kDefenderHitBox = "ArrowReceiverDefence";

// These sit on the missile, not on its target. `ArrowBehaviour::StopsAt` singles out the
// attackers' and the gate's; the other two both seek attackers.
inline constexpr std::string_view kAttackerJavelin = "JavalineAttack";
inline constexpr std::string_view kDefenderJavelin = "JavalineDefence";
inline constexpr std::string_view kGateJavelin = "JavalineGate";
inline constexpr std::string_view kWallArrow = "ArrowDefence";

}  // namespace vallum::BattleTag

/*
 * Gives analytics events and parameters one spelling each, so that callers needn't repeat the
 * literals. The string is what identifies an event: a constant can be renamed freely, but a
 * changed string names a different event. The integers at the end go with the promo events and
 * repeat the number in their strings. Being `inline constexpr`, each constant is one shared object
 * across all the translation units that include it.
 */
#pragma once

/// The names of analytics events and of their parameters.
namespace vallum::AnaliticConstants {

inline constexpr const char* PROP_VALUE = "PropValue";
inline constexpr const char* TUTORIAL_BEGIN = "tutorial_begin";
// The common start of the step names below, for building one from a number. The number needs two
// digits: step 3 is the prefix and "03", while a bare "3" gives a name that matches none of these
// constants. A name built this way has its own storage, so compare by content and not by pointer.
inline constexpr const char* TUTORIAL_STEP_PREFIX = "new_base_tutorial_step_";
inline constexpr const char* TUTORIAL_STEP_01 = "new_base_tutorial_step_01";
inline constexpr const char* TUTORIAL_STEP_02 = "new_base_tutorial_step_02";
inline constexpr const char* TUTORIAL_STEP_03 = "new_base_tutorial_step_03";
inline constexpr const char* TUTORIAL_STEP_04 = "new_base_tutorial_step_04";
inline constexpr const char* TUTORIAL_STEP_05 = "new_base_tutorial_step_05";
inline constexpr const char* TUTORIAL_STEP_06 = "new_base_tutorial_step_06";
inline constexpr const char* TUTORIAL_STEP_07 = "new_base_tutorial_step_07";
inline constexpr const char* TUTORIAL_STEP_08 = "new_base_tutorial_step_08";
inline constexpr const char* TUTORIAL_STEP_09 = "new_base_tutorial_step_09";
inline constexpr const char* TUTORIAL_STEP_10 = "new_base_tutorial_step_10";
inline constexpr const char* TUTORIAL_STEP_11 = "new_base_tutorial_step_11";
inline constexpr const char* TUTORIAL_STEP_12 = "new_base_tutorial_step_12";
inline constexpr const char* TUTORIAL_STEP_13 = "new_base_tutorial_step_13";
inline constexpr const char* TUTORIAL_STEP_14 = "new_base_tutorial_step_14";
// Shares `new_base_tutorial_` with the steps but lacks `step_`, so a test for
// `TUTORIAL_STEP_PREFIX` doesn't catch it.
inline constexpr const char* TUTORIAL_COMPLETE = "new_base_tutorial_complete";
// A separate series of three steps. It has no `new_base_` in front, so the prefixes can't stand in
// for one another.
inline constexpr const char* TUTORIAL_GENERAL_STEP_PREFIX = "tutorial_general_step_";
inline constexpr const char* TUTORIAL_GENERAL_STEP_01 = "tutorial_general_step_01";
inline constexpr const char* TUTORIAL_GENERAL_STEP_02 = "tutorial_general_step_02";
inline constexpr const char* TUTORIAL_GENERAL_STEP_03 = "tutorial_general_step_03";
// The colonies' series has five steps, again numbered with two digits.
inline constexpr const char* TUTORIAL_COLONIES_STEP_PREFIX = "new_colonies_tutorial_step_";
inline constexpr const char* TUTORIAL_COLONIES_STEP_01 = "new_colonies_tutorial_step_01";
inline constexpr const char* TUTORIAL_COLONIES_STEP_02 = "new_colonies_tutorial_step_02";
inline constexpr const char* TUTORIAL_COLONIES_STEP_03 = "new_colonies_tutorial_step_03";
inline constexpr const char* TUTORIAL_COLONIES_STEP_04 = "new_colonies_tutorial_step_04";
inline constexpr const char* TUTORIAL_COLONIES_STEP_05 = "new_colonies_tutorial_step_05";
inline constexpr const char* OPEN_ROULETTE_DURING_TIMER = "Open_Roulette_During_Timer";
inline constexpr const char* FREE_SPIN = "Free_Spin";
inline constexpr const char* ROULETTE_BUYGEMS = "Roulette_BuyGems";
inline constexpr const char* ROULETTE_VIEWVIDEO = "Roulette_ViewVideo";
inline constexpr const char* ROULETTE_REWARD_TRYAGAIN = "Roulette_Reward_TryAgain";
inline constexpr const char* ROULETTE_REWARD_GEMS = "Roulette_Reward_Gems";
inline constexpr const char* ROULETTE_REWARD_BANK = "Roulette_Reward_Bank";
inline constexpr const char* ROULETTE_REWARD_XP = "Roulette_Reward_XP";
// Starts with `Jackpot_`, so a filter on `Roulette_` passes it by.
inline constexpr const char* JACKPOT_REWARD_XP = "Jackpot_Reward_XP";
inline constexpr const char* USER_LEVELUP = "user_levelup";
inline constexpr const char* UNIT_SWORDMEN_LEVELUP = "unit_swordmen_levelup";
// The string has the same spelling as the constant, `javeline`; respelling it would start a
// separate event.
inline constexpr const char* UNIT_JAVELINE_LEVELUP = "unit_javeline_levelup";
inline constexpr const char* UNIT_SPEAR_LEVELUP = "unit_spear_levelup";
inline constexpr const char* UNIT_MOUNTED_LEVELUP = "unit_mounted_levelup";
inline constexpr const char* UNIT_BATTERYRAM_LEVELUP = "unit_batteryram_levelup";
inline constexpr const char* AD_INTERSTITIAL = "ad_interstitial";
inline constexpr const char* AD_BANNER = "ad_banner";
inline constexpr const char* AD_BANK = "ad_bank";
inline constexpr const char* AD_GOLDPRIZE = "ad_goldprize";
inline constexpr const char* AD_ARMYPOWER = "ad_armypower";
// Has a capital inside, unlike the other `ad_` names, so an exact comparison must keep it.
inline constexpr const char* AD_SORCERER_TOWER = "ad_sorcererTower";
inline constexpr const char* AD_GENERAL = "ad_general";
inline constexpr const char* EC_CLAIMBANK = "ec_claimbank";
inline constexpr const char* EC_REWARDEDVIDEO = "ec_rewardedvideo";
inline constexpr const char* BATTLE_SPEEDDOWN = "battle_speeddown";
inline constexpr const char* BATTLE_SPEEDUP = "battle_speedup";
inline constexpr const char* PROMO_ADCLICK_1 = "Promo_AdClick_1";
inline constexpr const char* PROMO_ADCLICK_2 = "Promo_AdClick_2";
// The 3 in the constant is only its place in the row; the 5 in the string is the number that
// `VALUE_PROMO_ADCLICK_3` holds.
inline constexpr const char* PROMO_ADCLICK_3 = "Promo_AdClick_5";
inline constexpr const char* PROMO_BUY_ANY = "Promo_Buy_Any";
inline constexpr const char* INTERSTITIAL_IMPRESSION = "Interstitial_Impression";
inline constexpr const char* VIDEOREWARD_IMPRESSION = "VideoReward_Impression";
// Here too the constant counts places and the string holds the number: 1 stands for 50 and 2 for
// 100.
inline constexpr const char* PROMO_WAVE_1 = "Promo_Wave_50";
inline constexpr const char* PROMO_WAVE_2 = "Promo_Wave_100";
// From here to `PARAM_SKILLS` an event is followed by the name of its level parameter, so
// `level_up_colony` goes with `colony_level`.
inline constexpr const char* LEVEL_UP_COLONY = "level_up_colony";
inline constexpr const char* PARAM_LEVEL_UP_COLONY = "colony_level";
inline constexpr const char* LEVEL_UP_BANK = "level_up_bank";
inline constexpr const char* PARAM_LEVEL_UP_BANK = "bank_level";
inline constexpr const char* SKILLS = "skills";
inline constexpr const char* PARAM_SKILLS = "skill_level";
inline constexpr const char* VIDEO_REWARD = "VideoReward";
inline constexpr const char* NO_FILL_RATE = "NoFillRate";
// These three constants are spelled exactly like their strings.
inline constexpr const char* gamedataReset = "gamedataReset";
inline constexpr const char* currentWave = "currentWave";
inline constexpr const char* isVipUser = "isVipUser";

// Each value equals the number that ends its event's string, so the two must change together: 5
// goes with `Promo_AdClick_5` and 50 with `Promo_Wave_50`.
inline constexpr int VALUE_PROMO_ADCLICK_1 = 1;
inline constexpr int VALUE_PROMO_ADCLICK_2 = 2;
inline constexpr int VALUE_PROMO_ADCLICK_3 = 5;
inline constexpr int VALUE_PROMO_WAVE_1 = 50;
inline constexpr int VALUE_PROMO_WAVE_2 = 100;

}  // namespace vallum::AnaliticConstants

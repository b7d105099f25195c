/*
 * Lists the states and analytics categories of the services and pairs most of the enums with their
 * spelled names through kEnumNames. The names run in the order of the enumerators, so an
 * enumerator that is added, moved or removed needs the same change in its NameList. CloudStatus
 * and ConsentStatus have no names here.
 */
#pragma once

#include "data/EnumNames.h"

namespace vallum {

// TIME_OUT is a state of its own beside ERROR, so a check for ERROR alone does not catch a
// component that timed out.
enum class ComponentStatus { OFF, INITIALIZING, INITIALIZED, ERROR, TIME_OUT };
/// The outcome of the last cloud operation.
enum class CloudStatus { LOADING, SAVING, ERROR, NO_SAVE_GAME, LOCAL_PREFERED, SUCCESS };
enum class ConsentStatus { PERSONALIZED, NON_PERSONALIZED, UNKNOWN };
enum class Mediator { NONE, ADMOB, X3M };

enum class AnalyticsAdsType { NativeBanner, Banner, Interstitial, VideoReward };
enum class AnalyticsAdsAction { Impression, Click, Completed, Skip };
enum class AnalyticsAdsPosition {
    Start,
    Exit,
    Restart,
    Continue,
    Extra_Coins,
    Extra_Life,
    Extra_Damage,
    Main_Menu,
    In_Game,
    Options,
    Select_Character,
    Testing,
    Map,
    Pause,
    Potion
};
enum class AnalyticsAdsProvider { Admob, AdColony, AppLovin, Vungle, Ogury, Facebook, Other, Mediation };
enum class AnalyticsStore { IAP, Chest, Hero, Mercenary };

// clang-format off
template <> inline constexpr auto kEnumNames<ComponentStatus> =
    NameList("OFF", "INITIALIZING", "INITIALIZED", "ERROR", "TIME_OUT");
template <> inline constexpr auto kEnumNames<Mediator> = NameList("NONE", "ADMOB", "X3M");
template <> inline constexpr auto kEnumNames<AnalyticsAdsType> =
    NameList("NativeBanner", "Banner", "Interstitial", "VideoReward");
template <> inline constexpr auto kEnumNames<AnalyticsAdsAction> = NameList("Impression", "Click", "Completed", "Skip");
// Extra_Coins has the value 4 and Potion 14, and their names stand at the same places, counted
// from zero. A name left out would shift those after it.
template <> inline constexpr auto kEnumNames<AnalyticsAdsPosition> =
    NameList("Start", "Exit", "Restart", "Continue", "Extra_Coins", "Extra_Life", "Extra_Damage", "Main_Menu",
             "In_Game", "Options", "Select_Character", "Testing", "Map", "Pause", "Potion");
template <> inline constexpr auto kEnumNames<AnalyticsAdsProvider> =
    NameList("Admob", "AdColony", "AppLovin", "Vungle", "Ogury", "Facebook", "Other", "Mediation");
template <> inline constexpr auto kEnumNames<AnalyticsStore> = NameList("IAP", "Chest", "Hero", "Mercenary");
// clang-format on

/// A flag as the log spells it.
constexpr const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace vallum

#pragma once

#include <string>
#include <string_view>

#include "data/Enums.h"

/// Names of stored values, and the builders of the keys that belong to a boost.
namespace vallum::StringConstants {

inline constexpr const char* EMPTY = "";
inline constexpr const char* PLAYER_MONEY = "playerMoney";
inline constexpr const char* PLAYER_RUBIES = "playerRubies";
inline constexpr const char* VIP_USER = "vipUser";
inline constexpr const char* PLAYER_WAVE = "playerWave";
inline constexpr const char* PLAYER_LEVEL = "playerLevel";
inline constexpr const char* PLAYER_EXP = "playerExp";
inline constexpr const char* PLAYER_EXP_POINTS = "playerExpPoints";
inline constexpr const char* BANK_LEVEL = "bankLvl";
inline constexpr const char* HAS_BOUGHT_BOOSTERS = "hasBoughtBoosters";
inline constexpr const char* SHOW_BOOSTER_RELOAD_COUNTER = "showBoosterReloadCounter";
inline constexpr const char* BOOSTER_RELOAD_POPUP_SHOWED = "boosterReloadPopupShowed";
inline constexpr const char* RATED_GAME = "ratedGame";
inline constexpr const char* USER_SESSION = "userSession";
inline constexpr const char* DISCOUNT_SUFIX = "sale";
inline constexpr const char* PURCHASE_COUNTER = "purchaseCounter";
inline constexpr const char* STARTER_PACK_BOUGHT = "starterPackHasBought";
inline constexpr const char* GREATEST_VALUE_PURCHASED = "greatestValuePurchase";
inline constexpr const char* KEY_BOOST_SAVE = "{0}Boost";
inline constexpr const char* KEY_BOUGHT_BOOST_SAVE = "hasBought{0}Boost";
inline constexpr const char* LOC_KEY_BOOST = "STORE/{0}_boost";
inline constexpr const char* LOC_KEY_BOOST_DESCRIPTION = "STORE/{0}_boost_description";
inline constexpr const char* KEY_BOOST_CLOUDSAVE = "{0}Booster";

// A boost's name is that of its `BoostType`, in any letter case. The first three throw for any other.

/// The key of the stock: "shieldBoost".
const std::string& GetKeyBoostSave(BoostType boostType);
const std::string& GetKeyBoostSave(std::string_view boostName);
/// The key that marks it as bought once: "hasBoughtShieldBoost". The spelling of the first call for a type stays.
const std::string& GetKeyBoughtBoostSave(std::string_view boostName);
std::string GetBoostLocKey(std::string_view boostName);
std::string GetBoostDescriptionLocKey(std::string_view boostName);
/// Its member of the cloud snapshot: "shieldBooster".
std::string GetKeyBoostCloudSave(BoostType boostType);

}  // namespace vallum::StringConstants

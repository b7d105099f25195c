// Subscriptions, boosts, potions and purchases in the progress.

#include "data/AnaliticConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/EnumNames.h"
#include "data/PlayerPrefsController.h"
#include "data/ProgressFields.h"
#include "data/StringConstants.h"
#include "economy/TimeLapseModel.h"
#include "engine/core/Log.h"
#include "framework/QuarnInjector.h"
#include "services/QuarnEngine.h"

namespace vallum::PlayerPrefsController {

// Each track is spread over three keys that start with its id, and the getters below build the
// same names, so a suffix must change in both places. One flush after the loop covers all tracks.
void SetSubscriptionTimeLapses(std::span<const TimeLapseModel> timeLapseModels) {
    for (const TimeLapseModel& track : timeLapseModels) {
        Prefs::SetString(track.id() + "NextDate", track.nextClaimDate.ToBinaryText());
        Prefs::SetInt(track.id() + "Claims", track.claims);
        Prefs::SetInt(track.id() + "Claimed", track.claimed);
    }
    Prefs::Flush();
}

void SetSubscriptionTimeLapse(const TimeLapseModel& timeLapseModel) {
    // Views the single model as a span of one, so it takes the same path, flush included.
    SetSubscriptionTimeLapses({&timeLapseModel, 1});
}

void DeleteSubscriptionTimeLapses(std::span<const TimeLapseModel> timeLapseModels) {
    for (const TimeLapseModel& track : timeLapseModels) DeleteGiftTrack(track.id());
    Prefs::Flush();
}

DateTime GetSubscriptionRewardClaimNextDate(const std::string& key) {
    // The key is a temporary string that lives until the end of this statement. Reading in the
    // same expression is therefore required; a `Stored` kept in a variable would point to freed
    // text.
    return Stored<DateTime>((key + "NextDate").c_str())();
}

int GetSubscriptionRewardClaims(const std::string& key) {
    return Prefs::GetInt(key + "Claims");
}

int GetSubscriptionRewardClaimed(const std::string& key) {
    return Prefs::GetInt(key + "Claimed");
}

float GetBuff(BuffType buffId) {
    return Prefs::GetFloat(BuffKey(buffId));
}

void ClearBuff() {
    // With the keys gone, `GetBuff` returns 0, which stands for no buff. Nothing is flushed here.
    for (const BuffType type : AllValues<BuffType>()) Prefs::DeleteKey(BuffKey(type));
}

int GetBoostValue(BoostType boostType) {
    return Prefs::GetInt(StringConstants::GetKeyBoostSave(boostType));
}

int GetBoostValue(std::string_view boostName) {
    return Prefs::GetInt(StringConstants::GetKeyBoostSave(boostName));
}

void SetBoostValue(std::string_view boostName, int value) {
    Prefs::SetInt(StringConstants::GetKeyBoostSave(boostName), value);
}

bool HasAnyBoost() {
    constexpr auto kTypes = AllValues<BoostType>();
    // A boost counts while at least one wave of it is in stock, whether or not its battle switch
    // is on.
    return std::any_of(kTypes.begin(), kTypes.end(), [](BoostType type) { return GetBoostValue(type) > 0; });
}

bool GetBoostStatus(BoostType boostType) {
    switch (boostType) {
        case BoostType::DAMAGE: return boostsStatus[0];
        case BoostType::HP: return boostsStatus[1];
        case BoostType::RECHARGE: return boostsStatus[2];
        // Boosts other than these three have no entry in `boostsStatus` and so are reported as
        // off.
        default: return false;
    }
}

int GetGraftPotionId() {
    return sorcererPotionId();
}

void ClearCraftPotion() {
    // -1 is also the default of this key, so a cleared craft reads like one never begun. The time
    // stamp is left as it was.
    sorcererPotionId = -1;
}

std::string GetCraftPotionTimeStamp() {
    return sorcererTimeStamp();
}

void AddPotion(std::string_view potionName, int amount) {
    // The sum stops at the limit of int instead of wrapping round.
    Prefs::SetInt(PotionKey(potionName), SaturatingAdd(GetPotionAmount(potionName), amount));
}

int GetPotionAmount(std::string_view potionName) {
    return Prefs::GetInt(PotionKey(potionName));
}

void RegisterPurchase(std::string_view iapName, double price, std::string_view symbol) {
    constexpr Stored<int> counter{StringConstants::PURCHASE_COUNTER};
    // The counter is stored at once, so both later reads see the new number: the first purchase on
    // a fresh counter is written under "purchase1" and its record begins with "1;".
    counter += 1;
    const std::string record =
        fmt::format("{};{};{};{};{};{};{}", counter(), iapName, symbol, FloatText(static_cast<float>(price)),
                    userSession(), playerWave(), ConfigPrefsController::ServerTime().ToString());
    Prefs::SetString(fmt::format("purchase{}", counter()), record);
    Log::Info("PURCHASE REGISTERED");
    Log::Info(record);
}

int promoAdClickCount() {
    return Prefs::GetInt("adClickCount");
}

void SetPromoAdClickCount(int value) {
    using namespace AnaliticConstants;
    // Each call compares the new count with one exact value, so at most one event fits a count
    // when the three values differ, and a count that skips a value sends nothing for it.
    TrySendPromoClick(value, VALUE_PROMO_ADCLICK_1, PROMO_ADCLICK_1);
    TrySendPromoClick(value, VALUE_PROMO_ADCLICK_2, PROMO_ADCLICK_2);
    TrySendPromoClick(value, VALUE_PROMO_ADCLICK_3, PROMO_ADCLICK_3);
    Prefs::SetInt("adClickCount", value);
}

void TrySendPromoClick(int value, int adClickValue, const std::string& analiticName) {
    if (value != adClickValue) return;
    // Without an engine the event is dropped, yet `SetPromoAdClickCount` still stores the count.
    if (auto engine = Inject<QuarnEngine>()) engine->SendAnalyticCustom(analiticName);
}

}  // namespace vallum::PlayerPrefsController

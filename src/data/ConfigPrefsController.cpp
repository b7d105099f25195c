/*
 * Looks up definitions in the active balance, tracks the boosts and potions in use, and chooses
 * the current offer with its countdown. The look-ups return pointers into `gameBalance`, so a
 * result must not outlive a replacement of the balance. Boosts move from the stored stock to flags
 * in memory, which the factor functions then read. Offers depend on `ServerTime` and on the
 * starter pack's stored date, which `GetActiveOffer` sets on first use.
 */
#include "data/ConfigPrefsController.h"

#include "data/EnumNames.h"
#include "data/PlayerPrefsController.h"
#include "data/StringConstants.h"
#include "engine/core/Log.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "services/QuarnEngine.h"

namespace vallum::ConfigPrefsController {
namespace {

namespace Progress = PlayerPrefsController;

// Scans from the front, so the first of several matching rows wins.
template <class T, class Matches>
const T* Find(const List<T>& table, Matches matches) {
    const auto found = std::find_if(table.begin(), table.end(), matches);
    return found == table.end() ? nullptr : &*found;
}

// A caller can't tell a miss from a hit on the first row. The empty check comes first because
// `front` needs an element.
template <class T, class Matches>
const T* FindOrFirst(const List<T>& table, Matches matches) {
    const T* found = Find(table, matches);
    return found || table.empty() ? found : &table.front();
}

// Serves both the choice of the offer and its countdown, so the two agree. The date must have been
// set by `GetActiveOffer`.
DateTime StarterPackEnd(const OfferDefinition& offer) {
    return Progress::starterPackDate.AddHours(offer.durationInHours);
}

/// The last minute of a day that is so many days ahead.
DateTime LastMinute(DateTime now, int daysAhead) {
    // 1439 minutes is 23:59. At 14:30 the line below adds 1439 - 840 - 30 = 569 minutes; the
    // seconds of `now` are kept.
    constexpr int kLastMinuteOfDay = 24 * 60 - 1;
    return now.AddDays(daysAhead).AddMinutes(kLastMinuteOfDay - 60 * now.Hour() - now.Minute());
}

// Counting from Sunday as 0, a special offer on Monday runs 5 - 1 = 4 days ahead, to Friday. A
// weekend offer gets 1 on Saturday and, thanks to the remainder, 0 on Sunday. Any other type ends
// at once.
DateTime OfferEnd(const OfferDefinition& offer, DateTime now) {
    const int weekday = static_cast<int>(now.Weekday());
    switch (offer.offerType) {
        case OfferType::STARTER_PACK: return StarterPackEnd(offer);
        case OfferType::SPECIAL_OFFER: return LastMinute(now, static_cast<int>(DayOfWeek::Friday) - weekday);
        case OfferType::WEEKEND: return LastMinute(now, (7 - weekday) % 7);
        default: return now;
    }
}

// Both arguments share `N`, so a list of the wrong length doesn't compile.
template <std::size_t N>
void TranslateNames(Array<std::string, N>& names, const char* const (&units)[N]) {
    for (int i = 0; i < names.Count(); ++i) names[i] = ToUpper(Translate(std::string("MAP/invasion_unit_") + units[i]));
}

}  // namespace

GameBalance gameBalance;

// Goes by the enum's name, so a row must carry that name, in any case of letters, to be found.
const BoostDefinition* GetBoostDefinition(BoostType boostType) {
    return GetBoostDefinition(NameOf(boostType));
}

const BoostDefinition* GetBoostDefinition(std::string_view name) {
    return FindOrFirst(gameBalance.boostDefinitions,
                       [&](const auto& boost) { return EqualsIgnoreCase(boost.name, name); });
}

// Compares the exact case, unlike boosts and potions.
const BuffDefinition* GetBuffDefinition(std::string_view id) {
    return FindOrFirst(gameBalance.buffDefinitions, [&](const auto& buff) { return buff.id == id; });
}

const PotionDefinition* GetPotionDefinition(std::string_view name) {
    return FindOrFirst(gameBalance.potions,
                       [&](const auto& potion) { return EqualsIgnoreCase(potion.potionName, name); });
}

const SubscriptionDefinition* GetSubscriptionDefinition(std::string_view subscriptionId) {
    return Find(gameBalance.subscriptions, [&](const auto& subscription) { return subscription.id == subscriptionId; });
}

const SubscriptionDefinition* GetSubscriptionDefinitionByIAP(std::string_view iapName) {
    return Find(gameBalance.subscriptions, [&](const auto& subscription) { return subscription.iapName == iapName; });
}

// Needs a row for exactly the player's current wave; there is no nearest match.
const FineTuningDefinition* GetFineTuning() {
    return Find(gameBalance.fineTunings,
                [wave = Progress::playerWave()](const auto& tuning) { return tuning.waveIndex == wave; });
}

// Each call takes from the stock, so call it once per battle: a stock of 3 activates the boost and
// stores 2. A stock of 0 clears the flag, so nothing lingers from the battle before.
void ActivateBoosts() {
    for (const BoostType type : AllValues<BoostType>()) {
        const int stock = Progress::GetBoostValue(type);
        activatedBoosts[static_cast<int>(type)] = stock > 0;
        if (stock > 0) Prefs::SetInt(StringConstants::GetKeyBoostSave(type), stock - 1);
    }
    // Once after the loop, to cover all the changed stocks together.
    Prefs::Flush();
}

// Clears only the flags; the stock already taken isn't given back.
void DeactivateBoosts() {
    activatedBoosts.fill(false);
}

bool IsBoostActivated(BoostType boostType) {
    return activatedBoosts[static_cast<int>(boostType)];
}

// Reads the definition only for an activated boost, so the table must have a row by then.
float GetActiveBoostFactor(BoostType boostType) {
    return IsBoostActivated(boostType) ? GetBoostDefinition(boostType)->modifier : 1;
}

int GetPotionsSelected(std::string_view potionName) {
    return static_cast<int>(std::count_if(activatedPotions.begin(), activatedPotions.end(), [&](const auto& slot) {
        // Without the check for empty slots, an empty name would count the free ones.
        return !slot.empty() && EqualsIgnoreCase(slot, potionName);
    }));
}

// Equal potions add up instead of compounding: two with a modifier of 0.25 give 1.5.
float GetTotalPotionsModifier(std::string_view potionName) {
    const int selected = GetPotionsSelected(potionName);
    return selected > 0 ? 1 + GetPotionDefinition(potionName)->modifier * selected : 1;
}

DateTime ServerTime() {
    if (auto engine = Inject<QuarnEngine>()) return engine->GetServerTime();
    return DateTime::UtcNow();
}

const OfferDefinition* GetActiveOffer() {
    const DateTime now = ServerTime();
    // Has to come before the test below, which reads the date through `StarterPackEnd`. The flag
    // keeps later calls from restarting the clock.
    if (!Progress::starterPackHasShown) {
        Progress::starterPackDate = now;
        Progress::starterPackHasShown = true;
        Progress::SaveStarterPack();
    }
    const bool isStarter =
        Progress::starterPackBonus && !Progress::starterPackHasBought && now < StarterPackEnd(gameBalance.starterPack);
    const bool isWeekend = now.Weekday() == DayOfWeek::Saturday || now.Weekday() == DayOfWeek::Sunday;
    // The starter pack goes before the weekend offer, and that before the special one. If the
    // chosen one is disabled the result is null, with no fall-back to the next.
    const OfferDefinition& offer = isStarter   ? gameBalance.starterPack
                                   : isWeekend ? gameBalance.weekendOffer
                                               : gameBalance.specialOffer;
    return offer.enable ? &offer : nullptr;
}

std::string GetOfferRemainTime(const OfferDefinition* offerDefinition) {
    if (!offerDefinition) return "";
    const DateTime now = ServerTime();
    const TimeSpan left = OfferEnd(*offerDefinition, now) - now;
    // From a day upwards the minutes are dropped: Monday 14:30 to Friday 23:59 reads "4D 9H".
    std::string text = left.Days() >= 1 ? FormatText("{0}D {1}H", left.Days(), left.Hours())
                                        : FormatText("{0}H {1}M", left.Hours(), left.Minutes());
    Log::Info("countDown: {}", text);
    return text;
}

void CheckEndUpSecondOffer() {
    // An id of -1 counts as run out whatever the time. The flag is only raised here, never
    // lowered.
    if (Progress::SecondOfferId() == -1 || ServerTime() > Progress::NextTimeSecondOfferChanges()) {
        Progress::NewOffersToSee = true;
    }
}

void PrepareTranslations() {
    TranslateNames(unitsStats_Hero_Name, {"hero0", "hero1", "hero2", "hero3"});
    TranslateNames(unitsStats_Soldier_Name, {"romanranged", "romanspear", "romanmelee", "romancavalry", "romansiege"});
    // The place in the list becomes the index in the array. `iberian1` stands before `iberian0`,
    // so don't sort the keys or take their digits for indices.
    TranslateNames(unitsStats_Mercenary_Name,
                   {"italian0", "italian1", "italian2", "gaul0", "gaul1", "iberian1", "iberian0", "cart0", "cart1"});
}

}  // namespace vallum::ConfigPrefsController

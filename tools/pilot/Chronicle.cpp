/*
 * Takes stock of the game's static state after a wave and judges the collected records against
 * fixed goals. The goals work on filtered copies of the list, measured in whole numbers, and are
 * met within a range that includes both ends. They need at least one record, in the order of the
 * waves, because they divide by the count and read the first and last entries.
 */
#include "pilot/Chronicle.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "battle/UpgradesController.h"
#include "battle/WaveController.h"
#include "data/ConfigPrefsController.h"
#include "data/EnumNames.h"
#include "data/PlayerPrefsController.h"
#include "data/UnitKinds.h"
#include "framework/QuarnInjector.h"
#include "menus/CastleUpgradeController.h"

namespace vallum {
namespace {

using Json = nlohmann::json;
using Waves = List<WaveRecord>;
namespace Player = PlayerPrefsController;
namespace Config = ConfigPrefsController;

constexpr int kLastEasyWave = 10;
constexpr int kLastWave = 1000;
/// Fewer waves of a people say little of how often they are lost.
constexpr int kFewestWavesToJudge = 50;

// Counts what converts to true, so the same function serves levels above zero, flags and lists of
// objects.
template <class Range>
int CountOwned(const Range& things) {
    return static_cast<int>(std::ranges::count_if(things, [](const auto& thing) { return static_cast<bool>(thing); }));
}

// Takes a member pointer or a lambda. A bool adds 0 or 1, which turns the sum into a count.
template <class Value>
int Sum(const Waves& waves, Value value) {
    int sum = 0;
    for (const WaveRecord& record : waves) sum += std::invoke(value, record);
    return sum;
}

// Filters its own copy and keeps the order. The condition may be a member pointer to a number, in
// which case zero drops the record.
template <class Condition>
Waves Those(Waves waves, Condition condition) {
    std::erase_if(waves, std::not_fn(condition));
    return waves;
}

// Rounds down, so 2 of 3 gives 66, and 100 is reached only when every record qualifies. The list
// must not be empty.
template <class Condition>
int Percent(const Waves& waves, Condition condition) {
    return 100 * Sum(waves, condition) / waves.Count();
}

// A wave won at the third try gives 2 losses; one still unwon after three gives 3.
int Losses(const WaveRecord& record) {
    return record.tries - record.won;
}

int LongestWaitForNews(const Waves& waves) {
    int longest = 0, lastNews = 0;
    for (int i = 1; i < waves.Count() && waves[i].wave <= 100; ++i) {
        // Measured before lastNews moves, so the wait that ends with this record counts in full.
        // With news at indexes 4 and 9 the wait is 5. A stretch without news at the end counts
        // too.
        longest = std::max(longest, i - lastNews);
        if (waves[i].arsenal > waves[i - 1].arsenal) lastNews = i;
    }
    return longest;
}

int ShortestGap(const Waves& waves) {
    // Starts at the largest wave number, so any real gap replaces it: waves 19, 31 and 40 give 9.
    int shortest = kLastWave;
    for (int i = 1; i < waves.Count(); ++i) shortest = std::min(shortest, waves[i].wave - waves[i - 1].wave);
    return shortest;
}

Json Goals(const Waves& waves) {
    Json goals = Json::array();
    const auto judge = [&](const std::string& goal, int measured, int least, int most) {
        goals.push_back({{"goal", goal}, {"measured", measured}, {"met", least <= measured && measured <= most}});
    };

    const Waves easy = Those(waves, [](const auto& record) { return record.wave <= kLastEasyWave; });
    judge("no try lost in waves 1 to 10", Sum(easy, Losses), 0, 0);
    for (const Faction faction : AllValues<Faction>()) {
        const Waves band = Those(waves, [faction](const auto& record) {
            return record.wave > kLastEasyWave && Config::GetFaction(record.wave) == faction;
        });
        if (band.Count() < kFewestWavesToJudge) continue;
        // Weighs tries, not waves: 60 waves won in 75 tries have 15 losses, and 1500 / 75 gives
        // 20%.
        judge(fmt::format("5 to 30% of the tries lost in waves {} to {}", band.front().wave, band.back().wave),
              100 * Sum(band, Losses) / Sum(band, &WaveRecord::tries), 5, 30);
    }
    judge("at most 10 tries for a wave", std::ranges::max(waves, {}, &WaveRecord::tries).tries, 1, 10);
    judge("something to buy after over 50% of the waves", Percent(waves, &WaveRecord::couldBuy), 51, 100);
    judge("something new every 10 waves up to wave 100", LongestWaitForNews(waves), 0, 10);
    judge("no wave before 300 with a full castle track",
          Sum(waves, [](const auto& record) { return record.wave < 300 && record.anyTrackFull; }), 0, 0);
    judge("90% of the waves last 20 to 120 s",
          Percent(waves, [](const auto& record) { return record.seconds >= 20 && record.seconds <= 120; }), 90, 100);
    judge("kills add to the gold in 100% of the waves", Percent(waves, &WaveRecord::killsCount), 100, 100);

    const Waves withAds = Those(waves, &WaveRecord::interstitials);
    // The one that follows wave 19 is shown at wave 20.
    if (!withAds.empty()) judge("no interstitial before wave 20", withAds.front().wave + 1, 20, kLastWave);
    if (withAds.Count() > 1) judge("10 waves or more between interstitials", ShortestGap(withAds), 10, kLastWave);
    // A shorter campaign is not judged by its cities, so the goal is left out instead of being
    // reported as missed.
    if (waves.back().wave >= kLastWave)
        judge("all 99 cities conquered", waves.back().cities, kCityCount - 1, kCityCount - 1);
    return goals;
}

}  // namespace

// Only the fields named here reach the report. killsCount and anyTrackFull are not among them and
// show only through the goals.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WaveRecord, wave, tries, won, seconds, wallLeft, couldBuy, bought, marches,
                                   interstitials, gold, level, wall, archers, towers, catapults, soldiers, heroes,
                                   cities, arsenal)

void WaveRecord::TakeStock() {
    gold = Player::playerMoney();
    level = Player::playerLevel;
    wall = Player::WallLvl;
    archers = Player::ArchersLvl;
    towers = Player::TowerLvl;
    catapults = Player::CatapultLvl;
    heroes = std::reduce(Player::HeroeLvl.begin(), Player::HeroeLvl.end());
    // One owned entry is left out, so the highest count is kCityCount - 1, as the goal for the
    // cities expects.
    cities = CountOwned(Player::CitiesConquered) - 1;

    const auto field = Inject<UpgradesController>();
    // Counts things owned, not their levels, so it grows when something new appears and not when
    // something owned improves.
    arsenal = CountOwned(field->towersController) + CountOwned(field->catapultsController) +
              CountOwned(Player::HeroeLvl) + CountOwned(Player::UnitsTechMercenary) +
              CountOwned(std::array{Player::GeneralTechPowers_WarCry, Player::GeneralTechPowers_CatapultsShower,
                                    Player::GeneralTechPowers_ArchersShower});
    // A lost wave takes stock again on the same record, so the sum must restart from zero.
    soldiers = 0;
    for (const UnitType kind : AllValues<UnitType>()) {
        const std::span<int> line = Player::UnitsTech(kind);
        soldiers += std::reduce(line.begin(), line.end());
        // Completing a unit brings the next of its line.
        arsenal += static_cast<int>(std::count(line.begin(), line.end() - 1, kLevelsPerUnit));
    }

    for (int row = 0; row < 4; ++row) {
        const CastleTrack track = CastleTrack::Of(static_cast<CastleUpgradeType>(row));
        // Once set, it stays set through later calls on the same record.
        anyTrackFull |= track.level >= track.maximum;
    }
    // False for an income of 0, and for one whose addition leaves the gold as it was. The number
    // of soldiers is static state of the wave just fought, so stock must be taken before the next
    // one.
    killsCount = gold + Config::GetUnitsBarbarianIncomeMoney(wave, WaveController::amountSoldiers) > gold;
}

Json Chronicle::Report() const {
    // The wave in which a campaign got stuck has no stock.
    const Waves whole = Those(waves, &WaveRecord::level);
    // All records are listed, but only those with stock are judged, and with none of them the
    // goals stay an empty array.
    return {{"waves", waves}, {"goals", whole.empty() ? Json::array() : Goals(whole)}};
}

}  // namespace vallum

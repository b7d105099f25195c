// What is done about stored values that the game cannot have written.

#include "data/EnumNames.h"
#include "data/PlayerPrefsController.h"
#include "data/PotionType.h"
#include "data/ProgressFields.h"
#include "data/StringConstants.h"
#include "data/UnitKinds.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace vallum::PlayerPrefsController {
namespace {

// The limits are far beyond any balance, so that a change of the balance never takes progress away.
constexpr double kMostGold = 1e15;
constexpr double kMostGoods = 1e9;
constexpr double kLastWave = 100'000;
constexpr double kMostPurchases = 5'000;
constexpr double kLargestFactor = 1'000;
constexpr double kFarthestCamera = 10'000;

enum class Kind { Int, Float, UnixSecondsText };

/// The numbers that a key may hold.
struct Limits {
    std::string key;
    double low;
    double high;
    Kind kind = Kind::Int;
};

/// For the keys whose absence would start a new game or convert the save: what stands in for an unreadable value.
const std::pair<std::string_view, double> kStandIns[] = {
    {"playerMoney", 0}, {"playerWave", 1}, {"mainTutorialCompleted", 1}, {"lastVersionMajor", 0}};

Limits LimitsOf(const Field& field) {
    if (field.IsFlag()) return {field.key, -kMostGoods, kMostGoods};
    if (field.group == Field::Units) return {field.key, 0, kLevelsPerUnit};
    if (field.group == Field::Map) return {field.key, 0, kColonyUpgrades};
    const bool isLevel = std::holds_alternative<int*>(field.place);
    return {field.key, isLevel ? field.fallback : 0.0, kHighestLevel};
}

List<Limits> AllLimits() {
    const double lastMoment = DateTime::Max().ToUnixSeconds();
    List<Limits> all{
        {"playerMoney", 0, kMostGold, Kind::Float},
        {"playerExp", -kMostGoods, kMostGold, Kind::Float},
        {"playTime", 0, kLongestPlayTime, Kind::Float},
        {"playerWave", 1, kLastWave},
        {"lastVersionMajor", 0, kMostGoods},
        {"mainTutorialCompleted", -kMostGoods, kMostGoods},

        {"purchaseCounter", 0, kMostPurchases},
        {"greatestValuePurchase", 0, kMostGold, Kind::Float},
        {"pandemoniumRepeat", 0, kLastWave},
        {"bankLvl", -1, kHighestLevel},
        {"bankCheckLevel", -1, kHighestLevel},
        {"bankCheckPendingReward", 0, std::numeric_limits<int>::max()},
        {"bankCheckColoniesIncome", 0, kMostGold, Kind::Float},
        {"RouletteFreespinTimeLeft", -kMostGoods, kMostGoods, Kind::Float},
        {"cameraX", -kFarthestCamera, kFarthestCamera, Kind::Float},
        {"cameraY", -kFarthestCamera, kFarthestCamera, Kind::Float},
    };
    for (const char* key : {"bankCheckTimeStamp", "RouletteFreespinTimeStamp", "sorcererTimeStamp"}) {
        all.push_back({key, -1, lastMoment, Kind::UnixSecondsText});
    }
    for (const auto& [name, lastStep] : kTutorials)
        all.push_back({std::string(name) + "CurrentIndex", 0, 1.0 * lastStep});
    for (const Field& field : Fields()) all.push_back(LimitsOf(field));
    for (const BuffType type : AllValues<BuffType>()) all.push_back({BuffKey(type), 0, kLargestFactor, Kind::Float});

    List<std::string> counts{
        // clang-format off
        "playerRubies", "playerExpPoints", "userSession", "adClickCount", "xpVideorewardCount", "pandemoniumCnt",
        "lootWavesCounter", "lootGemsCounter", "RouletteRespinCount", "RouletteFreespinCount",
        "RouletteVideoRewardsToday", "RouletteVideoRewardsWinWavesCounter",
        "sorcererTowerFinishNowAdCounter", "sorcererTowerDuplicateAdCounter", "sorcererTowerPotionCounter",
        // clang-format on
    };
    for (const BoostType type : AllValues<BoostType>()) counts.push_back(StringConstants::GetKeyBoostSave(type));
    for (const char* potion : {PotionType::HP, PotionType::DAMAGE, PotionType::SKILLS}) {
        counts.push_back(PotionKey(potion));
    }
    for (const std::string id : kGiftTrackIds) counts.insert(counts.end(), {id + "Claims", id + "Claimed"});
    for (const std::string& key : counts) all.push_back({key, 0, kMostGoods});
    return all;
}

std::optional<double> NumberIn(const Prefs::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const float* number = std::get_if<float>(&value)) return *number;
    return TryParseDouble(std::get<std::string>(value));
}

Prefs::Value ValueOf(double number, Kind kind) {
    if (kind == Kind::Int) return ToInt(number);
    if (kind == Kind::Float) return static_cast<float>(number);
    return ToText(number);
}

/// None when the key is better removed.
std::optional<Prefs::Value> Repaired(const Limits& limits, const Prefs::Value& value) {
    const std::optional<double> number = NumberIn(value);
    if (limits.kind == Kind::UnixSecondsText) {
        // A stamp at either end of time would stop its timer for good.
        if (value == Prefs::Value("")) return value;
        if (!number || *number < limits.low || *number > limits.high) return std::nullopt;
        if (std::holds_alternative<std::string>(value)) return value;
    }
    if (number) return ValueOf(Clamp(*number, limits.low, limits.high), limits.kind);
    for (const auto& [key, standIn] : kStandIns) {
        if (key == limits.key) return ValueOf(standIn, limits.kind);
    }
    return std::nullopt;
}

std::string Shown(const Prefs::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return fmt::format("the integer {}", *number);
    if (const float* number = std::get_if<float>(&value)) return fmt::format("the real {}", *number);
    // A damaged file may hold any bytes: a NUL would end the log line, other control bytes garble it.
    std::string text;
    for (const unsigned char byte : std::get<std::string>(value).substr(0, 40)) {
        text += byte < 0x20 || byte == 0x7f ? fmt::format("\\x{:02x}", byte) : std::string(1, char(byte));
    }
    return fmt::format("the text \"{}\"", text);
}

void Replace(const std::string& key, const Prefs::Value& value, const std::optional<Prefs::Value>& replacement) {
    Log::Warning("The saved value \"{}\" cannot be {}; {} is used", key, Shown(value),
                 replacement ? Shown(*replacement) : "its default");
    replacement ? Prefs::Set(key, *replacement) : Prefs::DeleteKey(key);
}

}  // namespace

void RepairStoredProgress() {
    for (const Limits& limits : AllLimits()) {
        const std::optional<Prefs::Value> value = Prefs::Get(limits.key);
        if (!value) continue;
        if (const auto repaired = Repaired(limits, *value); repaired != value) Replace(limits.key, *value, repaired);
    }
    // An unfinished tutorial wipes the progress, so only the value that the game writes for that may mean it.
    const int completed = Prefs::GetInt(mainTutorialCompleted.Key());
    if (completed != 0 && completed != 1) Replace(mainTutorialCompleted.Key(), completed, 1);

    // A tutorial that began again in a grown city would ask for what can no longer be done.
    for (const auto& [name, lastStep] : kTutorials) {
        const std::string stepKey = std::string(name) + "CurrentIndex";
        const int step = Prefs::GetInt(stepKey);
        if (Prefs::GetBool(std::string(name) + "Completed") && step != lastStep) Replace(stepKey, step, lastStep);
    }
}

}  // namespace vallum::PlayerPrefsController

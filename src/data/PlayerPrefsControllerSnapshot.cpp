// The cloud snapshot: the progress as one flat JSON object of texts.

#include <functional>
#include <nlohmann/json.hpp>

#include "data/ConfigPrefsController.h"
#include "data/EnumNames.h"
#include "data/PlayerPrefsController.h"
#include "data/ProgressFields.h"
#include "data/StringConstants.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/OutsideJson.h"

namespace vallum::PlayerPrefsController {
namespace {

using Json = nlohmann::ordered_json;

// The restore marks the keys tutorialStep_0 to tutorialStep_26 as done.
constexpr int kOldTutorialSteps = 27;
// The restore deletes the formation keys of slots 0 to 24.
constexpr int kOldArmySlots = 25;

// Writing.

class Writer {
public:
    // Each value becomes a JSON string, numbers included, so 5 is written as "5". Putting a name
    // twice replaces its value but keeps its first place in the order.
    void Put(const std::string& name, FormatValue value) { object_[name] = ToText(value); }
    // ParseWord is the counterpart that reads these two words back.
    void Word(const Stored<bool>& flag) { Put(flag.Key(), flag() ? "True" : "False"); }
    void Float(const std::string& key) { Put(key, FloatText(Prefs::GetFloat(key))); }
    void Text(const std::string& key) { Put(key, Prefs::GetString(key)); }
    void Ints(std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) Put(key, Prefs::GetInt(key));
    }

    /// The fields in memory from one member to another, both included.
    void FieldsBetween(std::string_view first, std::string_view last) {
        // The loop has no check for the end of the table, so both names must be in it and `first`
        // must not come after `last`. It stops at the first entry called `last`, so that name must
        // belong to a single field; of an array only the first element would be written.
        for (auto field = std::ranges::find(Fields(), first, &Field::member);; ++field) {
            // An element with index 2 is named with the suffix "_2". ReadMember splits at the
            // underscore to find the index again.
            Put(field->index < 0 ? std::string(field->member) : fmt::format("{}_{}", field->member, field->index),
                field->Get());
            if (field->member == last) return;
        }
    }

    // The text is compact, on one line. With the replace handler, a stored text with broken UTF-8
    // gets replacement characters; the default handler would throw and lose the whole snapshot.
    std::string Finish() const { return object_.dump(-1, ' ', false, Json::error_handler_t::replace); }

private:
    Json object_;
};

// Called only while there is a subscription id. Without one these members are missing from the
// snapshot, and a restore then leaves the device's own values for them as they are.
void WriteSubscription(Writer& write) {
    write.Text("subscriptionId");
    write.Text("lastSubscriptionId");
    write.Put("subscriptionPurchase", subscriptionPurchase().ToBinaryText());
    write.Put("subscriptionExpires", subscriptionExpires().ToBinaryText());
    write.Put("subscriptionInTrial", subscriptionInTrial());
    write.Put("hasSubscribedOnTrial", hasSubscribedOnTrial());
    // The copy into a std::string is what lets `+` join the parts, as in "subscriptionTimeLapse1"
    // and "NextDate".
    for (const std::string id : kGiftTrackIds) {
        write.Text(id + "NextDate");
        write.Ints({id + "Claims", id + "Claimed"});
    }
    for (const BuffType type : AllValues<BuffType>()) write.Float(BuffKey(type));
}

// Reading. Every member is first turned into a change; they are applied only when all could be read.

using Change = std::function<void()>;

// The members that go straight to the key of the same name.
// clang-format off
const List<std::string_view> kTextKeys = {
    "subscriptionTimeLapse1NextDate", "subscriptionTimeLapse2NextDate", "subscriptionTimeLapse3NextDate",
    "subscriptionPurchase", "subscriptionExpires", "RouletteFreespinTimeStamp", "sorcererTimeStamp"};
// These are parsed after WholePart has cut the text, so "12.5" is stored as 12.
const List<std::string_view> kFloatKeys = {"playerMoney", "RouletteFreespinTimeLeft", "greatestValuePurchase"};
// The snapshot holds these as True or False, while the store gets 1 or 0.
const List<std::string_view> kWordKeys = {"sorcererTowerFirstCraft", "firstTimeGPGKey"};
/// Flags that must hold a number; every other flag reads a blank as 0.
const List<std::string_view> kFlagsWithoutBlank = {"starterPackHasShown", "starterPackHasBought"};
const List<std::string_view> kIntKeys = {
    "ratedGame", "vipUser", "playerRubies", "playerWave", "playerExpPoints", "bankLvl", "gotFreeGems",
    "bankTutorialDone", "hasBoughtVipBoost", "hasBoughtMoneyBoost", "hasBoughtXpBoost", "hasBoughtPowersBoost",
    "hasBoughtBoosters", "lastVersionMajor", "lastVersionMinor", "lastVersionMicro", "RouletteFreespinCount",
    "RouletteRespinCount", "rageCounterWinWaves", "rageCounterLoseWaves", "rageMultiplierKey", "lootWavesCounter",
    "lootGemsCounter", "subscriptionInTrial", "hasSubscribedOnTrial", "subscriptionTimeLapse1Claims",
    "subscriptionTimeLapse1Claimed", "subscriptionTimeLapse2Claims", "subscriptionTimeLapse2Claimed",
    "subscriptionTimeLapse3Claims", "subscriptionTimeLapse3Claimed", "sorcererTowerFinishNowAdCounter",
    "sorcererTowerDuplicateAdCounter", "sorcererTowerPotionCounter", "sorcererPotionId", "purchaseCounter"};
// clang-format on

Change Store(std::string key, Prefs::Value value) {
    // Key and value are moved into the change, because it runs long after the locals of ReadMember
    // are gone.
    return [key = std::move(key), value = std::move(value)] { Prefs::Set(key, value); };
}

// The field is held by reference and must outlive the list of changes; the value is copied. `T` is
// deduced from both arguments, so their types must be the same.
template <class T>
Change Assign(T& field, T value) {
    return [&field, value] { field = value; };
}

/// Other devices write a decimal comma.
std::string WithDecimalPoint(std::string_view text) {
    return Replace(text, ",", ".");
}

// Gives "12" for both "12.75" and "12,75", and leaves a text without either mark unchanged. An
// exponent has to be worked out first: cutting "1.5E+03" at the point would leave 1 where 1500 is
// meant.
std::string WholePart(const std::string& text) {
    // Words such as "True" also contain an e. They do not parse as a number and fall through to
    // the cut below, which leaves them whole.
    if (text.find_first_of("eE") != text.npos) {
        if (const auto number = TryParseDouble(WithDecimalPoint(text))) return ToText(std::trunc(*number));
    }
    // A point wins over a comma, so "1,234.5" is cut to "1,234". If neither is found, the length
    // is `npos` and the whole text is returned.
    return text.substr(0, text.find('.') != text.npos ? text.find('.') : text.find(','));
}

// The test for empty comes first so that a blank never reaches ParseInt. Any number but 0 counts
// as set.
bool ParseFlag(std::string_view text) {
    return !text.empty() && ParseInt(text) != 0;
}

// Case and surrounding blanks do not matter. Any other word throws, and that ends the whole
// restore before anything has changed.
bool ParseWord(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    throw Error("\"{}\" is neither True nor False", text);
}

// Finds the table entry for a member and its index. An empty change means that the member is not
// known. The test for an empty name is needed because fields that are never in the snapshot have
// an empty member, and an empty name would match the first of them.
Change ReadField(const std::string& name, const std::string& indexText, const std::string& value) {
    const auto first = std::ranges::find(Fields(), name, &Field::member);
    if (name.empty() || first == Fields().end()) return {};

    // The first entry tells whether the member is an array. For a single field the index text is
    // not even parsed, and -1 matches the entry's own default.
    const int index = first->index < 0 ? -1 : ParseInt(indexText);
    const auto field = std::find_if(first, Fields().end(),
                                    [&](const Field& each) { return each.member == name && each.index == index; });
    if (field == Fields().end()) {
        // A general technology whose index is not in the table is skipped, while for any other
        // array an unknown index rejects the snapshot.
        if (first->group == Field::General) return {};
        throw Error("its index is out of range");
    }
    // A number that names no ammunition or hero is taken as it is; the repair after the restore sets it right.
    const int number = field->IsFlag() && !kFlagsWithoutBlank.Contains(name) ? ParseFlag(value) : ParseInt(value);
    // The iterator can be kept in the change because the table is built once and stays constant
    // afterwards.
    return [field, number] { field->Set(number); };
}

/// None for a member that is not known.
Change ReadMember(std::string name, const std::string& text) {
    std::string index;
    if (name.find('_') != name.npos) {
        // Empty parts are dropped, so "_5" yields one part and is refused. Parts after the second
        // are ignored.
        const List<std::string> parts = Split(name, '_', EmptyParts::Drop);
        if (parts.Count() < 2) throw Error("it has no index");
        name = parts[0];
        index = parts[1];
    }
    // Most branches use this cut value; the buffs go back to the full text to keep their fraction.
    const std::string value = WholePart(text);

    // The exact names must be tried before the search for "Booster" below. "hasBoughtBoosters"
    // contains that word too, and would otherwise be taken for a boost named "hasBought" and
    // throw.
    if (kIntKeys.Contains(name)) return Store(name, ParseInt(value));
    if (kFloatKeys.Contains(name)) return Store(name, ParseFloat(value));
    if (kTextKeys.Contains(name)) return Store(name, value);
    if (kWordKeys.Contains(name)) return Store(name, ParseWord(value) ? 1 : 0);
    // "shieldBooster" gives the boost name "shield", whose stock is stored under "shieldBoost". A
    // name that is no BoostType throws.
    if (const std::size_t suffix = name.find("Booster"); suffix != name.npos && suffix > 0) {
        return Store(StringConstants::GetKeyBoostSave(name.substr(0, suffix)), ParseInt(value));
    }
    for (const BuffType type : AllValues<BuffType>()) {
        if (name == BuffKey(type)) return Store(name, ParseFloat(WithDecimalPoint(text)));
    }
    // A potion count that cannot be read becomes 0 and does not stop the restore.
    if (name.find("potion") != name.npos) return Store(name, TryParseInt(value).value_or(0));
    if (name == "sorcererTowerTutorialDone") return Store(name, ParseFlag(value) ? 1 : 0);
    if (name == "playerExp") return Assign(playerExp, ParseFloat(value));
    if (name == "playTime") return Assign(playTime, Clamp(ParseFloat(value), 0, kLongestPlayTime));
    if (name == "starterPackDate") return Assign(starterPackDate, DateTime::FromBinary(ParseInt64(value)));
    // The id held until now moves to `lastSubscriptionId` before it is overwritten, so the two
    // assignments must stay in this order.
    if (name == "subscriptionId") {
        return [value] {
            lastSubscriptionId = subscriptionId();
            subscriptionId = value;
        };
    }
    return ReadField(name, index, value);
}

// Turns the snapshot into changes in member order without touching any progress. Numbers are
// accepted as well as strings: 5 is read like "5". A value of another kind stands as its type
// name, so an unknown member can be skipped whatever it holds.
List<Change> ReadChanges(std::string_view snapshot) {
    const Json object = ParseOutsideJson<Json>(snapshot);
    if (!object.is_object()) throw Error("The cloud snapshot is not a JSON object");
    List<Change> changes;
    for (const auto& [name, value] : object.items()) {
        try {
            Change change = ReadMember(name, value.is_string()   ? value.get<std::string>()
                                             : value.is_number() ? value.dump()
                                                                 : value.type_name());
            // Empty changes are left out here, since calling an empty std::function would throw in
            // the middle of the restore.
            if (change) changes.push_back(std::move(change));
        } catch (const Error& error) {
            // The member's name is added to the reason, and the exception leaves the loop with no
            // change applied.
            throw Error("The cloud snapshot's \"{}\" cannot be read: {}", name, error.what());
        }
    }
    return changes;
}

// Marks the tutorials as finished whatever the snapshot says. For the main one,
// "mainTutorialCompleted" becomes true and "mainTutorialCurrentIndex" becomes 14.
void CompleteTutorials() {
    for (int step = 0; step < kOldTutorialSteps; ++step) Prefs::SetInt(fmt::format("tutorialStep_{}", step), 1);
    for (const auto& [name, lastStep] : kTutorials) {
        Prefs::SetBool(std::string(name) + "Completed", true);
        Prefs::SetInt(std::string(name) + "CurrentIndex", lastStep);
    }
}

}  // namespace

// Collects the progress from two places: the table's fields and a few variables from memory, the
// rest from the key-value store.
std::string CloudSaveWrite() {
    Writer write;
    write.Ints({"hasBoughtBoosters", "hasBoughtVipBoost", "hasBoughtPowersBoost", "hasBoughtXpBoost",
                "hasBoughtMoneyBoost", "gotFreeGems", "bankTutorialDone", "vipUser", "playerRubies", "bankLvl"});
    for (const BoostType type : AllValues<BoostType>()) {
        write.Put(StringConstants::GetKeyBoostCloudSave(type), GetBoostValue(type));
    }
    // Written as a whole number and not through Float, whose seven digits would turn 123456789
    // into "1.234568E+08".
    write.Put("playerMoney", ToInt<std::int64_t>(playerMoney()));
    // A wave that was never stored counts as 1.
    write.Put("playerWave", Prefs::GetInt("playerWave", 1));
    write.Ints({"playerExpPoints"});
    write.Put("playerLevel", playerLevel);
    write.Put("playerExp", ToInt(playerExp));
    write.FieldsBetween("wallLvl", "archersLvl");
    write.Ints({"ratedGame"});
    // This range takes in the heroes, towers, catapults, unit and general technologies, cities and
    // two tutorial flags, so a field added to the table between these two is sent as well.
    write.FieldsBetween("heroSelected", "tutorialElephant");
    write.Ints({"lootWavesCounter", "lootGemsCounter", "tutorialRoulette"});
    write.Text("RouletteFreespinTimeStamp");
    write.Float("RouletteFreespinTimeLeft");
    write.Ints({"RouletteRespinCount", "RouletteFreespinCount", "rageCounterWinWaves", "rageCounterLoseWaves",
                "rageMultiplierKey"});
    if (!subscriptionId().empty()) WriteSubscription(write);
    write.Ints({"bankUnlocked", "sorcererTowerUnlocked"});
    for (const auto& potion : ConfigPrefsController::gameBalance.potions) write.Ints({PotionKey(potion.potionName)});
    write.Ints({"sorcererTowerTutorialDone"});
    write.Put("sorcererPotionId", sorcererPotionId());
    write.Text("sorcererTimeStamp");
    write.Ints({"purchaseCounter"});
    // Purchases are numbered from 1: a counter of 2 writes "purchase1" and "purchase2".
    for (int i = 0; i < Prefs::GetInt("purchaseCounter"); ++i) write.Text(fmt::format("purchase{}", i + 1));
    write.Float("greatestValuePurchase");
    write.Put("playTime", FloatText(playTime));
    for (const char* key : kVersionKeys) write.Ints({key});
    write.Word(firstTimeGPG);
    write.Ints({"sorcererTowerFinishNowAdCounter", "sorcererTowerDuplicateAdCounter"});
    write.Word(sorcererTowerFirstCraft);
    write.Ints({"sorcererTowerPotionCounter"});
    return write.Finish();
}

// Replaces the stored progress with that of the snapshot. Everything is read before the first
// change is applied, so a snapshot that throws while being read leaves the progress as it was.
void CloudSaveRead(std::string_view cloudSave) {
    const List<Change> changes = ReadChanges(cloudSave);
    // The loop below writes every field back to the store. Fields that the snapshot lacks must
    // therefore hold their stored values first, or they would be overwritten with whatever memory
    // held.
    LoadFieldsOnce();
    for (const Change& change : changes) change();
    Log::Info("[LOAD DATA] Finished reading rest of data");

    // The changes to fields reached only memory. They must be in the store before the repair,
    // which is followed by loading them from there again.
    for (const Field& field : Fields()) Prefs::SetInt(field.key, field.Get());
    SaveStarterPack();
    CompleteTutorials();
    Prefs::SetFloat(StringConstants::PLAYER_EXP, playerExp);
    RepairStoredProgress();
    // Brings the repaired values back into memory, which still holds the numbers as the snapshot
    // gave them.
    LoadFields();
    for (int slot = 0; slot < kOldArmySlots; ++slot) {
        Prefs::DeleteKey(FormationTypeKey(slot));
        Prefs::DeleteKey(FormationIndexKey(slot));
    }
    // The checkpoint comes last, so that the whole restore reaches the disk in one transaction.
    SavePlayerStats();
    Prefs::Flush();
}

}  // namespace vallum::PlayerPrefsController

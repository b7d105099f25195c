/*
 * Holds the fuzzing rounds: each damages one kind of input, hands it to the game and counts in the
 * Tally what was tried and what was accepted. Snapshots and balances are also checked by direct
 * calls in a tight loop, while the other rounds prepare a save, wait for the battle scene and let
 * a Monkey play on the result. The game's state is static and stored in Prefs, so inputs within a
 * round build on each other. What the game should meet on opening is put in place before
 * ReachBattleScene.
 */
#include "fuzz/Targets.h"

#include <map>

#include "battle/MainController.h"
#include "data/ConfigPrefsController.h"
#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Settings.h"
#include "framework/QuarnInjector.h"
#include "fuzz/Mutator.h"
#include "host/WebClient.h"
#include "pilot/Hands.h"
#include "pilot/Monkey.h"
#include "pilot/PreparedSave.h"
#include "services/DataService.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineConfigJsonRetriever.h"
#include "services/QuarnEngineConfiguration.h"
#include "services/QuarnEngineGeoLocation.h"
#include "services/QuarnEngineTimeRetriever.h"
#include "services/RateServerRetriever.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;
using Json = Mutator::Json;

constexpr int kInputsPerRound = 200;
constexpr int kMonkeySteps = 300;
constexpr float kLongestStart = 30;
constexpr float kLongestWave = 120;

/// A save from the middle or the end of the game, with every timer running and every key stored.
void PrepareSave(Mutator& mutator) {
    const std::filesystem::path saves = Application::AssetFolder() / "../tests/play/saves";
    ApplyPreparedSave(saves / (mutator.Below(2) == 0 ? "middle.json" : "late.json"));
    Progress::CloudSaveRead("{}");  // stores the fields that are left to their defaults
    // Comes after the empty snapshot, so the defaults which that stores cannot replace what this
    // save sets.
    ApplyPreparedSave(saves / "errands.json");
}

// Copies everything stored into a map ordered by key, so two copies can be compared whatever order
// Keys returns.
std::map<std::string, Prefs::Value> StoredValues() {
    std::map<std::string, Prefs::Value> values;
    for (const std::string& key : Prefs::Keys()) values[key] = *Prefs::Get(key);
    return values;
}

void ReachBattleScene() {
    // A save or balance that keeps the game from opening ends the round here, instead of leaving
    // later taps without effect.
    if (!Hands::WaitUntil([] { return Scenes::Current() == "MainScene"; }, kLongestStart)) {
        throw Error("the game did not open");
    }
    // Outlasts the first second of the scene, in which nextWaveButton ignores taps; Play taps it
    // only once.
    Hands::Wait(1.5f);
}

/// A wave, and then wherever the monkey gets to.
void Play(Mutator& mutator) {
    // The seed comes from the mutator, so the monkey's steps repeat with the round's seed. The
    // bound of 2^30 still fits the int that Below works with.
    Monkey monkey(mutator.Below(1 << 30));
    monkey.FindWayHome();
    Hands::TryTap("nextWaveButton");
    // The result is ignored: a wave that outlasts the limit is no failure, and the monkey simply
    // starts in the middle of it.
    Hands::WaitUntil([] { return !MainController::IsFighting(); }, kLongestWave);
    monkey.Play(kMonkeySteps);
}

/// A rejected snapshot changes nothing, and an accepted one leaves a progress whose own snapshot can be read.
void FuzzSnapshot(Mutator& mutator, Tally& tally) {
    PrepareSave(mutator);
    ReachBattleScene();
    // Taken once, before any damage. Each input starts from this text, although the progress it is
    // read into already carries the earlier accepted ones.
    const Json sound = Json::parse(Progress::CloudSaveWrite());
    // Counting in the loop header also covers the inputs that leave the body through continue.
    for (int input = 0; input < kInputsPerRound; ++input, ++tally.tried) {
        // The stored values and the written snapshot are compared separately, so a change that
        // shows in only one of them is noticed too.
        const auto stored = StoredValues();
        const std::string before = Progress::CloudSaveWrite();
        try {
            Progress::CloudSaveRead(mutator.Damaged(sound));
        } catch (const Error& error) {
            // Only an Error counts as a rejection. Another kind of exception passes this handler
            // and ends the round.
            if (StoredValues() == stored && Progress::CloudSaveWrite() == before) continue;
            throw Error("a rejected snapshot changed the progress: {}", error.what());
        }
        ++tally.accepted;
        // Stands outside the try, so a game that refuses its own snapshot fails the round instead
        // of counting as a rejection.
        Progress::CloudSaveRead(Progress::CloudSaveWrite());
    }
}

Json SoundBalance() {
    return Json::parse(Application::ReadAsset("localGameBalance.json"));
}

// Returns the balance only if reading, completing and validating all pass without an Error.
// Completing comes before validating, so the check sees the balance in the form in which it is
// used.
std::optional<GameBalance> Accepted(const std::string& text) {
    static const GameBalance packaged = GameBalance::Packaged();
    try {
        GameBalance balance = GameBalance::FromJson(text);
        balance.CompleteFrom(packaged);
        balance.Validate();
        return balance;
    } catch (const Error&) {
        return std::nullopt;
    }
}

void FuzzBalance(Mutator& mutator, Tally& tally) {
    const Json sound = SoundBalance();
    for (int input = 0; input < kInputsPerRound; ++input, ++tally.tried) {
        const std::optional<GameBalance> balance = Accepted(mutator.Damaged(sound));
        if (!balance) continue;
        ++tally.accepted;
        ConfigPrefsController::gameBalance = *balance;
        // Emptied so that LoadInitial starts without levels left from the previous balance.
        Progress::playerExpLevels.clear();
        Progress::LoadInitial(true);
        // The results are dropped: the calls only have to get through with the accepted numbers.
        // Index 0 is left out, as it is in the campaign's count of conquered cities.
        for (int city = 1; city < kCityCount; ++city) {
            EnemyPrefsController::SetLevel(city, Faction::Goblins, 1, CityCharacter::None, 0, CityTerrain::Goblins);
            ConfigPrefsController::GetUpgradeCostColony(city, 1);
        }
    }
}

/// Piles up changes, each as far as the game accepts it, and plays on the result as the remote balance.
void PlayOnBalance(Mutator& mutator, Tally& tally) {
    Json balance = SoundBalance();
    const Json sound = balance;
    // Makes 10, 20, 40, 80 or 160 attempts, so some rounds stay close to the sound balance and
    // others drift far from it.
    for (int changes = 10 << mutator.Below(5); changes > 0; --changes, ++tally.tried) {
        Json changed = balance;
        mutator.ChangeValue(changed);
        // A rejected change is thrown away with its copy, and the next attempt starts again from
        // the last accepted balance.
        if (!Accepted(changed.dump())) continue;
        ++tally.accepted;
        balance = changed;
    }
    // Logs a JSON patch from the sound balance to the final one, which shows the accepted changes
    // together without the rejected attempts.
    Log::Info("damage: {}", Json::diff(sound, balance).dump());
    // The value "fuzz" under the first key is the ending of the second key, balance_v3_fuzz; the
    // two must change together.
    DataFiles::Write("services/remote-config.json",
                     Json{{"balance_v3_sufix", "fuzz"}, {"balance_v3_fuzz", balance}}.dump());
    // Without the cloud window the monkey cannot reset the game, and not every balance can carry the tutorial.
    Settings::SetBool("services.signIn", false);
    PrepareSave(mutator);
    ReachBattleScene();
    Play(mutator);
}

// Expects a string or a number, which is all that AwkwardScalar returns. Whole numbers pass
// through double, so 9223372036854775807 reaches ToInt rounded to 2^63.
Prefs::Value AsStored(const Json& scalar) {
    if (scalar.is_string()) return scalar.get<std::string>();
    if (scalar.is_number_float()) return scalar.get<float>();
    return ToInt(scalar.get<double>());
}

/// Damages a share of the stored values, from a few to all. What was left alone must still be there at home.
void PlayOnProgress(Mutator& mutator, Tally& tally) {
    PrepareSave(mutator);
    auto untouched = StoredValues();
    // One of 1, 2, 4, 8, 16 or 32. With 1, Below returns 0 for every key and all are damaged but
    // the tutorial's; with 32, about one key in 32 is.
    const int oneIn = 1 << mutator.Below(6);
    for (const std::string& key : Prefs::Keys()) {
        // Both draws are made even for a key that is then skipped, so leaving out the tutorial's
        // key does not shift the choices for the keys after it.
        const Json value = mutator.AwkwardScalar();
        // A 0 under that key rightly begins a new game.
        if (mutator.Below(oneIn) != 0 || key == Progress::mainTutorialCompleted.Key()) continue;
        Log::Info("damage: {} = {}", key, value.dump());
        Prefs::Set(key, AsStored(value));
        untouched.erase(key);
        ++tally.tried;
        // Prefs are written without a check, so in this round the two counts are equal.
        ++tally.accepted;
    }
    ReachBattleScene();
    for (const char* key : {"playerRubies", "playerWave", "wallLvl", "citiesConquered_5", "unitsTechMelee_0"}) {
        // A key that was damaged, or that the save never had, is passed over. The contains test
        // must come first, because the index operator would insert a missing key.
        if (untouched.contains(key) && Prefs::Get(key) != untouched[key]) throw Error("\"{}\" was lost", key);
    }
    Play(mutator);
}

/// Answers as the game's own servers would, but damaged.
class DamagingWebClient : public WebClient {
public:
    // Keeps references only, so both must outlive the client and any answer still on its way.
    DamagingWebClient(Mutator& mutator, Tally& tally) : mutator_(mutator), tally_(tally) {}

    void Request(const std::string& address, Answer done) override {
        sound_->Request(address, [this, done](const WebResponse& response) {
            ++tally_.tried;
            done({response.error, mutator_.Damaged(Json::parse(response.text))});
        });
    }

private:
    std::unique_ptr<WebClient> sound_ = MakeStandIn();
    Mutator& mutator_;
    Tally& tally_;
};

void FuzzWebAnswers(Mutator& mutator, Tally& tally) {
    // Installed before the scene opens, so requests made during the opening get damaged answers
    // too. The client counts the tries, one for each answer, which is why the loop below does not.
    WebClient::Install(std::make_unique<DamagingWebClient>(mutator, tally));
    PrepareSave(mutator);
    ReachBattleScene();
    QuarnEngine* engine = Inject<QuarnEngine>();
    for (int input = 0; input < kInputsPerRound; ++input) {
        // Each pass gets new readers on a new object, destroyed at its end, so no status carries
        // over from an earlier answer.
        Object& holder = Object::Create("readers");
        auto& clock = holder.Add<QuarnEngineTimeRetriever>();
        auto& rates = holder.Add<RateServerRetriever>();
        auto& country = holder.Add<QuarnEngineGeoLocation>();
        auto& configuration = holder.Add<QuarnEngineConfigJsonRetriever>();
        holder.Add<DataService>();
        // Removes what an earlier pass may have stored, so that it cannot stand in for this pass's
        // answers.
        for (const char* remembered : {"quarnEngineCountryCode", "BackendlessCheck"}) Prefs::DeleteKey(remembered);

        clock.Initialize(engine, engine->quarnEngineConfiguration, true);
        rates.Initialize(engine, engine->quarnEngineRateServerConfiguration, true);
        country.Initialize(engine, true);
        configuration.shouldCheckServer = true;
        configuration.Initialize(engine);
        // Gives the first answers time to arrive before the clock is asked again.
        Hands::Wait(0.1f);
        clock.TryRequestTime(true, false);
        Hands::Wait(0.1f);

        if (clock.lastTimeStamp() > DateTime::Max().ToUnixSeconds()) throw Error("the clock is beyond all dates");
        for (const ComponentStatus status :
             {clock.status(), rates.status(), country.status(), configuration.status()}) {
            // Adds 0 or 1 for each reader, so one pass can add up to four.
            tally.accepted += status == ComponentStatus::INITIALIZED;
        }
        DestroyNow(&holder);
    }
    // The game's own clock may have been set to any date, or to none.
    Monkey(mutator.Below(1 << 30)).Play(kMonkeySteps / 3);
}

}  // namespace

const List<Target>& Targets() {
    // Static, so the returned reference stays valid. Rounds run in this order, whatever the order
    // of the names on the command line.
    static const List<Target> targets{{"snapshot", FuzzSnapshot},
                                      {"balance", FuzzBalance},
                                      {"web", FuzzWebAnswers},
                                      {"play-balance", PlayOnBalance},
                                      {"play-progress", PlayOnProgress}};
    return targets;
}

}  // namespace vallum

/*
 * Runs the engine's smaller services through a real start-up: server time, remote balance,
 * analytics, notifications, the rate server and the configuration retriever. Input comes from
 * files, settings or a scripted web client, and the results are read from the engine, the stored
 * preferences or the files under `services/`. What the start-up itself is to read has to be in
 * place before `Start`.
 */
#include <gmock/gmock.h>

#include "data/ConfigPrefsController.h"
#include "data/GameBalance.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "host/WebClient.h"
#include "services/DataService.h"
#include "services/QuarnEngineConfigJsonRetriever.h"
#include "services/QuarnEngineGeoLocation.h"
#include "services/RateServerRetriever.h"
#include "support/Platform.h"

namespace vallum {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

/// Notes every request whose address holds `watched`, and gives all the same answer.
struct ScriptedWeb : WebClient {
    std::string watched;
    // This fills the first member alone. Tests that want a text to arrive set that member to ""
    // and put the text in the second.
    WebResponse answer{"refused"};
    List<std::string> addresses;
    List<double> times;

    // The cast holds because `Install` has just made this object the current client. The client is
    // owned there, so the reference is good only while it stays installed.
    static ScriptedWeb& Watch(std::string watched) {
        Install(std::make_unique<ScriptedWeb>());
        auto& web = static_cast<ScriptedWeb&>(Get());
        web.watched = std::move(watched);
        return web;
    }
    void Request(const std::string& address, Answer done) override {
        if (address.find(watched) != address.npos) {
            addresses.push_back(address);
            times.push_back(Time::UnscaledNow());
        }
        // Posting lets `Request` return before its caller hears the answer. `answer` is read when
        // the posted call runs, so a change made in between reaches requests already under way,
        // and the client must outlive them.
        Loop::Post([this, done] { done(answer); });
    }
};

using Components = Platform;

TEST_F(Components, ServerTimeRunsThroughAPauseAndIgnoresTheDeviceClock) {
    Start();
    Loop::SetPaused(true);
    Time::PassInBackground(3600);
    Loop::SetPaused(false);
    Loop::RunFor(1);
    // Taken while the device clock is still right. After the clock is set to 0 the second check
    // can hold only if the time comes from elsewhere.
    const double now = Time::DeviceUnixSeconds();
    EXPECT_NEAR(engine->GetTimeStamp(), now, 0.2);

    Time::UseVirtualDeviceClock(0);
    engine->UpdateTime(true);
    Loop::RunFor(1);
    EXPECT_NEAR(engine->GetTimeStamp(), now + 1, 0.2);
}

TEST_F(Components, ServerTimeIsAskedForAgainOnALadderUntilAnAnswerIsValid) {
    ScriptedWeb& web = ScriptedWeb::Watch("get-time-zone");
    Start();
    Loop::RunFor(370);
    List<int> waits;
    for (int i = 1; i < web.times.Count(); ++i) waits.push_back(RoundToInt(web.times[i] - web.times[i - 1]));
    // The zeros show that requests come in pairs, with the pause growing between the pairs. The
    // pauses listed add up to 360 seconds, which is why 370 are run; another 120 would not fit.
    EXPECT_THAT(waits, testing::ElementsAre(0, 10, 0, 20, 0, 30, 0, 60, 0, 120, 0, 120, 0));

    for (const char* text :
         {R"({"timestamp":0})", R"({"timestamp":-5})", R"({"timestamp":12)", "", R"({"timestamp":1234})"}) {
        // The status is checked before the new answer is set, so each round judges the answer
        // before it, beginning with "refused". The last text, the valid one, is judged after the
        // loop.
        EXPECT_EQ(engine->GetStatusTimeRetriever(), ComponentStatus::ERROR);
        web.answer = {"", text};
        engine->UpdateTime(false);
        Loop::RunFor(0.2f);
    }
    EXPECT_NEAR(engine->GetTimeStamp(), 1234, 1);
}

TEST_F(Components, ARemoteBalanceIsCompletedAndBounded) {
    // The suffix "b" selects the entry `balance_v3_b`. Of its values 5 is cut to 3, 9 is taken as
    // it is, and `wallLvl` gives way to the packaged one. The gem packs, which it lacks, are
    // filled in.
    Write("remote-config.json",
          {{"balance_v3_sufix", "b"}, {"balance_v3_b", {{"speedFast", 5}, {"lootGems", 9}, {"wallLvl", {1}}}}});
    Start();
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    EXPECT_EQ(balance.speedFast, 3);
    EXPECT_EQ(balance.lootGems, 9);
    EXPECT_EQ(balance.wallLvl, GameBalance::Packaged().wallLvl);
    EXPECT_EQ(balance.gemsPacks.Count(), 12);
}

TEST_F(Components, EventsReachBothAnalyticsServices) {
    Settings::SetString("analytics.flurryApiKey", "KEY");
    Start();
    engine->SendAnalyticCustom("user_levelup", "PropValue", "[0007]");
    engine->SendAnalyticAd(AnalyticsAdsType::VideoReward, AnalyticsAdsAction::Impression, AnalyticsAdsPosition::Map,
                           AnalyticsAdsProvider::Mediation);

    const List<Json> levelUps = Events("user_levelup");
    // One call leaves two lines in the journal, and the second is Flurry's. The ad event below
    // leaves a single line.
    ASSERT_EQ(levelUps.size(), 2);
    EXPECT_EQ(levelUps[1],
              (Json{{"service", "flurry"}, {"event", "user_levelup"}, {"parameters", {{"PropValue", "[0007]"}}}}));
    ASSERT_EQ(Events("VideoReward").size(), 1);
    // The action and the provider become part of the parameter names, so one event name serves
    // several kinds of ad step.
    EXPECT_EQ(Events("VideoReward")[0]["parameters"], (Json{{"Position_Impression", "Map"},
                                                            {"Provider_Impression", "Mediation"},
                                                            {"Country_Mediation_Impression", "DEF"}}));
}

TEST_F(Components, ANotificationThatFallsDueWhileAwayLiesInTheTrayUntilCancelled) {
    Start();
    engine->SetNotification(60, "Bank", "Full", 3);
    engine->SetRepeatNotification(60, 1000, "Wheel", "Spin", 4);
    // The repeating one falls due at 60, 1060 and 2060 seconds and next at 3060. Its three
    // showings take one place in the tray, which makes two with the single one.
    Time::PassInBackground(2500);
    Loop::RunFor(1);
    const Json file = Read("notifications.json");
    EXPECT_EQ(file["displayed"].size(), 2);
    ASSERT_EQ(file["scheduled"].size(), 1);
    EXPECT_NEAR(file["scheduled"][0]["fireTime"].get<double>(), kStartTime + 3060, 5);

    engine->CancelNotification(4);
    EXPECT_EQ(Read("notifications.json")["displayed"].size(), 1);
    EXPECT_TRUE(Read("notifications.json")["scheduled"].empty());
}

TEST_F(Components, TheRateServerIsReadUpToItsFirstBadValue) {
    Start();
    EXPECT_TRUE(engine->rateServerRetriever->rateActivated());
    // The parser must keep the order of the text. Sorted by name, DESCRIPTION would come before
    // the bad ICON and its "2" would be read; here reading stops at "x", after the 5 was taken.
    engine->rateServerRetriever->RetrieveInfo(
        nlohmann::ordered_json::parse(R"({"offerwall":[{"ID":"0","ICON":"5"},{"ICON":"x","DESCRIPTION":"2"}]})"));
    EXPECT_FALSE(engine->rateServerRetriever->rateActivated());
    EXPECT_EQ(engine->GetWaveStart(), 5);
    EXPECT_EQ(engine->GetWaveFlag(), 3);
}

TEST_F(Components, TheDormantOnesWorkWhenStarted) {
    Start();
    EXPECT_EQ(engine->GetStatusGeoLocation(), ComponentStatus::OFF);
    engine->quarnEngineGeoLocation->Initialize(engine, false);
    engine->Owner().Add<DataService>();
    Loop::RunFor(1);
    EXPECT_EQ(Prefs::GetString("quarnEngineCountryCode"), "IT");
    EXPECT_EQ(Prefs::GetInt("BackendlessCheck"), 1);

    Instantiate("Examples/CanvasExample");
    // `Tap` runs another 0.3 seconds after the touch, and the save has to finish within them.
    Tap("ButtonSaveGame");
    EXPECT_EQ(engine->GetCloudStatus(), CloudStatus::SUCCESS);
}

TEST_F(Components, TheConfigurationRetrieverEncodesStoredValuesAndKeepsItsSideOfATest) {
    Start();
    ScriptedWeb& web = ScriptedWeb::Watch("RequestInfo");
    ConfigPrefsController::gameBalance.jsonVersion = 4;
    Prefs::SetString("experiment_ID", "a&b=c");
    auto& retriever = engine->Owner().Add<QuarnEngineConfigJsonRetriever>();
    retriever.shouldCheckServer = true;
    retriever.localABTestingData = {
        .testID = 1, .enableLocalTesting = true, .sideAConfigVersion = 7, .sideBChance = 1, .sideBConfigVersion = 8};

    // Against the local version 4, version 3 leaves the retriever waiting, a text that is not JSON
    // is an error, and 5 is accepted and stored.
    for (const auto& [text, status] : {std::pair{R"({"json_version":3})", ComponentStatus::INITIALIZING},
                                       {"<html>", ComponentStatus::ERROR},
                                       {R"({"json_version":5})", ComponentStatus::INITIALIZED}}) {
        web.answer = {"", text};
        retriever.Initialize(engine);
        Loop::RunFor(1);
        EXPECT_EQ(retriever.status(), status) << text;
        EXPECT_THAT(web.addresses.back(), EndsWith("&experiment_id=a%26b%3Dc&config_version=8"));
        // From the second round on, a new draw would almost surely pick side A with version 7. The
        // address still ending in 8 shows that the first draw is kept.
        retriever.localABTestingData.sideAChance = 1e9;
    }
    EXPECT_THAT(Prefs::GetString("localJsonId"), HasSubstr("5"));
}

}  // namespace
}  // namespace vallum

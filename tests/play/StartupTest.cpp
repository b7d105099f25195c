/*
 * Follows the game from its launch to the main scene, through the consent window, failing
 * services, sign-in, cloud progress, a remote balance and a damaged save. Faults and remote
 * settings are files that a test writes before the launch they are meant for. Where a test goes
 * through several cases, it quits the game after each so that the next launch starts with its own
 * files.
 */
#include <gmock/gmock.h>

#include "support/Play.h"

namespace vallum {
namespace {

using testing::HasSubstr;
using testing::Not;

class StartUp : public Play {
protected:
    void SetFault(const std::string& service, const Json& fault) {
        // The whole file is replaced, so one call takes back the fault that the call before it had
        // set.
        WriteFile("settings.json", Json{{"faults", {{service, fault}}}}.dump());
    }
};

TEST_F(StartUp, TheFirstRunAsksForConsentAndTheSecondDoesNot) {
    Launch();
    // The long wait shows that the game does not go on by itself without an answer, and that no
    // analytics are written until then.
    Run("until ButtonAccept 2; wait 15");
    EXPECT_EQ(State()["scene"], "SplashScene");
    EXPECT_EQ(ReadFile("services/analytics.jsonl"), "");

    // The back key must not count as an answer: the button is still there to be tapped.
    Run("back; tap ButtonAccept; wait 0.6");
    EXPECT_THAT(GameLog(), HasSubstr("SUCCESS AUTHENTICATION"));
    EXPECT_THAT(Widgets().dump(), HasSubstr("%"));
    UntilState("scene", "MainScene", 2);
    Quit();

    Launch();
    Run("wait 2");
    EXPECT_EQ(State()["scene"], "MainScene");
}

TEST_F(StartUp, DecliningLeavesWithoutStoringConsent) {
    Launch();
    Run("until ButtonDoNotAccept; wait 0.5; tap ButtonDoNotAccept; wait 0.5; tap ButtonDecline");
    // The step is expected to fail, because the game has closed itself and no longer answers.
    EXPECT_FALSE(Try("wait 1")["ok"]);
    Quit();
    Launch();
    // The question comes again, so the refusal was not kept as consent.
    Run("until ButtonAccept 2");
}

TEST_F(StartUp, TheGameOpensWhicheverServiceFailsOrHangs) {
    for (const char* service :
         {"cloud", "remoteConfig", "analytics", "storeServices", "store", "web", "consent", "ads", "adLoad"}) {
        for (const char* fault : {"fail", "hang"}) {
            SCOPED_TRACE(std::string(service) + " " + fault);
            SetFault(service, fault);
            LaunchFrom("fresh");
            // A service that hangs has to be given up within this time, or the main scene is not
            // reached.
            Run("wait 11.5");
            EXPECT_EQ(State()["scene"], "MainScene");
            EXPECT_EQ(Quit(), 0);
        }
    }
    SetFault("offline", true);
    Start("fresh");
}

TEST_F(StartUp, AFailedSignInLeadsThroughTheErrorWindow) {
    for (const auto& [service, fault] : {std::pair{"signIn", "fail"}, {"signIn", "hang"}, {"playServices", "fail"}}) {
        SetFault(service, fault);
        LaunchFrom("fresh");
        // Both names are plain character pointers; making one a std::string compares their text
        // and not their addresses. Only a failed sign-in is tried again here before the player
        // goes on without it.
        if (service == std::string("signIn")) Run("until RetryGPGConnection 11; wait 0.5; tap RetryGPGConnection");
        Run("until LoadWithoutGPGConnection 11; wait 0.5; tap LoadWithoutGPGConnection; wait 2");
        EXPECT_EQ(State()["scene"], "MainScene") << service << " " << fault;
        EXPECT_EQ(Quit(), 0);
    }
}

TEST_F(StartUp, WithoutPlayServicesTryingAgainOnlyShowsTheErrorWindowAgain) {
    SetFault("playServices", "fail");
    LaunchFrom("fresh");
    for (int retry = 0; retry < 2; ++retry) {
        Run("until RetryGPGConnection 11; wait 0.5; tap RetryGPGConnection; wait 1");
        EXPECT_EQ(State()["scene"], "SplashScene");
        EXPECT_THAT(Widgets().dump(), HasSubstr("RetryGPGConnection")) << retry;
    }
    // Neither retry may get as far as initializing, which the log would show.
    EXPECT_THAT(GameLog(), Not(HasSubstr("GPG initialize")));
    Run("tap LoadWithoutGPGConnection");
    UntilState("scene", "MainScene", 3);
}

TEST_F(StartUp, ProgressComesBackFromTheCloudAlone) {
    Start("fresh", {{"wallLvl", 4}, {"archersLvl", 12}, {"playerRubies", 77}});
    Run("wait 90; tap nextWaveButton");
    // Waiting for Defence first makes sure that the Upgrade that follows is the one after the
    // wave.
    UntilState("screen", "Defence");
    UntilState("screen", "Upgrade");
    Run("wait 1");
    const Json gems = Get("playerRubies");
    Quit();

    const std::filesystem::path cloud = DataFolder() / "services/cloud", kept = DataFolder().parent_path() / "cloud";
    // The cloud's folder lies inside the data folder, so it is moved out before everything else is
    // deleted and moved back afterwards. The parent folder must be created again first, since
    // rename does not make it.
    std::filesystem::rename(cloud, kept);
    std::filesystem::remove_all(DataFolder());
    std::filesystem::create_directories(cloud.parent_path());
    std::filesystem::rename(kept, cloud);
    Launch();
    // The stored consent went with the local data, so the question has to be answered again.
    Run("until ButtonAccept; wait 0.5; tap ButtonAccept; wait 3");
    EXPECT_EQ(Get("playerWave"), 2);
    EXPECT_EQ(Get("archersLvl"), 12);
    EXPECT_EQ(Get("playerRubies"), gems);
}

TEST_F(StartUp, ARemoteBalanceChangesTheGameAndAGarbledOneDoesNotStopIt) {
    const auto wallLifeWith = [&](const std::string& remoteConfig) {
        WriteFile("services/remote-config.json", remoteConfig);
        LaunchFrom("fresh");
        Run("wait 2");
        const Json life = State()["wallLife"];
        EXPECT_EQ(Quit(), 0);
        return life;
    };
    const auto variant = [](const std::string& text) {
        // The suffix b makes the game look for its balance under balance_v3_b, where the given
        // text is put as it is.
        return R"({"balance_v3_sufix": "b", "balance_v3_b": )" + text + "}";
    };

    const Json packaged = wallLifeWith("{}");
    EXPECT_GT(packaged, 0);
    EXPECT_GT(wallLifeWith(variant(R"({"lifeWallBase": 500000})")), 500000);
    // The three are broken in different ways: no JSON at all, a string holding JSON that is cut
    // off, and a balance with one value of the wrong shape. The last shows that a balance is
    // refused as a whole, since its good lifeWallBase has no effect either.
    for (const std::string& garbled : {std::string("{]"), variant(R"("{\"lifeWallBase\": 5")"),
                                       variant(R"({"lifeWallBase": 500000, "colony_cost": [1]})")}) {
        EXPECT_EQ(wallLifeWith(garbled), packaged) << garbled;
    }
}

TEST_F(StartUp, ThePlayerIsToldOfADamagedSave) {
    Start("fresh");
    // The second start gives the game an earlier start from which a copy can be taken.
    Restart();
    Quit();
    WriteFile("progress.db", "not a database, and long enough to be looked at");
    Launch();
    Run("wait 3");
    EXPECT_THAT(Text("message"), HasSubstr("copy from your last start"));
    Run("tap recoveryOk; until nextWaveButton 5");
}

TEST_F(StartUp, TheAnswerToTheAdConsentFormReachesEitherMediation) {
    WriteFile("settings.json", R"({"ads": {"consentRequired": true}})");
    for (const bool x3m : {false, true}) {
        for (const bool allows : {true, false}) {
            // Clears the answer of the pass before, which could otherwise be read as this one's.
            // It must come before the remote settings are written, as they lie in the same folder.
            std::filesystem::remove_all(DataFolder() / "services");
            WriteFile("services/remote-config.json", Json{{"x3m_enabled", x3m}}.dump());
            LaunchFrom("fresh");
            Run(std::string("until consentAllow 2; wait 1; tap ") + (allows ? "consentAllow" : "consentRefuse") +
                "; wait 1");
            const Json told = Json::parse(ReadFile("services/ad-consent.json"));
            // If the chosen mediation was told nothing, at() throws and the test fails.
            EXPECT_EQ(told.at(x3m ? "X3M" : "AppLovin").at("hasUserConsent"), allows);
            Quit();
        }
    }
}

}  // namespace
}  // namespace vallum

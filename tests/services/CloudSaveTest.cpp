/*
 * Checks how saved progress passes between the game and a cloud that is a JSON file under
 * `services/`. The fixture plants a snapshot there, asks the engine for a save, load or reset, and
 * runs frames until the status passes SAVING. The playing time stored beside the snapshot is set
 * against the local one to decide which side wins.
 */
#include "data/PlayerPrefsController.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "services/QuarnEngineGPG.h"
#include "support/Platform.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;

class CloudSave : public Platform {
protected:
    static std::string File() { return "cloud/" + Application::Identifier() + "_nv.json"; }
    // The snapshot goes in as dumped text, a JSON string within the outer JSON, not as a nested
    // object.
    static void PutInCloud(const Json& snapshot, double playedSeconds) {
        Write(File(), {{"data", snapshot.dump()}, {"playedSeconds", playedSeconds}});
    }
    // The status is looked at before the first frame, so the operation must itself drop it to
    // SAVING or below, or the last outcome would pass for the new one. This relies on the enum
    // ranking the final outcomes above SAVING.
    CloudStatus Outcome(void (*operation)(QuarnEngine&)) {
        operation(*engine);
        RunUntil([&] { return engine->GetCloudStatus() > CloudStatus::SAVING; }, 11);
        return engine->GetCloudStatus();
    }
    CloudStatus Save() {
        return Outcome([](QuarnEngine& cloud) { cloud.CloudSaveGame(); });
    }
    CloudStatus Load() {
        return Outcome([](QuarnEngine& cloud) { cloud.CloudLoadGame(); });
    }
    CloudStatus Reset() {
        return Outcome([](QuarnEngine& cloud) { cloud.DeleteSave(); });
    }
};

TEST_F(CloudSave, ASnapshotIsAppliedOnlyWhenItIsAhead) {
    Start();
    EXPECT_EQ(engine->GetCloudStatus(), CloudStatus::NO_SAVE_GAME);

    struct Case {
        float localTime;
        double cloudTime;
        const char* cloudWave;
        int expectedWave;
    };
    // The longer playing time wins even with the lower wave: 500 against 300 brings wave 5 in
    // place of 10. With a cloud time of 0 the wave decides, so 20 replaces 10.
    for (const Case& c : {Case{300, 500, "5", 5}, {500, 300, "20", 10}, {300, 0, "20", 20}, {300, 0, "10", 10}}) {
        Progress::playerWave = 10;
        Progress::playTime = c.localTime;
        PutInCloud({{"playerWave", c.cloudWave}}, c.cloudTime);
        EXPECT_EQ(Load(), CloudStatus::SUCCESS);
        EXPECT_EQ(Progress::playerWave(), c.expectedWave) << c.localTime << " against " << c.cloudTime;
    }
    Loop::RunFor(3);
    EXPECT_EQ(Events("user_property").size(), 2) << "a load during play must not start the components again";
}

// Every load begins with the current file, also one asked for in play after the start-up had read the old one.
TEST_F(CloudSave, ALoadAfterTheOldFileWasReadReadsTheCurrentOne) {
    Prefs::SetInt("playerWave", 3);
    Write("cloud/" + Application::Identifier() + ".json", {{"data", "1;2;"}, {"playedSeconds", 0}});
    Start();
    ASSERT_EQ(engine->GetCloudStatus(), CloudStatus::SUCCESS);
    EXPECT_EQ(engine->GetCloudText(), "1;2;");

    Progress::playTime = 10;
    PutInCloud({{"playerWave", "6"}}, 500);
    EXPECT_EQ(Load(), CloudStatus::SUCCESS);
    EXPECT_EQ(Progress::playerWave(), 6);
}

TEST_F(CloudSave, ARejectedSnapshotLeavesTheProgressAloneAndTheGameStarts) {
    Prefs::SetInt("playerWave", 10);
    Prefs::SetFloat("playTime", 100);
    // The wave is valid and 500 seconds beat 100, so a wave still at 10 shows that one bad value
    // keeps the good ones out too.
    PutInCloud({{"playerWave", "20"}, {"wallLvl", "high"}}, 500);
    Start();
    EXPECT_EQ(engine->GetCloudStatus(), CloudStatus::ERROR);
    EXPECT_EQ(Progress::playerWave(), 10);
    EXPECT_NEAR(Progress::playTime, 100, 1);
}

TEST_F(CloudSave, EverySaveAndResetComesToAnEnd) {
    Start();
    // A cloud 6 seconds ahead of the local 100 refuses the save, while one 4.6 seconds ahead still
    // lets it through.
    for (const auto& [cloudTime, outcome] : {std::pair{106.0, CloudStatus::ERROR}, {104.6, CloudStatus::SUCCESS}}) {
        Progress::playTime = 100;
        PutInCloud({{"playerWave", "1"}}, cloudTime);
        EXPECT_EQ(Save(), outcome) << cloudTime;
    }
    // Under either fault the engine must reach ERROR by itself within the 11 seconds of `Outcome`,
    // otherwise `RunUntil` throws.
    for (const char* fault : {"fail", "hang"}) {
        Settings::SetString("faults.cloud", fault);
        EXPECT_EQ(Save(), CloudStatus::ERROR) << fault;
        EXPECT_EQ(Reset(), CloudStatus::ERROR) << fault;
    }
    Settings::SetString("faults.cloud", "");
    EXPECT_EQ(Reset(), CloudStatus::SUCCESS);
    EXPECT_EQ(Load(), CloudStatus::NO_SAVE_GAME);

    engine->GooglePlayGamesLogOut();
    EXPECT_EQ(Save(), CloudStatus::ERROR);
    EXPECT_EQ(Reset(), CloudStatus::ERROR);
}

TEST_F(CloudSave, AutoSaveWaitsForItsPeriodAndForTheTutorial) {
    Start();
    const auto saves = [&] {
        engine->AutoSave();
        return engine->GetCloudStatus() == CloudStatus::SAVING;
    };
    Progress::generalTutorialCompleted = true;
    // 89 seconds are too few and 91 are enough. The try refused for the tutorial must not restart
    // the period, as the next one follows without a frame.
    Loop::RunFor(89);
    EXPECT_FALSE(saves());
    Loop::RunFor(2);
    Progress::generalTutorialCompleted = false;
    EXPECT_FALSE(saves());
    Progress::generalTutorialCompleted = true;
    EXPECT_TRUE(saves());
}

TEST_F(CloudSave, AchievementStepsAreSentOnceAndKeptUntilConfirmed) {
    Start();
    Settings::SetString("faults.achievements", "fail");
    engine->IncrementAchievement(2, 3);
    Loop::RunFor(1);
    EXPECT_EQ(Prefs::GetInt("QuarnEngine_achievProg_2"), 3);

    Settings::SetString("faults.achievements", "");
    // The 3 steps kept from the failure join these two, so the profile must show 3 + 1 + 1 = 5.
    // Steps sent twice would give more.
    engine->IncrementAchievement(2, 1);
    engine->IncrementAchievement(2, 1);
    Loop::RunFor(1);
    EXPECT_EQ(Prefs::GetInt("QuarnEngine_achievProg_2"), 0);
    EXPECT_EQ(Read("profile.json")["achievements"]["first_watch"], 5);
}

TEST(SaveConflict, TimeDecidesAndWithoutItTheWave) {
    using Game = QuarnEngineGPG::SavedGame;
    const auto winner = [](Game original, Game unmerged) {
        return QuarnEngineGPG::ResolveSaveConflict(original, unmerged)->data;
    };
    EXPECT_EQ(winner({{.playedSeconds = 50}, "a"}, {{.playedSeconds = 50}, "b"}), "a");
    EXPECT_EQ(winner({{.playedSeconds = 50}, "a"}, {{.playedSeconds = 51}, "b"}), "b");
    EXPECT_EQ(winner({{}, "1;;12;"}, {{}, "1;13"}), "1;13");
    // Both hold wave 7 and differ just by a space, which shows that a tie keeps the original.
    EXPECT_EQ(winner({{}, R"({"playerWave":"7"})"}, {{}, R"({"playerWave": "7"})"}), R"({"playerWave":"7"})");
}

}  // namespace
}  // namespace vallum

/*
 * Checks that saved values and settings survive restarts, damage, a full disk and a killed
 * process. The fixture gives each test its own temporary data folder, and opening the prefs again
 * stands for starting the game again. Tests that touch the database file from outside close the
 * prefs first, and reopen them to see what the store makes of it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cmath>
#include <csignal>

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsFile.h"
#include "engine/storage/Settings.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vallum {
namespace {

struct Storage : testing::Test {
    Storage() { Application::SetDataFolder(folder.Path()); }
    // May be called while the prefs are already open; changes not yet flushed must survive that,
    // as the deleted key in the first test does.
    void Start() { Prefs::Open(folder.Path()); }

    TempFolder folder;
    LogCapture log;
};

TEST_F(Storage, ValuesKeepTheirTypesAcrossStarts) {
    Start();
    Prefs::SetInt("wave", 7);
    Prefs::SetFloat("gold", 3);
    Prefs::SetString("stamp", "12");
    Prefs::SetInt("gone", 1);
    Prefs::Flush();
    Prefs::DeleteKey("gone");
    Start();

    EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"gold", "stamp", "wave"}));
    EXPECT_EQ(Prefs::GetInt("wave"), 7);
    EXPECT_EQ(Prefs::GetFloat("gold"), 3);
    EXPECT_EQ(Prefs::GetString("stamp"), "12");
    // A text is not read as a number, even if it looks like one: each call gets its own default,
    // and the two calls log a single line.
    EXPECT_EQ(Prefs::GetInt("stamp", -1), -1);
    EXPECT_EQ(Prefs::GetInt("stamp", -2), -2);
    EXPECT_EQ(log.CountContaining("\"stamp\""), 1);
}

TEST_F(Storage, ANotANumberIsRefusedAndANullDoesNotPassForAMissingKey) {
    Start();
    Prefs::SetFloat("gold", 3);
    Prefs::SetFloat("gold", std::nanf(""));
    EXPECT_EQ(Prefs::GetFloat("gold"), 3);
    Prefs::Close();

    sqlite3* database = nullptr;
    sqlite3_open((folder.Path() / "progress.db").c_str(), &database);
    // SQLite stores a NaN as NULL, so such a row can exist. The key then counts as present, but
    // reading it gives the default.
    sqlite3_exec(database, "UPDATE prefs SET value = NULL", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    Start();
    EXPECT_TRUE(Prefs::HasKey("gold"));
    EXPECT_EQ(Prefs::GetFloat("gold", 5), 5);
}

TEST_F(Storage, AFolderInUseOrUnwritableIsRefused) {
    // A device is not a folder, so nothing can be created below it.
    EXPECT_THROW(Prefs::Open("/dev/null/game"), Error);
    const PrefsFile otherGame(folder.Path());
    EXPECT_THROW(Start(), Error);
    // The folder is held by the other store, yet neither that one nor the refused one leaves a
    // file in it.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(Storage, ADamagedFileIsSetAsideForTheLastGoodCopy) {
    Start();
    Prefs::SetInt("wave", 7);
    Start();
    // SQLite itself opens an empty file as a new, empty database, so the empty text checks that
    // this too counts as damage.
    for (const std::string damage : {"this is not a database, by a long way", ""}) {
        Prefs::Close();
        DataFiles::Write("progress.db", damage);
        Start();
        ASSERT_TRUE(Prefs::RecoveryNotice());
        EXPECT_TRUE(Prefs::RecoveryNotice()->restoredFromCopy);
        EXPECT_EQ(DataFiles::Read(Prefs::RecoveryNotice()->damagedFile), damage);
        EXPECT_EQ(Prefs::GetInt("wave"), 7);
    }

    Prefs::Close();
    DataFiles::Write("progress.db", "damaged");
    DataFiles::Write("progress.last-good.db", "damaged too");
    Start();
    EXPECT_FALSE(Prefs::RecoveryNotice().value().restoredFromCopy);
    EXPECT_TRUE(Prefs::Keys().empty());
}

TEST_F(Storage, AFailedFlushIsTriedAgain) {
    Start();
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops, to 20,000 bytes; the hard limit stays, so that the process may
    // raise the soft one again.
    const rlimit full{20'000, roomy.rlim_max};
    // Going past the limit would otherwise kill the process; with the signal ignored, the write
    // fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetString("long", std::string(100'000, 'x'));
    EXPECT_FALSE(Prefs::Flush());
    EXPECT_EQ(log.CountContaining("progress.db"), 1);

    setrlimit(RLIMIT_FSIZE, &roomy);
    // Nothing is set again in between, so the failed flush must have kept its change waiting.
    EXPECT_TRUE(Prefs::Flush());
    Start();
    EXPECT_EQ(Prefs::GetString("long").size(), 100'000u);
}

TEST_F(Storage, AKillDuringFlushesLeavesOldOrNewValuesNeverAMix) {
    constexpr std::size_t kKeys = 400;
    for (int round = 0; round < 8; ++round) {
        int flushed[2];
        ASSERT_EQ(pipe(flushed), 0);
        char byte = 0;
        const pid_t game = fork();
        if (game == 0) {
            Start();
            for (int generation = Prefs::GetInt("0") + 1;; ++generation) {
                for (std::size_t key = 0; key < kKeys; ++key) Prefs::SetInt(std::to_string(key), generation);
                // The byte tells the parent that one whole generation is on disk. The child leaves
                // only through _exit or the kill, and so never runs on into the rest of the test
                // program.
                if (!Prefs::Flush() || write(flushed[1], &byte, 1) != 1) _exit(1);
            }
        }
        // With the parent's writing end closed, the read below returns 0 if the child dies early,
        // where it would otherwise block.
        close(flushed[1]);
        ASSERT_EQ(read(flushed[0], &byte, 1), 1);
        // Waits from 0 to 4.9 milliseconds over the rounds, so that the kill lands at different
        // points of a flush.
        usleep(700 * round);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        close(flushed[0]);

        Start();
        EXPECT_FALSE(Prefs::RecoveryNotice());
        ASSERT_EQ(Prefs::Keys().size(), kKeys);
        for (const std::string& key : Prefs::Keys()) ASSERT_EQ(Prefs::GetInt(key), Prefs::GetInt("0"));
        // Lets go of the folder, which the next round's child must be able to open.
        Prefs::Close();
    }
}

TEST_F(Storage, OwnSettingsCountUnlessDamaged) {
    DataFiles::Write("settings.json", R"({"faults": {"offline": true, "delay": "long"}})");
    Settings::Load();
    EXPECT_TRUE(Settings::GetBool("faults.offline"));
    EXPECT_EQ(Settings::GetInt("faults.delay", 3), 3);
    // A path that leads on through a plain value finds nothing, so the default is given.
    EXPECT_EQ(Settings::GetInt("faults.offline.deeper", 4), 4);

    DataFiles::Write("settings.json", "{\"faults\":\n{\"offline\": true,}}");
    Settings::Load();
    EXPECT_FALSE(Settings::GetBool("faults.offline"));
    EXPECT_EQ(log.CountContaining("settings.json is damaged, so the defaults are used: parse error at line 2"), 1);
}

}  // namespace
}  // namespace vallum

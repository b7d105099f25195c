#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

namespace vallum {

/// A whole-game test: it plays the real game, in a pilot process of its own, on a data folder of its own.
///
///     TEST_F(Waves, TheFirstIsWon) {
///         Start("fresh", {{"wallLvl", 10}});
///         Run("until nextWaveButton; wait 1; tap nextWaveButton; until castleButton");
///         EXPECT_EQ(Get("playerWave"), 2);
///     }
///
/// A command that fails ends the test, and so does a log line that tells of an exception or a missing asset.
class Play : public testing::Test {
protected:
    using Json = nlohmann::json;

    /// Noon of a Wednesday.
    static constexpr std::int64_t kStartTime = 1'767'787'200;

    // Read by `Launch`.
    int seed = 1;
    std::int64_t time = kStartTime;
    std::vector<std::string> options;
    /// Exception lines that the test provokes: for each, a text that it holds.
    std::vector<std::string> expectedExceptions;

    /// Starts the game on the data folder as it is; it is then in the splash scene.
    void Launch();
    /// The same from a save of tests/play/saves with some values changed. Floats must be written with a point.
    void LaunchFrom(const std::string& save, const Json& changes = Json::object());
    /// `LaunchFrom`, and on until the home screen takes touches.
    void Start(const std::string& save, const Json& changes = Json::object());
    /// Quits, and comes back to the home screen in a new process that many seconds after `time`.
    void Restart(std::int64_t secondsLater = 600);
    /// Ends the game as a player would. Returns the pilot's exit code.
    int Quit();
    /// Ends it without warning.
    void Kill();
    int ProcessId() const { return process_; }

    /// Runs commands that are separated by semicolons or lines, and returns the last answer.
    Json Run(const std::string& script);
    /// Runs one command that is allowed to fail.
    Json Try(const std::string& command);
    /// Waits until a member of `state` has that value.
    void UntilState(const std::string& member, const Json& value, float seconds = 300);

    Json Get(const std::string& key) { return Run("get " + key)["value"]; }
    Json State() { return Run("state"); }
    Json Widgets() { return Run("ui")["widgets"]; }
    /// The topmost visible widget of that name, or null.
    Json Widget(const std::string& name);
    std::string Text(const std::string& name);
    bool Tappable(const std::string& name);

    std::filesystem::path DataFolder() const { return folder_.Path() / "data"; }
    /// Files of the data folder, such as "settings.json".
    void WriteFile(const std::filesystem::path& name, const std::string& text) const;
    std::string ReadFile(const std::filesystem::path& name) const;
    /// All that the game has logged in this test.
    std::string GameLog() const { return ReadFile("../log"); }

    void TearDown() override;

private:
    void Spawn(std::vector<std::string> arguments);
    int Reap();

    TempFolder folder_;
    int process_ = 0;
    std::FILE* commands_ = nullptr;
    std::FILE* answers_ = nullptr;
};

}  // namespace vallum

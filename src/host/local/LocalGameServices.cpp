/*
 * Keeps scores, achievements and saved games in local files in place of an online game service.
 * Scores and achievement progress change `profile_`, which is written whole to one file; saved
 * games have a file each, and opening, reading and committing them goes through `Reach`, which
 * boils sign-in, service and settings down to one status. `Authenticate` and `EnableSavedGames`
 * must both have taken effect before a saved game can be read or committed, and neither is
 * remembered between runs.
 */
#include "host/GameServices.h"
#include "host/ServiceScreens.h"
#include "host/WebClient.h"
#include "host/local/StandIn.h"

namespace vallum {
namespace {

constexpr auto kProfileFile = "profile.json";
constexpr int kScoresKept = 5;
/// An achievement that counts steps takes each for one percent.
constexpr double kComplete = 100;

struct Profile {
    std::map<std::string, double> achievements;
    std::map<std::string, std::vector<std::int64_t>> scores;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, achievements, scores)

/// A profile on this machine, with its saved games in `cloud/`. One machine has no conflicts to resolve.
class LocalGameServices final : public GameServices {
public:
    void EnableSavedGames() override { savedGamesEnabled_ = true; }
    void Activate(bool) override {}

    void Authenticate(bool, Callback<bool> done) override {
        StandIn::Answer("signIn", [this, done](bool works) {
            signedIn_ = works;
            done(works);
        });
    }
    void SignOut() override { signedIn_ = false; }
    bool IsAuthenticated() const override { return signedIn_; }

    void ReportScore(const std::string& leaderboardId, std::int64_t score) override {
        auto& best = profile_.scores[leaderboardId];
        if (std::ranges::count(best, score) > 0) return;
        // The list runs from high to low without duplicates. `upper_bound` finds the first lower
        // score: 80 goes into 90, 70, 50 before the 70. A sixth score pushes out the lowest, which
        // may be the new one.
        best.insert(std::ranges::upper_bound(best, score, std::greater()), score);
        if (best.size() > kScoresKept) best.resize(kScoresKept);
        StandIn::Write(kProfileFile, profile_);
    }

    void ReportProgress(const std::string& achievementId, double percent) override {
        double& progress = profile_.achievements[achievementId];
        // Progress only rises and stops at completion: after 60, a report of 40 is ignored, and
        // after 100 nothing more is saved or announced.
        if (percent <= progress || progress >= kComplete) return;
        progress = percent;
        StandIn::Write(kProfileFile, profile_);
        if (progress >= kComplete) ServiceScreens::announceAchievement(achievementId);
    }

    void IncrementAchievement(const std::string& achievementId, int steps, Callback<bool> done) override {
        StandIn::AnswerOnline("achievements", [=, this](bool works) {
            // The old progress is read when the answer arrives, so that two increments under way
            // add up. From 97, 5 steps give 102, which counts as complete.
            if (works && signedIn_) ReportProgress(achievementId, profile_.achievements[achievementId] + steps);
            done(works && signedIn_);
        });
    }

    void ShowLeaderboard(const std::string& leaderboardId) override {
        ServiceScreens::showLeaderboard(profile_.scores[leaderboardId]);
    }

    void ShowAchievements() override {
        std::set<std::string> unlocked;
        for (const auto& [id, progress] : profile_.achievements) {
            if (progress >= kComplete) unlocked.insert(id);
        }
        ServiceScreens::showAchievements(unlocked);
    }

    void OpenSavedGame(const std::string& fileName, ConflictPolicy, FileAnswer done) override {
        Reach([=](Status status) {
            // A missing file opens as an empty game, and so does one that `Load` gives up on;
            // `ReadSavedGame` reports the latter as an error.
            const SavedGame game = Load(fileName).value_or(SavedGame());
            done(status, {fileName, game.description, game.playedSeconds});
        });
    }

    void ReadSavedGame(const SavedGameMetadata& file, DataAnswer done) override {
        Reach([=](Status status) {
            if (status != Status::Success) return done(status, "");
            const std::optional<SavedGame> game = Load(file.fileName);
            done(game ? status : Status::InternalError, game ? game->data : "");
        });
    }

    void CommitSavedGame(const SavedGameMetadata& file, const std::string& data, FileAnswer done) override {
        Reach([=](Status status) {
            const SavedGame game{file.description, file.playedSeconds, data};
            // Nothing is written unless the status is `Success`, and a failed write turns it into
            // `InternalError`.
            const bool lost = status == Status::Success && !StandIn::Write(CloudFile(file.fileName), game);
            done(lost ? Status::InternalError : status, file);
        });
    }

    // Works at once, without `Reach`; deleting a file that is not there is no error.
    void DeleteSavedGame(const SavedGameMetadata& file) override {
        std::error_code ignored;
        std::filesystem::remove(StandIn::Path(CloudFile(file.fileName)), ignored);
    }

private:
    using Status = SavedGameRequestStatus;

    struct SavedGame {
        std::string description;
        double playedSeconds = 0;
        std::string data;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SavedGame, description, playedSeconds, data)
    };

    // Loading, committing and deleting share this, so that they agree on the file for a name.
    static std::string CloudFile(const std::string& name) { return "cloud/" + PercentEncode(name) + ".json"; }

    /// None for a damaged file.
    static std::optional<SavedGame> Load(const std::string& name) {
        try {
            return StandIn::TryRead(CloudFile(name)).get<SavedGame>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }

    void Reach(const std::function<void(Status)>& then) {
        StandIn::AnswerOnline("cloud", [this, then](bool works) {
            // Sign-in is looked at when the answer comes, and before the rest, so a signed-out
            // player gets `AuthenticationError` even when offline.
            if (!signedIn_) return then(Status::AuthenticationError);
            then(works && savedGamesEnabled_ ? Status::Success : Status::InternalError);
        });
    }

    Profile profile_ = StandIn::ReadAs<Profile>(kProfileFile);
    bool signedIn_ = false;
    bool savedGamesEnabled_ = false;
};

}  // namespace

std::unique_ptr<GameServices> GameServices::MakeStandIn() {
    return std::make_unique<LocalGameServices>();
}

}  // namespace vallum

/*
 * Declares the interface to the player's account. Requests that have a result take a callback,
 * which by the rule of Service runs on the main thread after the call has returned. Saved games
 * are worked on in steps: opening a file by name answers with its metadata, and that metadata is
 * what reading, committing and deleting take.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Callback.h"
#include "host/Service.h"

namespace vallum {

enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError };
// Chosen on opening, so a conflict is settled before anything is read.
enum class ConflictPolicy { UseMostRecentlySaved, UseLongestPlaytime };

struct SavedGameMetadata {
    std::string fileName;
    std::string description;
    double playedSeconds = 0;
};

/// The player's account: sign-in, achievements, leaderboards and saved games.
class GameServices : public Service<GameServices> {
public:
    using FileAnswer = Callback<SavedGameRequestStatus, const SavedGameMetadata&>;
    using DataAnswer = Callback<SavedGameRequestStatus, const std::string&>;

    static std::unique_ptr<GameServices> MakeStandIn();

    /// Without this every call on saved games fails.
    virtual void EnableSavedGames() = 0;
    virtual void Activate(bool debugLog) = 0;

    virtual void Authenticate(bool silent, Callback<bool> done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;

    // Neither report takes a callback, so the caller learns nothing of a failure.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
    // Adds steps to the progress instead of setting a percentage, and unlike the reports it
    // answers.
    virtual void IncrementAchievement(const std::string& achievementId, int steps, Callback<bool> done) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void ShowAchievements() = 0;

    /// A file that was never written opens as an empty one.
    virtual void OpenSavedGame(const std::string& fileName, ConflictPolicy policy, FileAnswer done) = 0;
    // The text counts only when the status is Success.
    virtual void ReadSavedGame(const SavedGameMetadata& file, DataAnswer done) = 0;
    virtual void CommitSavedGame(const SavedGameMetadata& file, const std::string& data, FileAnswer done) = 0;
    virtual void DeleteSavedGame(const SavedGameMetadata& file) = 0;
};

}  // namespace vallum

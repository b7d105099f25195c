#pragma once

#include "host/GameServices.h"
#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

struct QuarnEngineGPGConfiguration;

/// Play Games: signs the player in, reports achievements and scores, and keeps one snapshot of the progress in the
/// cloud. A request that is not answered within the start-up's time-out counts as failed.
class QuarnEngineGPG : public AbstractQuarnEngineComponent {
public:
    struct SavedGame {
        SavedGameMetadata metadata;
        std::string data;
    };

    /// Called at the end of a sign-in and of the load that follows it, whatever came of them.
    Callback<> cloudLoadCompleted;
    CloudStatus statusCloud = CloudStatus::LOADING;
    std::string loadedGameCloudString;

    void Initialize(QuarnEngine* engine, QuarnEngineGPGConfiguration* configuration);
    static GameServices& activePlatform() { return GameServices::Get(); }

    void AuthenticateUser(bool isSilent);
    void AuthenticateUserFirstTime();
    void UnauthenticateUser() { activePlatform().SignOut(); }
    void RetryGPGConnection() { AuthenticateUserFirstTime(); }
    void EndGPGConnection();
    bool IsAuthenticated() const { return activePlatform().IsAuthenticated(); }
    void LogIn(bool isSilent);
    void LogOff();
    void LogInOff(bool isSilent);

    void ShowLeaderboard(int leaderIndex, bool logAnyway);
    void SubmitToLeaderboard(std::int64_t scoreToAdd, int leaderIndex);
    void ShowAchievement(bool logAnyWay);
    void UnlockAchievement(int achievementIndex);
    void IncrementAchievement(int achievementIndex, int amount);

    void TrySaveGame();
    /// Reads the snapshot, and applies it if it is ahead of the local progress.
    void TryLoadGame();
    /// Resets the local progress and empties both cloud files.
    void DeleteGame();
    void DeleteGame(const std::string& fileNameCloud);
    /// The rule for two versions of one file: what to commit. Without data, only the metadata is.
    static std::optional<SavedGame> ResolveSaveConflict(const std::optional<SavedGame>& original,
                                                        const std::optional<SavedGame>& unmerged);

private:
    using Status = SavedGameRequestStatus;

    /// A callback to `answer` that is called once: by the client, or with `failure` when the time-out comes first.
    template <class... Args>
    Callback<Args...> InTime(void (QuarnEngineGPG::*answer)(Args...), std::remove_cvref_t<Args>... failure) {
        const Callback<Args...> once(this, [this, answer, open = std::make_shared<bool>(true)](Args... result) {
            if (std::exchange(*open, false)) (this->*answer)(result...);
        });
        StartRoutine(AfterTimeOut([=] { once(failure...); }));
        return once;
    }
    Routine AfterTimeOut(std::function<void()> giveUp) const;

    void ProcessAuthentication(bool success);
    void ProcessFirstTimeAuthentication(bool success);
    void SuccessAuthentication();
    void SetProgressPending(int achievementIndex, int steps);

    using FileHandler = void (QuarnEngineGPG::*)(Status, const SavedGameMetadata&);
    void Open(const std::string& fileName, ConflictPolicy policy, FileHandler opened);
    void Commit(SavedGameMetadata metadata, double playedSeconds, const std::string& data, FileHandler written);
    void CommitSavedGame(Status status, const SavedGameMetadata& metadata);
    void SavedGameWritten(Status status, const SavedGameMetadata& metadata);
    void CloudLoadGame(Status status, const SavedGameMetadata& metadata);
    void LoadSavedGameData(Status status, const std::string& data);
    bool IsSnapshotAhead() const;
    void LoadEndOrTryLegacy();
    void EndLoad(CloudStatus outcome);
    void ClearGame(const std::string& fileNameCloud);
    void CommitSaveClear(Status status, const SavedGameMetadata& metadata);
    void CommitSaveDelete(Status status, const SavedGameMetadata& metadata);
    void SavedGameCleared(Status status, const SavedGameMetadata& metadata);
    void SaveClearFinished();

    Handle<QuarnEngineGPGConfiguration> quarnEngineGPGConfiguration;
    /// Steps that the service has not confirmed, and those of them that it has been sent, by achievement.
    List<int> achivementsProgressPending;
    List<int> progressUnderWay_;

    int clearCount = 0;
    bool cloudLegacyTry = false;
    double lastLoadTotalTimePlayed = 0;
};

}  // namespace vallum

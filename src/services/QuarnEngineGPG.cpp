/*
 * Signs the player in to Play Games and reports scores and achievements. `Initialize` restores the
 * unconfirmed achievement steps, activates the platform and asks for a sign-in, whose answer or
 * time-out reaches one of the two `Process` methods. Success during the start-up leads on to the
 * cloud load, and failure sets the status to `ERROR` and ends the wait. Achievement steps are
 * stored before they are sent and taken off only when confirmed.
 */
#include "services/QuarnEngineGPG.h"

#include "data/PlayerPrefsController.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "host/Device.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineConfiguration.h"

namespace vallum {
namespace {

constexpr double kUnlockedPercent = 100;

// The key holds the position in `achievementsID`, not the service's id, so reordering that list
// would give stored steps to another achievement.
std::string ProgressKey(int achievementIndex) {
    return fmt::format("QuarnEngine_achievProg_{}", achievementIndex);
}

}  // namespace

void QuarnEngineGPG::Initialize(QuarnEngine* engine, QuarnEngineGPGConfiguration* configuration) {
    Log::Info("GPG initialize 1");
    BeginInitializing(engine, configuration->debugGooglePlayGames);
    quarnEngineGPGConfiguration = configuration;
    Log::Info("GPG initialize 2");

    achivementsProgressPending.clear();
    for (int i = 0; i < configuration->achievementsID.Count(); ++i) {
        achivementsProgressPending.push_back(Prefs::GetInt(ProgressKey(i)));
    }
    // After a restart nothing is under way, so stored steps go out with the next increment: 5
    // stored and 2 new ones send 7.
    progressUnderWay_.resize(achivementsProgressPending.size());
    Log::Info("GPG initialize 3");

    if (configuration->enableCloudSaving) {
        Log::Info("GPG initialize 4 config");
        activePlatform().EnableSavedGames();
    }
    activePlatform().Activate(debugEnabled);
    Log::Info("GPG initialize 4 active");

    // The first sign-in is never silent, whatever the configuration says. The flag is cleared once
    // the request is made, even if it fails; `RetryGPGConnection` can still repeat it.
    if (PlayerPrefsController::firstTimeGPG()) {
        Log::Info("GPG initialize 5 first");
        AuthenticateUserFirstTime();
        PlayerPrefsController::firstTimeGPG = false;
    } else {
        Log::Info("GPG initialize 5");
        AuthenticateUser(configuration->googlePlayGamesSilentLogIn);
    }
}

// Runs to its end even if the answer came in time; the flag in `InTime` then makes `giveUp` do
// nothing.
Routine QuarnEngineGPG::AfterTimeOut(std::function<void()> giveUp) const {
    co_await UnscaledSeconds(quarnEngine->quarnEngineConfiguration->timeOut);
    giveUp();
}

void QuarnEngineGPG::AuthenticateUser(bool isSilent) {
    // Without Play services the start-up never came here, and there is nothing to sign in to.
    if (!quarnEngine) return EndGPGConnection();
    activePlatform().Authenticate(isSilent, InTime(&QuarnEngineGPG::ProcessAuthentication, false));
}

void QuarnEngineGPG::AuthenticateUserFirstTime() {
    activePlatform().Authenticate(false, InTime(&QuarnEngineGPG::ProcessFirstTimeAuthentication, false));
}

void QuarnEngineGPG::ProcessAuthentication(bool success) {
    canBeTimedout = !success;
    if (success) return SuccessAuthentication();
    Log::Info("FAILED AUTHENTICATION");
    EndGPGConnection();
}

void QuarnEngineGPG::ProcessFirstTimeAuthentication(bool success) {
    canBeTimedout = !success;
    if (success) return SuccessAuthentication();
    // Set before the callback below, so that whoever is called finds the failure in the status.
    SetStatus(ComponentStatus::ERROR);
    Log::Info("FAILED AUTHENTICATION - Show gpg error dialog");
    cloudLoadCompleted();
}

void QuarnEngineGPG::SuccessAuthentication() {
    Log::Info("SUCCESS AUTHENTICATION");
    SetStatus(ComponentStatus::INITIALIZED);
    // A sign-in during play must not swap the progress under a running scene: the cloud window does that, if asked.
    if (!quarnEngine->initializing) return;
    // The start-up waits for an end of the load, so being offline has to end it too, as an error.
    Device::Get().IsInternetReachable() ? TryLoadGame() : EndLoad(CloudStatus::ERROR);
}

void QuarnEngineGPG::EndGPGConnection() {
    SetStatus(ComponentStatus::ERROR);
    EndLoad(CloudStatus::ERROR);
}

void QuarnEngineGPG::LogIn(bool isSilent) {
    // Skipped for a signed-in player, for whom a new sign-in during the start-up would also load
    // the cloud again.
    if (!IsAuthenticated()) AuthenticateUser(isSilent);
}

void QuarnEngineGPG::LogOff() {
    if (IsAuthenticated()) UnauthenticateUser();
}

void QuarnEngineGPG::LogInOff(bool isSilent) {
    IsAuthenticated() ? UnauthenticateUser() : AuthenticateUser(isSilent);
}

void QuarnEngineGPG::ShowLeaderboard(int leaderIndex, bool logAnyway) {
    if (IsAuthenticated())
        return activePlatform().ShowLeaderboard(quarnEngineGPGConfiguration->leaderboardID[leaderIndex]);
    if (logAnyway) AuthenticateUser(false);
}

void QuarnEngineGPG::SubmitToLeaderboard(std::int64_t scoreToAdd, int leaderIndex) {
    if (IsAuthenticated())
        activePlatform().ReportScore(quarnEngineGPGConfiguration->leaderboardID[leaderIndex], scoreToAdd);
}

void QuarnEngineGPG::ShowAchievement(bool logAnyWay) {
    if (IsAuthenticated()) return activePlatform().ShowAchievements();
    if (logAnyWay) AuthenticateUser(false);
}

void QuarnEngineGPG::UnlockAchievement(int achievementIndex) {
    if (!IsAuthenticated()) return;
    activePlatform().ReportProgress(quarnEngineGPGConfiguration->achievementsID[achievementIndex], kUnlockedPercent);
}

void QuarnEngineGPG::IncrementAchievement(int achievementIndex, int amount) {
    // The sum stops at the limit of `int` instead of overflowing. There is no check of the
    // sign-in, so steps made while signed out are stored as well.
    const int total = SaturatingAdd(amount, achivementsProgressPending[achievementIndex]);
    // Leaves out what other requests already carry. With 5 pending, 3 of them under way, and an
    // amount of 2, the total is 7 and 4 are sent. If confirmed, 3 stay pending and under way; if
    // not, 7 stay pending and the 4 go out again with the next increment.
    const int unsent = total - progressUnderWay_[achievementIndex];
    if (unsent <= 0) return;
    // Stored before the request, so the steps survive if the game ends before the answer.
    SetProgressPending(achievementIndex, total);
    progressUnderWay_[achievementIndex] = total;

    const auto settle = [=, this](bool confirmed) {
        // Subtracts this request's share instead of clearing the count, since other increments may
        // have been added before the answer came.
        progressUnderWay_[achievementIndex] -= unsent;
        if (confirmed) SetProgressPending(achievementIndex, achivementsProgressPending[achievementIndex] - unsent);
    };
    activePlatform().IncrementAchievement(quarnEngineGPGConfiguration->achievementsID[achievementIndex], unsent,
                                          {this, settle});
}

void QuarnEngineGPG::SetProgressPending(int achievementIndex, int steps) {
    achivementsProgressPending[achievementIndex] = steps;
    Prefs::SetInt(ProgressKey(achievementIndex), steps);
}

}  // namespace vallum

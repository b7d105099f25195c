/*
 * Saves, loads, clears and merges the player's progress in two cloud files, the current one and
 * the legacy one. Each job is a chain of callbacks: Open fetches a file's metadata, the handler
 * given to it checks the status and then commits, reads or deletes, and a last step writes the
 * outcome to statusCloud. A load that finds no data in the current file runs once more on the
 * legacy file, steered by cloudLegacyTry. Play time decides which of two snapshots is ahead, and
 * the wave reached stands in when a time is zero.
 */
#include <nlohmann/json.hpp>

#include "data/PlayerPrefsController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineGPG.h"

namespace vallum {

template <>
inline constexpr auto kEnumNames<SavedGameRequestStatus> = NameList("Success", "TimeoutError", "InternalError",
                                                                    "AuthenticationError");

namespace {

/// Seconds by which the local play time may lag behind the snapshot that it replaces.
constexpr int SAVE_DELTA = 5;
// DeleteGame clears the current and the legacy file, and SaveClearFinished reports success only at
// this count, so it must match the number of ClearGame calls there.
constexpr int kCloudFiles = 2;

std::string LegacyFile() {
    return Application::Identifier();
}

std::string CurrentFile() {
    return LegacyFile() + "_nv";
}

std::string Description() {
    return "Saved game at " + DateTime::Now().ToString("MM/dd/yyyy");
}

/// Throws when the text has no wave where its kind keeps it.
int WaveOf(const std::string& snapshot, bool legacy) {
    // Legacy text is split at semicolons with empty parts dropped, and the wave is its second
    // part: "a;;7;b" gives 7. The newer form is JSON that holds the wave as a string.
    if (legacy) return ParseInt(Split(snapshot, ';', EmptyParts::Drop)[1]);
    return ParseInt(nlohmann::json::parse(snapshot).at("playerWave").get<std::string>());
}

bool IsUnmergedAhead(const QuarnEngineGPG::SavedGame& original, const QuarnEngineGPG::SavedGame& unmerged) {
    const double originalTime = original.metadata.playedSeconds, unmergedTime = unmerged.metadata.playedSeconds;
    if (originalTime > 0 && unmergedTime > 0) return std::floor(originalTime) < unmergedTime;
    // Without two positive times the data decides. If either side is empty, the unmerged one wins
    // exactly when the original is empty, so a filled original is kept over an empty rival.
    if (original.data.empty() || unmerged.data.empty()) return original.data.empty();
    // The parse is told not to throw, so text that is not JSON yields a discarded value, which
    // contains no key and counts as legacy. The original's form is then used to read both sides.
    const bool legacy = !nlohmann::json::parse(original.data, nullptr, false).contains("playerWave");
    return WaveOf(unmerged.data, legacy) > WaveOf(original.data, legacy);
}

}  // namespace

void QuarnEngineGPG::Open(const std::string& fileName, ConflictPolicy policy, FileHandler opened) {
    // Without a sign-in the handler runs at once, before Open returns, so callers must set their
    // own state before they call it.
    if (!IsAuthenticated()) return (this->*opened)(Status::AuthenticationError, {fileName});
    activePlatform().OpenSavedGame(fileName, policy, InTime(opened, Status::TimeoutError, {fileName}));
}

void QuarnEngineGPG::Commit(SavedGameMetadata metadata, double playedSeconds, const std::string& data,
                            FileHandler written) {
    metadata.description = Description();
    metadata.playedSeconds = playedSeconds;
    activePlatform().CommitSavedGame(metadata, data, InTime(written, Status::TimeoutError, metadata));
}

// Saving.

void QuarnEngineGPG::TrySaveGame() {
    statusCloud = CloudStatus::SAVING;
    Open(CurrentFile(), ConflictPolicy::UseMostRecentlySaved, &QuarnEngineGPG::CommitSavedGame);
}

void QuarnEngineGPG::CommitSavedGame(Status status, const SavedGameMetadata& metadata) {
    const float playTime = PlayerPrefsController::playTime;
    const double cloudTime = std::floor(metadata.playedSeconds);
    Log::Info("CLOUD SAVE: Trying to commit save");
    Log::Info("Total Seconds: {}", cloudTime);
    Log::Info("SAVE_DELTA:{}", SAVE_DELTA);
    Log::Info("currentPlayTime:{}", playTime);
    // The cloud time is already floored. With 100.9 in the cloud, 100 - 5 = 95: a local time of 95
    // is refused, while 95.5 may overwrite the cloud.
    if (status != Status::Success || playTime <= cloudTime - SAVE_DELTA) {
        Log::Info("CLOUD SAVE: Failed to commit save, status: {}, cloud time: {}, local time: {}", NameOf(status),
                  cloudTime, playTime);
        statusCloud = CloudStatus::ERROR;
        return;
    }
    const std::string snapshot = PlayerPrefsController::CloudSaveWrite();
    Commit(metadata, playTime, snapshot, &QuarnEngineGPG::SavedGameWritten);
    Log::Info("CLOUD SAVE: Save commited{}", snapshot);
}

void QuarnEngineGPG::SavedGameWritten(Status status, const SavedGameMetadata& metadata) {
    if (status == Status::Success) {
        statusCloud = CloudStatus::SUCCESS;
        Log::Info("CLOUD SAVE: Game {} written successfully", metadata.fileName);
    } else {
        statusCloud = CloudStatus::ERROR;
        Log::Info("CLOUD SAVE: Error saving game: {}", NameOf(status));
    }
}

// Loading.

void QuarnEngineGPG::TryLoadGame() {
    statusCloud = CloudStatus::LOADING;
    Open(cloudLegacyTry ? LegacyFile() : CurrentFile(), ConflictPolicy::UseLongestPlaytime,
         &QuarnEngineGPG::CloudLoadGame);
}

void QuarnEngineGPG::CloudLoadGame(Status status, const SavedGameMetadata& metadata) {
    if (status != Status::Success) return EndLoad(CloudStatus::ERROR);
    // Set before the data is read, because IsSnapshotAhead and LoadEndOrTryLegacy work from this
    // value. The clamp keeps a negative or huge time in the metadata out of the local play time.
    lastLoadTotalTimePlayed = Clamp(metadata.playedSeconds, 0, kLongestPlayTime);
    activePlatform().ReadSavedGame(metadata, InTime(&QuarnEngineGPG::LoadSavedGameData, Status::TimeoutError, {}));
}

void QuarnEngineGPG::LoadSavedGameData(Status status, const std::string& data) {
    if (status != Status::Success) return EndLoad(CloudStatus::ERROR);
    loadedGameCloudString = data;
    if (data.empty() || data == " ") return LoadEndOrTryLegacy();

    const float localTime = PlayerPrefsController::playTime;
    try {
        const bool shouldLoad = IsSnapshotAhead();
        Log::Info("CLOUD LOAD: Should load data from cloud: {}, cloud time: {}, local time: {}",
                  TrueOrFalse(shouldLoad), std::floor(lastLoadTotalTimePlayed), localTime);
        if (shouldLoad) {
            PlayerPrefsController::playTime = static_cast<float>(lastLoadTotalTimePlayed);
            PlayerPrefsController::CloudSaveRead(data);
        }
    } catch (const std::exception& error) {
        Log::Error("CLOUD LOAD: The snapshot was rejected: {}", error.what());
        // Reading the snapshot can throw after the play time has been replaced, so the local time
        // taken before the try goes back.
        PlayerPrefsController::playTime = localTime;
        return EndLoad(CloudStatus::ERROR);
    }
    EndLoad(CloudStatus::SUCCESS);
}

bool QuarnEngineGPG::IsSnapshotAhead() const {
    const double cloudTime = lastLoadTotalTimePlayed, localTime = PlayerPrefsController::playTime;
    // Two nonzero times are compared, with the cloud's floored for the current file only: 100.7
    // against a local 100.2 is ahead in the legacy file but not in the current one, where 100 is
    // compared. Otherwise the waves decide.
    if (cloudTime != 0 && localTime != 0) return (cloudLegacyTry ? cloudTime : std::floor(cloudTime)) > localTime;
    return WaveOf(loadedGameCloudString, cloudLegacyTry) > PlayerPrefsController::playerWave();
}

void QuarnEngineGPG::LoadEndOrTryLegacy() {
    // The exchange sets the flag and returns its old value. The first empty answer therefore
    // starts the load again on the legacy file, and the second ends it with NO_SAVE_GAME.
    if (!std::exchange(cloudLegacyTry, true)) return TryLoadGame();
    PlayerPrefsController::playTime = static_cast<float>(lastLoadTotalTimePlayed);
    EndLoad(CloudStatus::NO_SAVE_GAME);
}

void QuarnEngineGPG::EndLoad(CloudStatus outcome) {
    // The next load, which the cloud window may ask for in play, begins with the current file again.
    cloudLegacyTry = false;
    statusCloud = outcome;
    cloudLoadCompleted();
}

// Resetting.

void QuarnEngineGPG::DeleteGame() {
    statusCloud = CloudStatus::SAVING;
    PlayerPrefsController::ResetStats();
    clearCount = 0;
    ClearGame(CurrentFile());
    ClearGame(LegacyFile());
}

void QuarnEngineGPG::ClearGame(const std::string& fileNameCloud) {
    Open(fileNameCloud, ConflictPolicy::UseMostRecentlySaved, &QuarnEngineGPG::CommitSaveClear);
}

void QuarnEngineGPG::CommitSaveClear(Status status, const SavedGameMetadata& metadata) {
    if (status != Status::Success) return SavedGameCleared(status, metadata);
    Commit(metadata, PlayerPrefsController::playTime + SAVE_DELTA, "", &QuarnEngineGPG::SavedGameCleared);
}

void QuarnEngineGPG::SavedGameCleared(Status status, const SavedGameMetadata&) {
    if (status == Status::Success) return SaveClearFinished();
    statusCloud = CloudStatus::ERROR;
}

void QuarnEngineGPG::SaveClearFinished() {
    if (++clearCount == kCloudFiles) statusCloud = CloudStatus::SUCCESS;
}

void QuarnEngineGPG::DeleteGame(const std::string& fileNameCloud) {
    Open(fileNameCloud, ConflictPolicy::UseMostRecentlySaved, &QuarnEngineGPG::CommitSaveDelete);
}

void QuarnEngineGPG::CommitSaveDelete(Status status, const SavedGameMetadata& metadata) {
    if (status == Status::Success) activePlatform().DeleteSavedGame(metadata);
    SavedGameCleared(status, metadata);
}

std::optional<QuarnEngineGPG::SavedGame> QuarnEngineGPG::ResolveSaveConflict(const std::optional<SavedGame>& original,
                                                                             const std::optional<SavedGame>& unmerged) {
    if (!original && !unmerged) return std::nullopt;
    SavedGame chosen = original ? *original : *unmerged;
    if (!original || !unmerged) {
        chosen.data.clear();
    } else if (IsUnmergedAhead(*original, *unmerged)) {
        chosen = *unmerged;
    }
    chosen.metadata.description = Description();
    // When play times decided, this puts the merged save above both sides, since the chosen one
    // trails the other by less than a second, if at all: 120 becomes 125.
    chosen.metadata.playedSeconds += SAVE_DELTA;
    return chosen;
}

}  // namespace vallum

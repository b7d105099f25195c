#pragma once

#include <string>

#include "engine/core/List.h"

// The console's two files in the data folder. A damaged one gives the defaults and a warning.

namespace vallum {

/// Switches that the console shows and stores.
struct DebugConfiguration {
    static constexpr Array<const char*, 11> kNames{"debugEnabled",
                                                   "debugGeoLocation",
                                                   "debugLocalNotifications",
                                                   "debugTimeRetriever",
                                                   "debugFirebase",
                                                   "debugFirebaseRemoteConfig",
                                                   "debugGooglePlayGames",
                                                   "debugGameCenter",
                                                   "debugInternalGooglePlayGames",
                                                   "debugAds",
                                                   "debugIAPs"};

    /// In the order of `kNames`.
    Array<bool, kNames.size()> switches;

    void LoadDebugConfiguration();
    void SaveDebugConfiguration() const;
};

struct CommanderConfiguration {
    /// There was a file to read.
    bool loaded = false;
    /// The class names of the command holders whose tabs are shown.
    List<std::string> enabledDebugCommands;

    /// Without a file, what was switched on in this run stays on.
    void LoadCommanderConfiguration();
    void SaveCommanderConfiguration() const;
};

}  // namespace vallum

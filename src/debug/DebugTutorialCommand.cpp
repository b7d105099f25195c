/*
 * Console commands that mark tutorials as done or not done in the stored progress. The main,
 * general and map tutorials share the Tutorial record, which ties a completed flag to the key of
 * its current step, so both change together. The bank tutorial has no such step and goes through
 * SetBankTutorial, which also sets the bank's level and the free gems mark.
 */
#include "data/PlayerPrefsController.h"
#include "debug/CommandHolders.h"

namespace vallum {

namespace Progress = PlayerPrefsController;

/// Skips and resets the tutorials, and wipes the store.
class DebugTutorialCommand final : public AbstractCommanderHolder {
public:
    void CMD_ClearPlayerPrefs() { Prefs::DeleteAll(); }
    void CMD_SkipAllTutorials() {
        // The bank tutorial is not part of this list or of the reset below; it has its own two
        // commands.
        for (const Tutorial& tutorial : {kMain, kGeneral, kMap}) tutorial.SetDone(true);
    }
    void CMD_ResetAllTutorials() {
        for (const Tutorial& tutorial : {kMain, kGeneral, kMap}) tutorial.SetDone(false);
    }
    void CMD_SkipMainTutorial() { kMain.SetDone(true); }
    void CMD_ResetMainTutorial() { kMain.SetDone(false); }
    void CMD_SkipGeneralTutorial() { kGeneral.SetDone(true); }
    void CMD_ResetGeneralTutorial() { kGeneral.SetDone(false); }
    void CMD_SkipMapTutorial() { kMap.SetDone(true); }
    void CMD_ResetMapTutorial() { kMap.SetDone(false); }
    // Raises a bank level of -1 to 0 but keeps a higher one, so skipping with level 3 leaves 3.
    // The reset goes back to -1.
    void CMD_SkipBankTutorial() { SetBankTutorial(true, std::max(Progress::BankLvl(), 0)); }
    void CMD_ResetBankTutorial() { SetBankTutorial(false, -1); }
    void CMD_SetPlayTime(float value) { Progress::playTime = value; }

    List<DebugCommand> Commands() override {
        return {
            Command("ClearPlayerPrefs", &DebugTutorialCommand::CMD_ClearPlayerPrefs),
            Command("SkipAllTutorials", &DebugTutorialCommand::CMD_SkipAllTutorials),
            Command("ResetAllTutorials", &DebugTutorialCommand::CMD_ResetAllTutorials),
            Command("SkipMainTutorial", &DebugTutorialCommand::CMD_SkipMainTutorial),
            Command("ResetMainTutorial", &DebugTutorialCommand::CMD_ResetMainTutorial),
            Command("SkipGeneralTutorial", &DebugTutorialCommand::CMD_SkipGeneralTutorial),
            Command("ResetGeneralTutorial", &DebugTutorialCommand::CMD_ResetGeneralTutorial),
            Command("SkipMapTutorial", &DebugTutorialCommand::CMD_SkipMapTutorial),
            Command("ResetMapTutorial", &DebugTutorialCommand::CMD_ResetMapTutorial),
            Command("SkipBankTutorial", &DebugTutorialCommand::CMD_SkipBankTutorial),
            Command("ResetBankTutorial", &DebugTutorialCommand::CMD_ResetBankTutorial),
            Command("SetPlayTime", &DebugTutorialCommand::CMD_SetPlayTime),
        };
    }

private:
    // Holds a reference to the stored flag, not a copy, so assigning through it changes the
    // progress itself. A further tutorial needs its flag, its step key and its last step.
    struct Tutorial {
        const Stored<bool>& completed;
        const char* stepKey;
        int lastStep;

        void SetDone(bool done) const {
            completed = done;
            // Keeps the step in line with the flag. For kGeneral, done writes step 3 and not done
            // writes step 0, so a reset tutorial starts from its beginning.
            Prefs::SetInt(stepKey, done ? lastStep : 0);
        }
    };
    static constexpr Tutorial kMain{Progress::mainTutorialCompleted, "mainTutorialCurrentIndex", 14};
    static constexpr Tutorial kGeneral{Progress::generalTutorialCompleted, "generalTutorialCurrentIndex", 3};
    static constexpr Tutorial kMap{Progress::mapTutorialCompleted, "mapTutorialCurrentIndex", 6};

    static void SetBankTutorial(bool done, int bankLevel) {
        Progress::bankTutorialDone = done;
        // Follows the tutorial's state, so a reset also takes back the mark that the free gems
        // were given.
        Progress::gotFreeGems = done;
        Progress::BankLvl = bankLevel;
        // One flush after the last write covers all three values.
        Prefs::Flush();
    }
};

CommandHolder MakeDebugTutorialCommand() {
    return std::make_shared<DebugTutorialCommand>();
}

}  // namespace vallum

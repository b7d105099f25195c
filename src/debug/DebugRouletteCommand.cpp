/*
 * Console commands that overwrite the roulette's stored counters, restart its free spin timer,
 * send its notification and switch it off. Counter commands go through Store, which writes one
 * value and flushes the preferences. ResetFreespin writes several values directly and relies on
 * the timer command for a single flush at the end.
 */
#include "data/NotificationConstants.h"
#include "data/PlayerPrefsController.h"
#include "debug/CommandHolders.h"
#include "economy/RouletteController.h"
#include "engine/text/Translation.h"
#include "services/QuarnEngine.h"

namespace vallum {

namespace Progress = PlayerPrefsController;

/// Sets the roulette's spins, timer and counters.
class DebugRouletteCommand final : public AbstractCommanderHolder {
public:
    void CMD_ResetFreespin(float hours) {
        RouletteController::freespinCount = 1;
        RouletteController::respinCount = 0;
        RouletteController::videoRewardsToday = 0;
        videoRewardsCounter = 0;
        // Comes last because its flush also covers the counters written above. The timer takes
        // seconds, so 0.5 hours become 1800.
        CMD_SetFreespinTimer(hours * 60 * 60);
    }
    // Reads the stored count and writes it back one lower, so repeated calls add up.
    void CMD_RemoveFreespin() { Store(RouletteController::freespinCount, RouletteController::freespinCount() - 1); }
    void CMD_AddFreespin() { Store(RouletteController::freespinCount, RouletteController::freespinCount() + 1); }
    void CMD_SetFreespinTimer(float seconds) {
        RouletteController::SetFreespinTimer(seconds);
        Prefs::Flush();
    }
    // Each of these two writes the key that the other is named after.
    void CMD_SetVideoRewardCounter(int value) { Store(RouletteController::videoRewardsToday, value); }
    void CMD_SetVideoRewardsToday(int value) { Store(videoRewardsCounter, value); }

    void CMD_TestNotification(float value, float repeatValue) {
        // Both times are rounded up to whole numbers, so a small fraction such as 0.2 is passed on
        // as 1 and not as 0. Title and body are translated at the moment of the call.
        IfPresent(&QuarnEngine::SetRepeatNotification, CeilToInt(value), CeilToInt(repeatValue),
                  Translate("ROULETTE/notification_title"), Translate("ROULETTE/notification_body"),
                  NotificationConstants::ROULETTE_NOTIFICATION_ID);
    }
    void CMD_DisableRoulette() {
        Progress::tutorialRoulette = false;
        Progress::SaveTutorial();
        // The flag is cleared and saved before this check is asked for, so the check runs with the
        // new state already in place.
        IfPresent(&RouletteController::CheckRouletteAvailability);
    }

    List<DebugCommand> Commands() override {
        return {
            Command("ResetFreespin", &DebugRouletteCommand::CMD_ResetFreespin),
            Command("RemoveFreespin", &DebugRouletteCommand::CMD_RemoveFreespin),
            Command("AddFreespin", &DebugRouletteCommand::CMD_AddFreespin),
            Command("SetFreespinTimer", &DebugRouletteCommand::CMD_SetFreespinTimer),
            Command("SetVideoRewardCounter", &DebugRouletteCommand::CMD_SetVideoRewardCounter),
            Command("SetVideoRewardsToday", &DebugRouletteCommand::CMD_SetVideoRewardsToday),
            Command("TestNotification", &DebugRouletteCommand::CMD_TestNotification),
            Command("DisableRoulette", &DebugRouletteCommand::CMD_DisableRoulette),
        };
    }

private:
    // Declared here by its key, while the other counters are reached through RouletteController.
    // Assigning to it writes the stored value, which is why it can be constexpr and still be set.
    static constexpr Stored<int> videoRewardsCounter{"RouletteVideoRewardsCounter"};

    static void Store(const Stored<int>& counter, int value) {
        counter = value;
        Prefs::Flush();
    }
};

CommandHolder MakeDebugRouletteCommand() {
    return std::make_shared<DebugRouletteCommand>();
}

}  // namespace vallum

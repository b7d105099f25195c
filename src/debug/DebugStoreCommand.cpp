/*
 * Console commands that change the stored subscription, the hour offset and the paying player
 * mark. Resetting and cancelling both go through EndSubscription, which rewrites the stored dates,
 * clears the manager's data and then refreshes it. AddHours changes only the offset and uses the
 * same refresh.
 */
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "debug/CommandHolders.h"
#include "debug/DebugPrefsController.h"
#include "economy/SubscriptionManager.h"

namespace vallum {

namespace Progress = PlayerPrefsController;

/// Ends subscriptions, moves server time, and forgets that the player has paid.
class DebugStoreCommand final : public AbstractCommanderHolder {
public:
    // Flips a flag in memory only, so the choice lasts for this run.
    void CMD_ShowHideTimeHackUI() { DebugPrefsController::debugTimeHack = !DebugPrefsController::debugTimeHack; }
    void CMD_ResetSubscription() {
        Progress::lastSubscriptionId = "";
        Progress::subscriptionId = "";
        Progress::hasSubscribedOnTrial = false;
        EndSubscription(DateTime::Max());
        Progress::hackHours = 0;
    }
    // Unlike the reset, this keeps the subscription ids, the trial mark and the hour offset.
    void CMD_CancelSubscription() { EndSubscription(DateTime::Min()); }
    void CMD_AddHours(int hours) {
        // The given hours replace the earlier offset: 5 followed by 3 leaves 3, and 0 removes it.
        Progress::hackHours = hours;
        RefreshSubscription();
    }
    void CMD_ResetVipUser() { Progress::vipUser.Delete(); }

    List<DebugCommand> Commands() override {
        return {
            Command("ShowHideTimeHackUI", &DebugStoreCommand::CMD_ShowHideTimeHackUI),
            Command("ResetSubscription", &DebugStoreCommand::CMD_ResetSubscription),
            Command("CancelSubscription", &DebugStoreCommand::CMD_CancelSubscription),
            Command("AddHours", &DebugStoreCommand::CMD_AddHours),
            Command("ResetVipUser", &DebugStoreCommand::CMD_ResetVipUser),
        };
    }

private:
    static void EndSubscription(DateTime date) {
        Progress::subscriptionInTrial = false;
        Progress::subscriptionPurchase = date;
        Progress::subscriptionExpires = date;
        // The stored fields are written first and the manager's data is cleared before the
        // refresh, so the update does not start from the old data.
        ConfigPrefsController::subscriptionManager.ClearSubscriptionData();
        RefreshSubscription();
    }

    static void RefreshSubscription() {
        SubscriptionManager& manager = ConfigPrefsController::subscriptionManager;
        // Before the manager is initialized the update is left out, and the changed values simply
        // stay stored.
        if (manager.Initialized()) manager.UpdateSubscriptionInfo();
    }
};

CommandHolder MakeDebugStoreCommand() {
    return std::make_shared<DebugStoreCommand>();
}

}  // namespace vallum

/*
 * Console commands that log the state of local notifications and schedule a test one after a
 * chosen number of seconds. Init asks the injector for the engine, and SetEngine stores it in
 * quarnEngine. The commands use that handle without a check, so SetEngine must have run before
 * them.
 */
#include "debug/CommandHolders.h"
#include "engine/core/Log.h"
#include "services/QuarnEngine.h"

namespace vallum {

/// Schedules test notifications.
class DebugNotificationsCommand final : public AbstractCommanderHolder {
public:
    void Init() override {
        QuarnInjector::the().TryOrDelegateInjection<QuarnEngine>({this, &DebugNotificationsCommand::SetEngine});
    }

    void CMD_CheckNotificationStatus() {
        Log::Info("Notification Status: {}", NameOf(quarnEngine->GetStatusLocalNotifications()));
    }
    // Takes the same path as the command with a chosen delay, so both send the same title, text
    // pattern and id.
    void CMD_TestNotification1Second() { CMD_TestNotificationXSecond(1); }
    void CMD_TestNotificationXSecond(int seconds) {
        quarnEngine->SetNotification(seconds, "Test Notification", fmt::format("This took {} second", seconds),
                                     kTestId);
    }

    List<DebugCommand> Commands() override {
        return {
            Command("CheckNotificationStatus", &DebugNotificationsCommand::CMD_CheckNotificationStatus),
            Command("TestNotification1Second", &DebugNotificationsCommand::CMD_TestNotification1Second),
            Command("TestNotificationXSecond", &DebugNotificationsCommand::CMD_TestNotificationXSecond),
        };
    }

private:
    // Shared by the test notifications, whatever their delay.
    static constexpr int kTestId = 0;

    void SetEngine() { quarnEngine = Inject<QuarnEngine>(); }

    Handle<QuarnEngine> quarnEngine;
};

CommandHolder MakeDebugNotificationsCommand() {
    return std::make_shared<DebugNotificationsCommand>();
}

}  // namespace vallum

/*
 * Registers one notification channel and schedules or cancels reminders on it by id. Initialize
 * has to run before the first reminder, because each one names the channel registered there. The
 * component goes from INITIALIZING to INITIALIZED within that single call, so nothing has to be
 * waited for.
 */
#include "services/LocalNotificationsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "host/Notifications.h"

namespace vallum {
namespace {

constexpr auto kChannel = "default_channel_id";
constexpr int kHighImportance = 4;
constexpr int kPublicOnLockScreen = 1;

}  // namespace

void LocalNotificationsManager::Initialize() {
    // The exchange lets only the first call through; later ones neither register the channel again
    // nor dispatch a status.
    if (std::exchange(initialized, true)) return;
    SetStatus(ComponentStatus::INITIALIZING);
    Notifications::Get().RegisterChannel({.id = kChannel,
                                          .name = "Default Channel",
                                          .description = "All notifications",
                                          .importance = kHighImportance,
                                          .canBypassDoNotDisturb = true,
                                          .showsBadge = true,
                                          .vibrationPattern = {0, 100, 50, 800},
                                          .lockScreenVisibility = kPublicOnLockScreen});
    // Receiving a notification is only logged; nothing in the game reacts to it here.
    Notifications::Get().onReceived = [](const Notification& received) {
        Log::Error("NotificationReceived - Title: {}, Body: {}, ID: {}, Channel: {}", received.title, received.text,
                   received.id, received.channel);
    };
    SetStatus(ComponentStatus::INITIALIZED);
}

void LocalNotificationsManager::ScheduleNotification(int timeInSeconds, const std::string& title,
                                                     const std::string& body, int id, int timeRepeatInSeconds) {
    // The delay becomes an absolute moment on the device's clock: at 1000000, a delay of 3600
    // gives 1003600. A later change of that clock therefore moves the reminder relative to real
    // time. A negative repeat is raised to 0, the value the engine passes for a reminder that
    // fires once.
    Notifications::Get().Schedule({.id = id,
                                   .channel = kChannel,
                                   .title = title,
                                   .text = body,
                                   .smallIcon = "icon_small",
                                   .largeIcon = "icon_large",
                                   .fireTime = Time::DeviceUnixSeconds() + timeInSeconds,
                                   .repeatSeconds = std::max(timeRepeatInSeconds, 0)});
}

void LocalNotificationsManager::CancelNotification(int notificationID) {
    // Takes the same id that was given to ScheduleNotification.
    Notifications::Get().Cancel(notificationID);
}

void LocalNotificationsManager::CancelAllNotifications() {
    Notifications::Get().CancelAll();
}

}  // namespace vallum

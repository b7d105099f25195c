#pragma once

#include "services/AbstractQuarnEngineComponent.h"

namespace vallum {

/// Reminders to come back, on the device's clock. The ids in use: 3 the bank, 4 the roulette, 5 the sorcerer tower.
class LocalNotificationsManager : public AbstractQuarnEngineComponent {
public:
    void Initialize();
    bool Initialized() const { return initialized; }

    void ScheduleNotification(int timeInSeconds, const std::string& title, const std::string& body, int id,
                              int timeRepeatInSeconds);
    void CancelNotification(int notificationID);
    void CancelAllNotifications();

private:
    bool initialized = false;
};

}  // namespace vallum

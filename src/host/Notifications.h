#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/scene/Callback.h"
#include "host/Service.h"

namespace vallum {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool canBypassDoNotDisturb = false;
    bool showsBadge = false;
    bool lights = false;
    /// Milliseconds of stillness and vibration in turn; empty for none.
    List<int> vibrationPattern;
    int lockScreenVisibility = 0;
};

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Unix seconds on the device's clock.
    double fireTime = 0;
    /// 0 for once only.
    int repeatSeconds = 0;
    bool showInForeground = false;
};

/// The device's scheduler of reminders.
class Notifications : public Service<Notifications> {
public:
    static std::unique_ptr<Notifications> MakeStandIn();

    /// Told of a notification that falls due while the game runs.
    Callback<const Notification&> onReceived;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces a scheduled one of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    /// Both take scheduled and displayed ones alike.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace vallum

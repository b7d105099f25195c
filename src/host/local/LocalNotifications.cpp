/*
 * Imitates the system's notifications by polling a saved schedule from the game loop.
 * `RegisterChannel` starts `Watch`, which posts itself again on each turn and hands an entry that
 * is due to `Fire`; until then entries are only stored. Since the schedule is read back from its
 * file, entries that fell due between runs are caught up with once watching starts.
 */
#include <cmath>

#include "engine/Loop.h"
#include "engine/core/Time.h"
#include "host/Notifications.h"
#include "host/local/StandIn.h"

namespace vallum {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Notification, id, channel, title, text, smallIcon, largeIcon, fireTime,
                                                repeatSeconds, showInForeground)

namespace {

constexpr auto kFile = "notifications.json";
/// One that is noticed later than this fell due while the game was away, and would lie in the tray.
constexpr double kForegroundSeconds = 2;

struct Schedules {
    std::vector<Notification> scheduled;
    std::vector<Notification> displayed;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Schedules, scheduled, displayed)

void Remove(std::vector<Notification>& notifications, int id) {
    std::erase_if(notifications, [id](const Notification& notification) { return notification.id == id; });
}

/// Keeps the schedule and the tray in `notifications.json`.
class LocalNotifications final : public Notifications {
public:
    void RegisterChannel(const NotificationChannel&) override {
        if (!std::exchange(watching_, true)) Loop::Post([this] { Watch(); });
    }

    void Schedule(const Notification& notification) override {
        // An id stands once in the schedule: the new entry replaces the old, while one already
        // displayed stays in the tray.
        Remove(file_.scheduled, notification.id);
        file_.scheduled.push_back(notification);
        StandIn::Write(kFile, file_);
    }

    void Cancel(int id) override {
        const std::size_t before = file_.scheduled.size() + file_.displayed.size();
        Remove(file_.scheduled, id);
        Remove(file_.displayed, id);
        if (file_.scheduled.size() + file_.displayed.size() != before) StandIn::Write(kFile, file_);
    }

    void CancelAll() override {
        file_ = {};
        StandIn::Write(kFile, file_);
    }

private:
    void Watch() {
        Loop::Post([this] { Watch(); });
        const double now = Time::DeviceUnixSeconds();
        const auto due = std::ranges::find_if(file_.scheduled, [now](auto& entry) { return entry.fireTime <= now; });
        // One entry is fired per turn, so others that are due follow on later turns. `Fire` takes
        // its own copy because it removes the entry from the vector that `due` points into.
        if (due != file_.scheduled.end()) Fire(*due, now - due->fireTime);
    }

    void Fire(Notification notification, double secondsLate) {
        const bool inForeground = secondsLate < kForegroundSeconds;
        Remove(file_.scheduled, notification.id);
        if (!inForeground || notification.showInForeground) {
            Remove(file_.displayed, notification.id);
            file_.displayed.push_back(notification);
        }
        if (const int period = notification.repeatSeconds; period > 0) {
            // Skips the missed repeats and lands in the future: with a period of 3600 and 9000
            // seconds late, floor(2.5) + 1 = 3 periods are added, which is 1800 seconds from now.
            file_.scheduled.emplace_back(notification).fireTime += period * (std::floor(secondsLate / period) + 1);
        }
        // Saved before `onReceived`, whose handler may schedule or cancel in turn.
        StandIn::Write(kFile, file_);
        if (inForeground) onReceived(notification);
    }

    Schedules file_ = StandIn::ReadAs<Schedules>(kFile);
    bool watching_ = false;
};

}  // namespace

std::unique_ptr<Notifications> Notifications::MakeStandIn() {
    return std::make_unique<LocalNotifications>();
}

}  // namespace vallum

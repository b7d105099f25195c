/*
 * Records analytics events in a local journal. Events, user properties, session starts and crash
 * reports meet in `Append`, which drops them while collection is off or a fault is set for
 * `analytics`. Crash reports are recorded only after `CheckAndFixDependencies` has succeeded.
 */
#include <fstream>

#include "engine/core/Log.h"
#include "host/Analytics.h"
#include "host/local/StandIn.h"

namespace vallum {
namespace {

// In bytes, 1,048,576. The size is checked before a line is added, so the journal can exceed this
// by its last line.
constexpr std::uintmax_t kLargestJournal = 1 << 20;

/// Writes a line for each event into `analytics.jsonl`. A full journal replaces `analytics.old.jsonl`.
class LocalAnalytics final : public Analytics {
public:
    void CheckAndFixDependencies(Callback<DependencyStatus> done) override {
        StandIn::Answer("analytics", [this, done](bool works) {
            if (works) {
                // The reporter keeps `this`, so this object has to outlive its use by the log.
                Log::SetCrashReporter([this](const std::string& message, const std::string& trace, LogType) {
                    Append("crashes", "exception", {{"message", message}, {"trace", trace}});
                });
            }
            done(works ? DependencyStatus::Available : DependencyStatus::Unavailable);
        });
    }

    void StartFlurry(const std::string&, const std::string& version, const std::string& userId) override {
        Append("flurry", "session_start", {{"version", version}, {"user", userId}});
    }

    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        Append("firebase", "user_property", {{name, value}});
    }

    void LogEvent(AnalyticsService service, const std::string& name, const Parameters& parameters) override {
        Append(service == AnalyticsService::Firebase ? "firebase" : "flurry", name, parameters);
    }

private:
    void Append(const char* service, const std::string& event, const Parameters& parameters) const {
        if (!collecting_ || !StandIn::Fault("analytics").empty()) return;
        const auto path = StandIn::Path("analytics.jsonl");
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        // Before the first event there is no file: `file_size` sets `error` and the renaming is
        // skipped.
        if (const auto size = std::filesystem::file_size(path, error); !error && size > kLargestJournal) {
            std::filesystem::rename(path, StandIn::Path("analytics.old.jsonl"), error);
        }
        const nlohmann::json line{{"service", service}, {"event", event}, {"parameters", parameters}};
        // Invalid UTF-8 is replaced, as `dump` would otherwise throw. Line breaks inside a text
        // are escaped, which keeps each event on one line.
        std::ofstream(path, std::ios::app)
            << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }

    bool collecting_ = true;
};

}  // namespace

std::unique_ptr<Analytics> Analytics::MakeStandIn() {
    return std::make_unique<LocalAnalytics>();
}

}  // namespace vallum

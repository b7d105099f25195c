#pragma once

#include <map>
#include <string>

#include "engine/scene/Callback.h"
#include "host/Service.h"

namespace vallum {

enum class AnalyticsService { Firebase, Flurry };
enum class DependencyStatus { Available, Unavailable };

/// The two analytics services and the crash reporter.
class Analytics : public Service<Analytics> {
public:
    using Parameters = std::map<std::string, std::string>;

    static std::unique_ptr<Analytics> MakeStandIn();

    /// Once they are available, the crash reporter runs.
    virtual void CheckAndFixDependencies(Callback<DependencyStatus> done) = 0;
    virtual void StartFlurry(const std::string& apiKey, const std::string& version, const std::string& userId) = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(AnalyticsService service, const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace vallum

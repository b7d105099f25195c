#pragma once

#include <optional>

#include "services/ServiceEnums.h"

namespace vallum {

/// The wait for one rewarded video, to be polled in every frame.
class VideoWait {
public:
    /// Whether a video began. Ignored while one is already awaited.
    bool Begin(AnalyticsAdsPosition position);
    bool IsWaiting() const { return waiting_; }
    /// Once, when the video has ended: whether it was watched to its end.
    std::optional<bool> Poll();

private:
    bool waiting_ = false;
};

}  // namespace vallum

#pragma once

#include "engine/scene/Object.h"
#include "framework/QuarnSignal.h"
#include "services/ServiceEnums.h"

namespace vallum {

class QuarnEngine;

/// A platform service as the start-up sees it: something with a status that is waited for, and given up on in time.
class AbstractQuarnEngineComponent : public Behaviour {
public:
    using ComponentStatus = vallum::ComponentStatus;

    Handle<QuarnEngine> quarnEngine;
    bool debugEnabled = false;
    /// Dispatched at every write of the status, also of the same value.
    QuarnTypedSignal<ComponentStatus> onStatusChange;
    bool canBeTimedout = true;
    std::string loadingText;

    ComponentStatus status() const { return status_; }
    void SetStatus(ComponentStatus status);

    bool GetComponentDoneLoading() const;
    void CheckStatusTimedout(float time, float timeoutTime);

    /// Hooks for progress lines that are not meant for the log.
    void TryLogDebugInfo(std::string_view) const {}
    void TryLogDebugError(std::string_view) const {}

protected:
    /// The usual beginning of an `Initialize`.
    void BeginInitializing(QuarnEngine* engine, bool isDebugEnabled);
    /// A line for the engine's debug channel, if this component's own switch is on.
    void PostProgress(std::string_view text) const;

private:
    ComponentStatus status_ = ComponentStatus::OFF;
};

/// Game Center has a place among the components, but nothing to do.
class QuarnEngineGameCenter : public AbstractQuarnEngineComponent {};

}  // namespace vallum

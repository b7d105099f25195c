/*
 * Keeps a component's status and passes every write through SetStatus, so listeners hear of each
 * step of the start-up.
 */
#include "services/AbstractQuarnEngineComponent.h"

#include "services/QuarnEngine.h"

namespace vallum {

void AbstractQuarnEngineComponent::SetStatus(ComponentStatus status) {
    status_ = status;
    onStatusChange.Dispatch(status);
}

bool AbstractQuarnEngineComponent::GetComponentDoneLoading() const {
    // A timeout also counts as done, so a component that was given up on no longer holds up the
    // wait.
    return status_ != ComponentStatus::OFF && status_ != ComponentStatus::INITIALIZING;
}

void AbstractQuarnEngineComponent::CheckStatusTimedout(float time, float timeoutTime) {
    // Strictly greater: with a timeout of 10, a time of exactly 10 still waits.
    if (time > timeoutTime && canBeTimedout) SetStatus(ComponentStatus::TIME_OUT);
}

void AbstractQuarnEngineComponent::BeginInitializing(QuarnEngine* engine, bool isDebugEnabled) {
    SetStatus(ComponentStatus::INITIALIZING);
    quarnEngine = engine;
    debugEnabled = isDebugEnabled;
}

void AbstractQuarnEngineComponent::PostProgress(std::string_view text) const {
    if (debugEnabled && quarnEngine) quarnEngine->PostDebugInfo(text);
}

}  // namespace vallum

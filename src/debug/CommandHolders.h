#pragma once

#include <memory>

#include "debug/AbstractCommanderHolder.h"
#include "engine/scene/Template.h"
#include "framework/QuarnInjector.h"

// The tabs of the command panel. Their commands write the progress directly: nothing is bought or granted.

namespace vallum {

using CommandHolder = std::shared_ptr<AbstractCommanderHolder>;

CommandHolder MakeDebugGameplayCommand();
CommandHolder MakeDebugMapCommand();
CommandHolder MakeDebugPanelsCommand(Template debugTechTreePrefab, Template debugGeneralTreePrefab);
CommandHolder MakeDebugAdsCommand();
CommandHolder MakeDebugAnaliticsCommand();
CommandHolder MakeDebugNotificationsCommand();
CommandHolder MakeDebugRouletteCommand();
CommandHolder MakeDebugStoreCommand();
CommandHolder MakeDebugTutorialCommand();

/// Builds the home city again from the progress, where the battle scene shows it. During an invasion the field holds
/// the enemy's city with its defenders already placed, so it is left as it is, and the home city shows the change when
/// it is next built.
void RebuildHomeCity(bool setHeroes);

/// Calls a scene's controller, if this scene has it: `IfPresent(&UIWaveController::SetPhaseInitial)`.
template <class Controller, class Operation, class... Arguments>
void IfPresent(Operation Controller::*operation, Arguments... arguments) {
    if (const Handle<Controller> controller = Inject<Controller>()) (*controller.*operation)(arguments...);
}

}  // namespace vallum

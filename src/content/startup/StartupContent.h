#pragma once

namespace vallum {

class Object;
struct QuarnEngineConfiguration;

/// Adds the platform layer to the scene being built. Returns its general settings, for the loading screen's parts.
QuarnEngineConfiguration& AddQuarnEngine();
/// Tells the player if a damaged save was set aside.
void AddRecoveryNotice();

void RegisterStartupWindows();
void RegisterServiceScreens();
void BuildDemoPanel(Object& root);

}  // namespace vallum

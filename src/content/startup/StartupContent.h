#pragma once

#include <string>

namespace vallum {

class Object;
struct QuarnEngineConfiguration;

/// Adds the platform layer to the scene being built. Returns its general settings, for the loading screen's parts.
QuarnEngineConfiguration& AddQuarnEngine();
/// A strip with a picture and a line that goes away by itself, after the notes before it.
void ShowNote(const std::string& picture, std::string text);
/// Tells the player if a damaged save was set aside.
void AddRecoveryNotice();

void RegisterStartupWindows();
void RegisterServiceScreens();
void BuildDemoPanel(Object& root);

}  // namespace vallum

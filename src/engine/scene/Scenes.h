#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vallum {

/// A scene on its way. Its progress rises to 0.9 and stays there while activation is held.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// Scenes by name. Opening one destroys every object that is not kept across scenes, and then runs its builder.
/// That happens between two frames, never inside the call.
namespace Scenes {

void Register(std::string name, std::function<void()> builder);

/// Opens the scene before the next frame. An unknown name throws; a later request replaces an earlier one.
void Load(const std::string& name);
std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);

/// The name of the open scene; already the new one while that is being built.
const std::string& Current();

/// For the loop.
void AdvanceLoad();

}  // namespace Scenes
}  // namespace vallum

/*
 * Swaps scenes between frames: a request only fills the single pending slot, and AdvanceLoad later
 * tears down the old scene and runs the registered builder.
 */
#include "engine/scene/Scenes.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace vallum::Scenes {
namespace {

constexpr float kReady = 0.9f;
/// A scene is built in one go, so a background load only leaves a loading screen a few frames to appear.
constexpr float kProgressPerFrame = 0.25f;

std::map<std::string, std::function<void()>> builders;
std::shared_ptr<SceneLoad> pending;
std::string current;

}  // namespace

void Register(std::string name, std::function<void()> builder) {
    builders.insert_or_assign(std::move(name), std::move(builder));
}

std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name) {
    if (!builders.contains(name)) throw Error("There is no scene \"{}\"", name);
    pending = std::make_shared<SceneLoad>(SceneLoad{name});
    return pending;
}

void Load(const std::string& name) {
    LoadInBackground(name)->progress = kReady;
}

const std::string& Current() {
    return current;
}

// From 0 the progress goes 0.25, 0.5, 0.75, 0.9 in four calls, and the fifth opens the scene;
// after Load the first call does.
void AdvanceLoad() {
    if (!pending) return;
    if (pending->progress < kReady) {
        pending->progress = std::min(pending->progress + kProgressPerFrame, kReady);
        return;
    }
    if (!pending->allowActivation) return;

    // Empties the slot before any callback runs, so that a load requested by a destroyed object or
    // by the builder stays pending for a later call.
    const auto load = std::exchange(pending, nullptr);
    World::Get().DestroyScene();
    current = load->name;
    Guarded([&] { World::Get().Build(builders.at(current)); });
    load->progress = 1;
    load->isDone = true;
}

}  // namespace vallum::Scenes

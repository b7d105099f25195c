#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Loop.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "services/QuarnEngine.h"
#include "support/TempFolder.h"

namespace vallum {

/// The platform layer with its stand-ins, in this process and in front of an empty first scene.
class Platform : public testing::Test {
protected:
    using Json = nlohmann::json;
    static constexpr double kStartTime = 1'767'787'200;

    Platform();
    void TearDown() override;

    /// Runs the start-up, with consent given, until the first scene is open.
    void Start();
    /// Returns the seconds that it took.
    static float RunUntil(const std::function<bool()>& condition, float patience = 200);
    static bool IsShown(const std::string& widget);
    /// Of the topmost widget of that name.
    static std::string Text(const std::string& widget);
    /// Runs no frame.
    static void Touch(const std::string& widget);
    /// Waits for the widget, and touches it.
    static void Tap(const std::string& widget);

    /// Files under `services/`.
    static Json Read(const std::string& name);
    static void Write(const std::string& name, const Json& content);
    /// The lines of the analytics journal with that event.
    static List<Json> Events(const std::string& name);

    Handle<QuarnEngine> engine;

private:
    TempFolder folder_;
};

}  // namespace vallum

/*
 * Shows a sheet over the game whose buttons and back key all end in Answer; the clock is held on
 * creation and released on destruction, so the two calls stay paired.
 */
#include "content/startup/SystemSheet.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"

namespace vallum {

void SystemSheet::Open(std::string name, Callback<bool> onAnswer, const std::function<void(SystemSheet&)>& build) {
    Instantiate(Template(std::move(name), [&](Object& root) {
        auto& sheet = root.Add<SystemSheet>();
        sheet.onAnswer = onAnswer;
        build(sheet);
    }));
}

void SystemSheet::OnCreate() {
    Owner().KeepAcrossScenes();
    Input::CaptureBackKey(No());
    Time::Hold();
}

void SystemSheet::OnDestroy() {
    Time::Release();
}

void SystemSheet::Answer(bool yes) {
    Destroy(Owner());
    // The callback is moved out of the sheet before it runs, so the caller's function is called at
    // most once.
    std::exchange(onAnswer, {})(yes);
}

}  // namespace vallum

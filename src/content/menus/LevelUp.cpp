/*
 * Supplies the builders for two level-up templates, a banner shown over play and a window that
 * reports the upgrade received. RegisterLevelUp files each builder under a path, and the builder
 * fills the root object it is given. The banner gets its own canvas, an animator and an
 * AnimationLevelUp behaviour, while the window hands its message label to WindowLevelUp.
 */
#include "menus/LevelUp.h"

#include "content/menus/UpgradeWindows.h"
#include "data/ConfigPrefsController.h"
#include "data/ResourcesConstants.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/text/Translation.h"

namespace vallum {
namespace {

/// It comes in the middle of a fight, so it keeps to the top of the screen and takes no touches.
void BuildBanner(Object& root) {
    root.Add<Canvas>(Kit::Order::kBanner);
    Object& banner = Kit::Box(root, "levelUp", Place::At(Anchor::kTop, {0, -128}, {480, 200}));
    Object& emblem = Kit::Box(banner, "emblem");
    Kit::PopIn(emblem);
    Kit::Rays(emblem, Place::On(Anchor::kTop, {0, -54}, {260, 260}));
    Kit::Picture(emblem, "icon", "icons/level_up", Place::Top(0, 104));
    Kit::Ribbon(emblem, "title", "LEVELUP/title", Place::Top(88, 76, 30));
    const int points = ConfigPrefsController::gameBalance.playerExperiencePointsPerLevel;
    Kit::Text(emblem, "points", Kit::kLight.Sized(26), Place::Top(160, 36), Translate("LEVELUP/points", points));

    // The widget belongs to the banner box, so emblem, title and points fade as one. At progress
    // 0.25 the alpha is 0.75.
    const auto fade = [widget = banner.Get<Widget>()](Object&, float progress) { widget->alpha = 1 - progress; };
    root.Add<Animator>(
            AnimationGraph{{{.name = "Shown", .loops = true}, {.name = "Destroy", .seconds = 0.8f, .pose = fade}}})
        .unscaled = true;
    root.Add<AnimationLevelUp>();
}

void BuildWindow(Object& root) {
    auto& window = root.Add<WindowLevelUp>();
    // The pointer in this callback is to the component just added to the same root.
    const Kit::Choice close{"ButtonClose", Kit::Hue::Green, "NORMAL/continue", {&window, &WindowLevelUp::ButtonClose}};
    window.textUpgradeReceived =
        Kit::Dialog(root, {.title = "LEVELUP/title", .picture = "icons/level_up", .choices{close}}).message;
}

}  // namespace

void RegisterLevelUp() {
    Template::Register(ResourcesConstants::CANVAS_LEVEL_UP, BuildBanner);
    Template::Register("Windows/CanvasLevelUpReward", BuildWindow);
}

}  // namespace vallum

/*
 * Works by looking, tapping and looking again: ClearUntil polls a condition and, between polls,
 * takes a gift or dismisses one thing. Reach and Press build on it, and Errand chains presses,
 * first swiping the camera or a list where a step asks for it. Which window is open is not
 * remembered but read afresh from Inspector.
 */
#include "pilot/Navigator.h"

#include "battle/Touch_Battle.h"
#include "content/world/Battlefield.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/Strings.h"
#include "engine/ui/Inspector.h"
#include "pilot/Hands.h"

namespace vallum {
namespace {

/// Parts of the names of the buttons that dismiss something.
constexpr std::string_view kDismissals[] = {"close", "accept", "resume"};

/// How long it gives a window to open or to go, and how often, before it gives up.
constexpr float kGlance = 0.5f;
constexpr int kMostGlances = 120;

bool Dismisses(const WidgetReport& widget) {
    return widget.tapPoint &&
           std::ranges::any_of(kDismissals, [&](auto part) { return ContainsIgnoreCase(widget.name, part); });
}

}  // namespace

// Each failed wait leads to one tap at most, so the condition is looked at again before anything
// else is closed. The 121st failed wait throws, after about a minute of waiting (121 * 0.5 s).
void Navigator::ClearUntil(const std::function<bool()>& condition, std::string_view goal) {
    for (int glances = 0; !Hands::WaitUntil(condition, kGlance); ++glances) {
        if (glances == kMostGlances) ThrowStuck(goal);
        if (!TakeGift()) CloseSomething();
    }
    // The count is the whole game's, so an exception logged before this call throws here too, even
    // if the condition held at once.
    if (Log::ExceptionCount() > 0) throw Error("the game logged an exception on the way to {}", goal);
}

void Navigator::Reach(const std::string& widget) {
    ClearUntil([&] { return Inspector::TapPoint(widget).has_value(); }, widget);
}

void Navigator::Press(const std::string& widget) {
    Reach(widget);
    Hands::TryTap(widget);
}

void Navigator::Errand(const List<std::string>& widgets) {
    for (const std::string& step : widgets) {
        const List<std::string> names = Split(step, '/');
        if (step == kBank) LookAt(Touch_Battle::CAMERA_LIMIT_LEFT);
        if (names.Count() > 1) ScrollTo(names.front(), names.back());
        Press(names.back());
    }
    // GoHome closes nothing when nextWaveButton can already be tapped, so a window that leaves
    // that button free would stay open without this.
    CloseSomething();
    GoHome();
}

void Navigator::GoHome() {
    Reach("nextWaveButton");
    LookAt(Battlefield::kHomeCamera.x);
}

void Navigator::LookAt(float cameraX) {
    constexpr float kNearEnough = 1.5f, kScreensPerUnit = 0.018f;
    const Vec2 sky = Screen::Size() * Vec2(0.5f, 0.8f);
    for (int swipes = 0; swipes < 3; ++swipes) {
        // A camera too far to the right gives a positive offset and a swipe to the right: 10 units
        // on a screen 1000 wide make 10 * 0.018 * 1000 = 180. The offset is measured anew before
        // each of the three swipes at most.
        const float offset = Camera::Main()->Owner().Position().x - cameraX;
        if (std::abs(offset) < kNearEnough) return;
        Hands::Drag(sky, sky + Vec2(offset * kScreensPerUnit * Screen::Width(), 0), 0.2f);
        Hands::Wait(1);
    }
}

void Navigator::ScrollTo(const std::string& list, const std::string& widget) {
    // Drags from 0.2 to 0.8 of the list's height, then back from 0.8 to 0.2. Nothing is checked
    // after the second drag, because Press waits for the widget anyway.
    for (const float direction : {1, -1}) {
        if (Hands::WaitUntil([&] { return Inspector::TapPoint(widget).has_value(); }, kGlance)) return;
        const List<WidgetReport> widgets = Inspector::Widgets();
        const auto found = std::ranges::find(widgets, list, &WidgetReport::name);
        if (found == widgets.end()) ThrowStuck(list);
        Hands::Drag(found->rect.At({0.1f, 0.5f - 0.3f * direction}), found->rect.At({0.1f, 0.5f + 0.3f * direction}),
                    kGlance);
        Hands::Wait(1);
    }
}

bool Navigator::TakeGift() {
    const bool bankIsFree = PlayerPrefsController::bankUnlocked && PlayerPrefsController::BankLvl() < 0;
    // Stops at the first tap that succeeds. The bank takes two calls, one for its button and a
    // later one for the buttonUpgrade behind it.
    return Hands::TryTap("btnFree") || (bankIsFree && (Hands::TryTap("buttonUpgrade") || Hands::TryTap(kBank)));
}

bool Navigator::CloseSomething() {
    const List<WidgetReport> widgets = Inspector::Widgets();
    const auto button = std::find_if(widgets.rbegin(), widgets.rend(), Dismisses);
    if (button == widgets.rend()) return false;
    interstitials += button->name == "adClose";
    // Dismisses has made sure that there is a tap point.
    Hands::Tap(*button->tapPoint);
    return true;
}

void Navigator::ThrowStuck(std::string_view goal) {
    List<std::string> names;
    for (const WidgetReport& widget : Inspector::Widgets()) {
        if (widget.tapPoint) names.push_back(widget.name);
    }
    throw Error("stuck on the way to {}; what can be tapped: {}", goal, Join(names, " "));
}

}  // namespace vallum

#include "pilot/Monkey.h"

#include "battle/Touch_Battle.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/text/Strings.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/Interface.h"
#include "pilot/Hands.h"

namespace vallum {
namespace {

/// Buttons that end the game, or wipe its progress at the last of three questions: a middle or late game that the
/// monkey reset in its first minutes would test nothing but a new one.
const List<std::string> kRefusedButtons{"ButtonPressYesGame", "ButtonPressRestartGame", "ButtonDecline",
                                        "ButtonRevokeDefinitive", "ConfirmReset"};
/// Parts of the names of buttons that lead towards the home screen.
const List<std::string> kWaysOut{"close", "resume", "cancel", "MainMenu", "StartInvasion"};

constexpr int kStepsBetweenHomecomings = 400;
constexpr int kTriesToGetHome = 1500;
constexpr float kLongestAbsence = 30 * 3600;

bool IsAtHome() {
    return !Touch_Battle::IsWindowBigOpen && !Touch_Battle::IsWindowSmallOpen && Time::Scale() > 0 &&
           Inspector::TapPoint("nextWaveButton");
}

bool IsWayOut(const WidgetReport& widget) {
    return widget.tapPoint &&
           std::ranges::any_of(kWaysOut, [&](const auto& part) { return ContainsIgnoreCase(widget.name, part); });
}

}  // namespace

void Monkey::Play(int steps) {
    for (step_ = 1; step_ <= steps; ++step_) {
        Step();
        if (step_ % kStepsBetweenHomecomings == 0 || step_ == steps) FindWayHome();
    }
}

void Monkey::Step() {
    const int roll = chance_.Range(0, 100);
    if (roll < 60) {
        TapWidget(true);
    } else if (roll < 66) {
        TapWidget(false);
    } else if (roll < 74) {
        const Vec2 point = AnyPoint();
        Touch(point, point, 0);
    } else if (roll < 80) {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        Touch(from, to, chance_.Range(0.05f, 0.8f));
    } else if (roll < 86) {
        Hands::Back();
    } else if (roll < 99) {
        Hands::Wait(chance_.Range(0.1f, 4.0f));
    } else {
        // Mostly a moment, now and then a day.
        Hands::Away(std::pow(kLongestAbsence, chance_.Value()));
    }
    Check();
}

void Monkey::FindWayHome() {
    for (int tries = 0; !IsAtHome(); ++tries) {
        List<WidgetReport> widgets = Inspector::Widgets();
        if (tries == kTriesToGetHome) {
            List<std::string> names;
            for (const WidgetReport& widget : widgets) {
                if (widget.tapPoint) names.push_back(widget.name);
            }
            throw Error("step {}: no way home (window flags {} and {}, time scale {}) with: {}", step_,
                        Touch_Battle::IsWindowBigOpen, Touch_Battle::IsWindowSmallOpen, Time::Scale(),
                        Join(names, " "));
        }

        // The obvious way if there is one; else patience, and now and then anything at all.
        const auto wayOut = std::find_if(widgets.rbegin(), widgets.rend(), IsWayOut);
        if (chance_.Value() < 0.3f) {
            TapWidget(true);
        } else if (wayOut != widgets.rend()) {
            Touch(*wayOut->tapPoint, *wayOut->tapPoint, 0);
        } else if (chance_.Value() < 0.1f) {
            Step();
        }
        Hands::Wait(0.6f);
        Check();
    }
}

void Monkey::TapWidget(bool tappable) {
    List<WidgetReport> widgets = Inspector::Widgets();
    std::erase_if(widgets, [&](const WidgetReport& widget) { return widget.tapPoint.has_value() != tappable; });
    if (widgets.empty()) return Hands::Wait(0.5f);

    const WidgetReport& widget = widgets[chance_.Range(0, widgets.Count())];
    const Vec2 point = widget.tapPoint.value_or(widget.rect.Center());
    Touch(point, point, 0);
}

void Monkey::Touch(Vec2 from, Vec2 to, float seconds) {
    const auto refused = [](Vec2 point) {
        return std::ranges::any_of(Interface::HitAll(point),
                                   [](const Object* object) { return kRefusedButtons.Contains(object->name); });
    };
    if (!refused(from) && !refused(to)) Hands::Drag(from, to, seconds);
}

Vec2 Monkey::AnyPoint() {
    return Screen::Size() * Vec2{chance_.Value(), chance_.Value()};
}

void Monkey::Check() const {
    if (Log::ExceptionCount() > 0) throw Error("step {}: the game logged an exception", step_);
    if (Application::QuitRequested()) throw Error("step {}: the game quit", step_);
    const float gold = PlayerPrefsController::playerMoney();
    const int gems = PlayerPrefsController::playerRubies();
    if (!(gold >= 0) || gems < 0) throw Error("step {}: {} gold and {} gems", step_, gold, gems);
}

}  // namespace vallum

#include "pilot/Commands.h"

#include <nlohmann/json.hpp>

#include "battle/Cohort.h"
#include "battle/CohortSoldier.h"
#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "data/EnumNames.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/Interface.h"
#include "framework/QuarnInjector.h"
#include "pilot/Campaign.h"
#include "pilot/Hands.h"
#include "pilot/Monkey.h"

namespace vallum {
namespace {

using Json = nlohmann::json;
using Words = List<std::string>;

constexpr float kDefaultPatience = 120;
constexpr float kDefaultHold = 0.7f;
constexpr float kSwipePixels = 120, kSwipeSeconds = 0.3f;

Vec2 PointOf(const std::string& x, const std::string& y) {
    return {ParseFloat(x), Screen::Height() - ParseFloat(y)};
}

float SecondsOf(const std::string& text) {
    const float seconds = ParseFloat(text);
    if (seconds < 0) throw Error("time does not run backwards");
    return seconds;
}

[[noreturn]] void ThrowUntappable(const std::string& name) {
    const bool shown = std::ranges::count(Inspector::Widgets(), name, &WidgetReport::name) > 0;
    throw Error("{} is {}", name, shown ? "covered or disabled" : "not on the screen");
}

void Until(const Words& words, Json&) {
    const float patience = words.HasIndex(1) ? SecondsOf(words[1]) : kDefaultPatience;
    if (!Hands::WaitUntil([&] { return Inspector::TapPoint(words[0]).has_value(); }, patience))
        ThrowUntappable(words[0]);
}

void Tap(const Words& words, Json&) {
    if (words.Count() == 2) return Hands::Tap(PointOf(words[0], words[1]));
    const std::uint64_t clicksBefore = Interface::ClicksSoFar().count;
    if (!Hands::TryTap(words[0])) ThrowUntappable(words[0]);
    // It may have moved away, or gone, between the finger's coming down and its lifting.
    const Interface::Clicks& clicks = Interface::ClicksSoFar();
    if (clicks.count == clicksBefore || clicks.lastName != words[0]) {
        throw Error("{} was under the finger when it came down, but not when it was lifted", words[0]);
    }
}

void Drag(const Words& words, Json&) {
    Hands::Drag(PointOf(words[0], words[1]), PointOf(words[2], words[3]), SecondsOf(words[4]));
}

void Hold(const Words& words, Json&) {
    Hands::Gesture(2, 0, words.empty() ? kDefaultHold : SecondsOf(words[0]));
}

void Swipe(const Words&, Json&) {
    Hands::Gesture(3, kSwipePixels, kSwipeSeconds);
}

void Type(const Words& words, Json&) {
    const List<WidgetReport> widgets = Inspector::Widgets();
    const auto widget = std::ranges::find(widgets, words[0], &WidgetReport::name);
    if (widget != widgets.end() && !widget->object->Get<InputField>()) throw Error("{} takes no typing", words[0]);
    if (!Hands::TryType(words[0], Join({words.begin() + 1, words.end()}, " "))) ThrowUntappable(words[0]);
}

void ListWidgets(const Words&, Json& answer) {
    Json& widgets = answer["widgets"] = Json::array();
    for (const WidgetReport& widget : Inspector::Widgets()) {
        const Vec2 size = widget.rect.max - widget.rect.min;
        widgets.push_back({{"name", widget.name},
                           {"text", widget.text},
                           {"rect",
                            {RoundToInt(widget.rect.min.x), RoundToInt(Screen::Height() - widget.rect.max.y),
                             RoundToInt(size.x), RoundToInt(size.y)}},
                           {"tappable", widget.tapPoint.has_value()},
                           {"overflows", widget.overflows},
                           {"textSize", widget.textSize}});
    }
}

int LivingSoldiers(const List<Handle<Cohort>>& cohorts) {
    int living = 0;
    for (Cohort* cohort : cohorts) {
        if (cohort) living += static_cast<int>(std::ranges::count(cohort->deadSoldier, false));
    }
    return living;
}

void ReportState(const Words&, Json& answer) {
    const auto main = Inject<MainController>();
    const auto field = Inject<UpgradesController>();
    answer["scene"] = Scenes::Current();
    answer["screen"] = NameOf(MainController::worldScreen);
    answer["timeScale"] = Time::Scale();
    answer["wallLife"] = main ? main->gateLifeActual : 0;
    answer["friends"] = field ? LivingSoldiers(field->cohortsFriendArray) : 0;
    answer["enemies"] = field ? LivingSoldiers(field->cohortsEnemyArray) : 0;
}

void GetValue(const Words& words, Json& answer) {
    const auto value = Prefs::Get(words[0]);
    answer["value"] = value ? std::visit([](const auto& stored) { return Json(stored); }, *value) : Json();
}

void PlayCampaign(const Words& words, Json& answer) {
    if (words.HasIndex(1) && words[1] != "miser") throw Error("the only other player is \"miser\"");
    Campaign campaign(words.HasIndex(1) ? Campaign::Temper::Miser : Campaign::Temper::Sensible);
    try {
        campaign.PlayThrough(ParseInt(words[0]));
    } catch (const Error& error) {
        // How far it got is worth knowing too.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    answer.update(campaign.chronicle().Report());
}

struct Command {
    std::string_view name;
    std::string_view usage;
    int fewestWords, mostWords;
    void (*run)(const Words& words, Json& answer);
};

const Command kCommands[] = {
    {"wait", "S", 1, 1, [](const Words& words, Json&) { Hands::Wait(SecondsOf(words[0])); }},
    {"away", "S", 1, 1, [](const Words& words, Json&) { Hands::Away(SecondsOf(words[0])); }},
    {"until", "NAME [S]", 1, 2, Until},
    {"tap", "NAME | X Y", 1, 2, Tap},
    {"drag", "X1 Y1 X2 Y2 S", 5, 5, Drag},
    {"back", "", 0, 0, [](const Words&, Json&) { Hands::Back(); }},
    {"hold", "[S]", 0, 1, Hold},
    {"swipe", "", 0, 0, Swipe},
    {"type", "NAME TEXT", 1, std::numeric_limits<int>::max(), Type},
    {"ui", "", 0, 0, ListWidgets},
    {"state", "", 0, 0, ReportState},
    {"get", "KEY", 1, 1, GetValue},
    {"shot", "FILE", 1, 1, [](const Words& words, Json&) { Renderer::SaveScreenshot(words[0]); }},
    {"campaign", "WAVE [miser]", 1, 2, PlayCampaign},
    {"monkey", "STEPS", 1, 1,
     [](const Words& words, Json&) { Monkey(Random::Range(0, 1 << 30)).Play(ParseInt(words[0])); }},
};

}  // namespace

Json RunCommand(const std::string& line) {
    try {
        Words words = Split(line, ' ', EmptyParts::Drop);
        const auto command = std::ranges::find(kCommands, words[0], &Command::name);
        if (command == std::end(kCommands)) throw Error("there is no command \"{}\"", words[0]);
        words.erase(words.begin());
        if (words.Count() < command->fewestWords || words.Count() > command->mostWords) {
            throw Error("usage: {} {}", command->name, command->usage);
        }
        if (Application::QuitRequested()) throw Error("the game has quit");

        Json answer{{"ok", true}};
        command->run(words, answer);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace vallum

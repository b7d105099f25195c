/*
 * Runs the platform layer inside the test process, on a temporary data folder and a virtual clock.
 * The constructor prepares storage and scenes, a test may then add files or preferences, and
 * `Start` runs the start-up and fetches the engine. Helpers find widgets through the inspector,
 * feed touches and read the files that the services leave.
 */
#include "support/Platform.h"

#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFiles.h"
#include "engine/ui/Inspector.h"
#include "framework/QuarnInjector.h"

namespace vallum {

Platform::Platform() {
    // The folder must be set and the preferences opened before the consent is stored, so that it
    // lands in this test's own data.
    Application::SetDataFolder(folder_.Path());
    Time::UseVirtualDeviceClock(kStartTime);
    Prefs::Open(folder_.Path());
    Prefs::SetInt("quarnEnginePrivacyAccept", 1);
    RegisterStartupContent();
    RegisterAdContent();
    Scenes::Register("MainScene", [] {});
}

void Platform::TearDown() {
    // Shutting down first lets exceptions thrown on the way out count too.
    Loop::Shutdown();
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

void Platform::Start() {
    Scenes::Load("SplashScene");
    RunUntil([] { return Scenes::Current() == "MainScene"; });
    engine = Inject<QuarnEngine>();
}

float Platform::RunUntil(const std::function<bool()>& condition, float patience) {
    const double start = Time::UnscaledNow();
    while (!condition()) {
        // Giving up throws, so callers need not check a result. A condition that holds from the
        // start runs no frame and returns 0.
        if (Time::UnscaledNow() - start > patience) throw Error("waited in vain for {} s", patience);
        Loop::Frame(1.0f / 30);
    }
    return static_cast<float>(Time::UnscaledNow() - start);
}

bool Platform::IsShown(const std::string& widget) {
    return std::ranges::count(Inspector::Widgets(), widget, &WidgetReport::name) > 0;
}

std::string Platform::Text(const std::string& widget) {
    const List<WidgetReport> widgets = Inspector::Widgets();
    // The search runs backwards because the topmost widget comes last in the list.
    const auto found = std::ranges::find(widgets.rbegin(), widgets.rend(), widget, &WidgetReport::name);
    if (found == widgets.rend()) throw Error("{} is not shown", widget);
    return found->text;
}

void Platform::Touch(const std::string& widget) {
    const Vec2 point = Inspector::TapPoint(widget).value();
    Input::FeedTouchDown(0, point);
    Input::FeedTouchUp(0, point);
}

void Platform::Tap(const std::string& widget) {
    RunUntil([&] { return Inspector::TapPoint(widget).has_value(); }, 5);
    // Lets the widget settle. `Touch` asks for the point again, so one that moved meanwhile is
    // still hit.
    Loop::RunFor(0.4f);
    Touch(widget);
    Loop::RunFor(0.3f);
}

nlohmann::json Platform::Read(const std::string& name) {
    // A file not yet written reads as an empty object, so sizes taken from its members are 0.
    return Json::parse(DataFiles::Read("services/" + name).value_or("{}"));
}

void Platform::Write(const std::string& name, const Json& content) {
    DataFiles::Write("services/" + name, content.dump());
}

List<nlohmann::json> Platform::Events(const std::string& name) {
    List<Json> events;
    // The journal holds one JSON object a line. The empty part after the last line break is
    // dropped, as parsing it would throw.
    for (const std::string& line :
         Split(DataFiles::Read("services/analytics.jsonl").value_or(""), '\n', EmptyParts::Drop)) {
        if (const Json event = Json::parse(line); event["event"] == name) events.push_back(event);
    }
    return events;
}

}  // namespace vallum

// Measures the game's speed: the launch, the longest frames of a tour through its screens, and the frames of the
// heaviest battle, undrawn and drawn, beside the least that any frame costs.

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "app/Startup.h"
#include "battle/MainController.h"

#include "bench/EndlessBattle.h"
#include "bench/Timings.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Inspector.h"
#include "framework/QuarnInjector.h"
#include "pilot/Hands.h"
#include "pilot/PreparedSave.h"

namespace vallum {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kWarmUpSeconds = 25;
constexpr int kSoldiersASide = 144;

struct Options {
    int seconds = 20;
    int waves = 0;
    float crowd = 1;
    bool undrawnOnly = false;
    std::filesystem::path screenshot;
};

template <class... Values>
void Report(std::string_view name, fmt::format_string<Values...> format, Values&&... values) {
    // The values are formatted first and the result is set behind a name padded to 26 places,
    // which lines up with what Timings prints.
    fmt::print("{:<26} {}\n", name, fmt::format(format, std::forward<Values>(values)...));
}

long ResidentMegabytes() {
    long pages = 0;
    // The first number in statm is the total size and the second the resident pages, so the second
    // read overwrites the first.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    // The product is worked out before the shift: 51200 pages of 4096 bytes give 200 MB.
    return pages * sysconf(_SC_PAGESIZE) >> 20;
}

/// Waits for a widget, pressing the back key now and then to close whatever covers it.
void Reach(std::string_view widget) {
    // Each failed wait is followed by one press of the back key, up to 20 times, before it gives
    // up with an error.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (Hands::WaitUntil([&] { return Inspector::TapPoint(widget).has_value(); }, 6)) return;
        Hands::Back();
    }
    throw Error("{} cannot be reached", widget);
}

void Open(std::string_view widget) {
    Reach(widget);
    Hands::TryTap(widget);
    // Lets the opened screen run for a moment, so that a timed call of Open covers its first
    // frames too.
    Hands::Wait(1);
}

/// Opens the window first when the frames are drawn, as the game does.
void Launch(Startup& startup, bool drawn) {
    if (drawn) Window::Open(Window::Mode::Hidden);
    startup.Begin();
    ApplyPreparedSave(Application::AssetFolder() / "../tests/play/saves/heaviest.json");
    // Running out of time is not reported here; the later call of Reach throws if the home screen
    // never comes.
    Hands::WaitUntil([] { return Scenes::Current() == "MainScene"; }, 60);
    Hands::Frame();
}

/// A wave that the wall holds out against for some seconds, and that is then won.
void PlayShortWave(float seconds) {
    MainController& battle = *Inject<MainController>();
    battle.StartWave(true);
    Hands::Wait(seconds);
    // The wave is not fought to its end: the finish flag is cleared and the steps of winning are
    // called directly.
    MainController::ExpectingFinishGame = false;
    battle.ShowWinWaveUI();
    battle.WinWave();
    Hands::WaitUntil([] { return !MainController::IsFighting(); }, 10);
    Hands::Wait(1);
    // Returns only once the home screen can be tapped again, so the next wave or tour step can
    // start from it.
    Reach("nextWaveButton");
}

void MeasureTour() {
    const auto longest = [](std::string_view name, const std::function<void()>& play) {
        Report(name, "longest frame {:.0f} ms", Timings::Drawn(play).Longest());
    };
    // These figures are dropped, so that the first second of the tour does not count towards the
    // first button.
    Timings::Drawn([] { Hands::Wait(1); });
    for (const char* button :
         {"castleButton", "unitsButton", "generalButton", "ButtonPressStore", "buttonUpgradeHeroe0"}) {
        longest(button, [&] { Open(button); });
        // Going back is not timed, and Reach makes sure that the next button is looked for on the
        // home screen.
        Hands::Back();
        Reach("nextWaveButton");
    }
    longest("a wave and its end", [] { PlayShortWave(3); });
    longest("to the map", [] { Open("mapButton"); });
    // Must follow the step to the map, as it starts from there.
    longest("back home", [] {
        Open("ButtonMainMenu");
        Reach("nextWaveButton");
    });
}

/// Plays that many short waves, each ending in a drawn frame unless nothing is to be drawn.
void MeasureMemoryOver(int waves, bool draw) {
    const auto play = [draw](int count) {
        for (int wave = 0; wave < count; ++wave) {
            PlayShortWave(10);
            if (draw) Renderer::DrawFrame();
        }
    };
    // Ten waves go by before the first reading, so that memory taken up once in the early waves
    // does not look like growth.
    play(10);
    const long before = ResidentMegabytes();
    const int objectsBefore = World::Get().ObjectCount();
    play(waves);
    Report(fmt::format("over {} waves", waves), "{} to {} MB, {} to {} objects", before, ResidentMegabytes(),
           objectsBefore, World::Get().ObjectCount());
}

/// One picture over the whole screen and a thousand small blended ones, with nothing else in the world.
Timings MeasureFloor(int seconds) {
    // Leaves no battle behind, so this has to be the last measurement.
    World::Get().DestroyEverything();
    Renderer::SetOverlay([](Painter& painter) {
        painter.Draw(Sprite::Glow(), {{0, 0}, Screen::Size()});
        Generator chance;
        for (int i = 0; i < 1000; ++i) {
            painter.Draw(Sprite::Disc(), Rect::Around(Screen::Size() * Vec2{chance.Value(), chance.Value()}, Vec2(64)));
        }
    });
    // One frame is drawn before the timing starts, so that the overlay's first use is not counted.
    Renderer::DrawFrame();
    Renderer::Finish();
    return Timings::Drawn([&] { Hands::Wait(seconds); });
}

void MeasureBattle(const Options& options) {
    // Starts a wave straight away, so the home screen must be open by now.
    EndlessBattle battle;
    int soldiers = 0;
    const auto fight = [&](
                           int seconds, const std::function<void()>& beforeFrame = [] {}) {
        int sum = 0;
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
            beforeFrame();
            battle.Frame();
            sum += EndlessBattle::Soldiers();
        }
        // Each call overwrites the average of the one before. The line printed after a timed
        // stretch thus tells the soldiers of that stretch and not those of the warm-up.
        soldiers = sum / (seconds * kFramesPerSecond);
    };
    const auto undrawnWith = [&](float share) {
        // With a crowd of 1, a share of 0.25 makes a cap of 36 soldiers a side.
        battle.soldiersASide = ToInt(kSoldiersASide * options.crowd * share);
        fight(kWarmUpSeconds);
        const Timings timings = Timings::Undrawn([&] { fight(options.seconds); });
        timings.Print(fmt::format("undrawn, {} soldiers", soldiers));
        return timings.Mean();
    };
    // The small crowd must come first: a larger one would still be on the field when the cap was
    // lowered, and would spoil the small figure.
    const double small = undrawnWith(0.25f), undrawn = undrawnWith(1);
    // Four times as much means that the cost grows in step with the soldiers; more means that it
    // grows faster. Means of 0.5 ms and 2 ms give 4.0.
    Report("growth", "4 times the soldiers cost {:.1f} times as much", undrawn / small);
    Report("undrawn speed", "{:.0f} times real time", 1000 / (kFramesPerSecond * undrawn));
    if (options.undrawnOnly) return;

    // Two seconds are drawn and their figures dropped before the real measurement.
    Timings::Drawn([&] { fight(2); });
    const Timings drawn = Timings::Drawn([&] { fight(options.seconds); });
    drawn.Print("drawn");
    // Taken before the camera starts to move, so it shows the usual view.
    if (!options.screenshot.empty()) Renderer::SaveScreenshot(options.screenshot);

    Object& camera = Camera::Main()->Owner();
    const Vec3 rest = camera.Position();
    const auto pan = [&] {
        // Worked out from the resting place each time, so the camera cannot drift. The offset
        // swings between 7 to the left and 11 to the right.
        camera.SetPosition(rest + kRight * (2 + 9 * static_cast<float>(std::sin(Time::UnscaledNow() * 1.5))));
    };
    // Half the measured time, but at least 4 seconds, as one full swing takes 2π / 1.5, or about
    // 4.2.
    Timings::Drawn([&] { fight(std::max(4, options.seconds / 2), pan); }).Print("drawn while panning");

    const Timings floor = MeasureFloor(std::max(2, options.seconds / 4));
    floor.Print("floor frame");
    // With a floor of 3 ms, a drawn mean of 12 ms prints as 4.00 times and an undrawn mean of 0.5
    // ms as 1/6.
    Report("against the floor", "drawn {:.2f} times, undrawn 1/{:.0f}", drawn.Mean() / floor.Mean(),
           floor.Mean() / undrawn);
}

void Measure(Startup& startup, const Options& options) {
    // The launch time and the tour are figures of drawn frames, so an undrawn run leaves both out.
    if (options.undrawnOnly) {
        Launch(startup, false);
    } else {
        const Timings launch = Timings::Drawn([&] { Launch(startup, true); });
        Report("launch to home screen", "{:.2f} s", launch.Duration());
        MeasureTour();
    }
    Hands::Wait(2);
    Reach("nextWaveButton");
    // Has to come before the battle, which never returns to the home screen that these waves start
    // from.
    if (options.waves > 0) MeasureMemoryOver(options.waves, !options.undrawnOnly);
    MeasureBattle(options);
    Startup::End();
}

}  // namespace
}  // namespace vallum

int main(int argc, char** argv) {
    using namespace vallum;

    CLI::App commandLine("Measures Vallum's speed.", "vallum-bench");
    // Adds --data-dir to the command line, so it must exist before that option is looked up below.
    Startup startup(commandLine);
    Options options;
    commandLine.add_option("--seconds", options.seconds, "Of battle to measure (default: 20)")
        ->check(CLI::Range(1, 3600));
    commandLine.add_option("--crowd", options.crowd, "Multiplies the soldiers")->check(CLI::Range(0.1, 10.0));
    commandLine.add_option("--waves", options.waves, "Also watches the memory over that many short waves");
    commandLine.add_flag("--undrawn", options.undrawnOnly, "Draws nothing");
    commandLine.add_option("--shot", options.screenshot, "Saves the last drawn frame")->type_name("FILE");
    // Never the player's own folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("vallum-bench-{}", getpid());
    // Without force_callback the default would not reach the option's callback when the option is
    // left out.
    commandLine.get_option("--data-dir")->default_val(folder.string())->force_callback();
    // An exit code here means that the run stops before the game has begun.
    if (const auto exitCode = startup.Parse(argc, argv)) return *exitCode;

    Random::Seed(1);
    Time::UseVirtualDeviceClock(Time::DeviceUnixSeconds());
    int exitCode = EXIT_SUCCESS;
    try {
        Measure(startup, options);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        Report("peak memory", "{} MB", usage.ru_maxrss / 1024);
    } catch (const std::exception& error) {
        // A failure only sets the exit code, so the clean-up below still runs.
        exitCode = Startup::Fail(error.what());
    }
    if (Window::IsOpen()) Window::Close();
    // This is the default path, so a folder named by the user is left alone.
    std::filesystem::remove_all(folder);
    // Exceptions that the game logged and survived also make the run fail.
    return Log::ExceptionCount() > 0 ? EXIT_FAILURE : exitCode;
}

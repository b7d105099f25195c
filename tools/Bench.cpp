// Plays the heaviest battle and prints what a frame costs, undrawn and drawn, beside the least that any frame costs.

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <numeric>

#include "app/Startup.h"
#include "battle/CatapultController.h"
#include "battle/MainController.h"
#include "battle/Roster.h"
#include "battle/TowerController.h"
#include "battle/UpgradesController.h"
#include "battle/WaveController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Inspector.h"
#include "framework/QuarnInjector.h"
#include "pilot/Hands.h"
#include "pilot/PreparedSave.h"

namespace vallum {
namespace {

// Turns seconds into frame counts, so the default 20 seconds make 600 measured frames.
constexpr int kFramesPerSecond = 30;
constexpr int kSoldiersASide = 144;
// That is 750 untimed frames, in which Reinforce runs 108 times, so the timed stretch starts with
// armies already in the field.
constexpr int kWarmUpSeconds = 25;

/// Milliseconds, a figure for each frame.
class Timings {
public:
    // Runs the frame at once and adds one figure. The steady clock cannot be set back, so no
    // figure can come out negative.
    void Take(const std::function<void()>& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        times_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Needs at least one figure, since it divides by their count. The start value 0.0 keeps the
    // sum in floating point.
    double Mean() const { return std::accumulate(times_.begin(), times_.end(), 0.0) / times_.Count(); }
    void Print(std::string_view name) {
        // Sorts the list in place, so the order of the frames is lost, which the mean does not
        // mind. Of 600 figures the median is then the one at index 300 and the 99th percentile the
        // one at index 594.
        std::ranges::sort(times_);
        fmt::print("{:<14} mean {:7.3f} ms   median {:7.3f} ms   99th percentile {:7.3f} ms\n", name, Mean(),
                   times_[times_.Count() / 2], times_[times_.Count() * 99 / 100]);
    }

private:
    List<double> times_;
};

/// A defence wave that never ends: both sides are kept at full strength, and every defence fires all the time.
class EndlessBattle {
public:
    // Needs a game that has begun, since it applies the save and then works the home screen
    // through Hands. It throws if the screen or the wave does not come, so a finished object
    // stands for a running battle.
    explicit EndlessBattle(int soldiersASide) : soldiersASide_(soldiersASide) {
        ApplyPreparedSave(Application::AssetFolder() / "../tests/play/saves/heaviest.json");
        const auto home = [] { return Inspector::TapPoint("nextWaveButton").has_value(); };
        if (!Hands::WaitUntil(home, 60)) throw Error("the home screen did not open");
        Hands::Wait(1);
        Hands::TryTap("nextWaveButton");
        // The result of the tap is not looked at; whether a fight is on decides.
        if (!MainController::IsFighting()) throw Error("the wave did not start");
        // Drops what the wave had planned, so that the numbers depend on Reinforce and its cap.
        Inject<WaveController>()->schedule.clear();
        MainController::ExpectingFinishGame = false;
    }

    void Frame() {
        // The gate is made whole before each frame, so damage cannot add up from one frame to the
        // next.
        Inject<MainController>()->gateLifeActual = Inject<MainController>()->gateLife;
        // The counter starts at 0, so the first frame both reinforces and fires. The two fall
        // together again every 630 frames, the least common multiple of 7 and 90.
        if (frames_ % kFramesBetweenCohorts == 0) Reinforce();
        if (frames_ % kFramesBetweenVolleys == 0) Volley();
        Hands::Frame();
        ++frames_;
    }

    static int Soldiers() {
        return Roster::Of(CohortStance::Attacker).Count() + Roster::Of(CohortStance::Defender).Count();
    }

private:
    static constexpr int kFramesBetweenCohorts = 7;
    static constexpr int kFramesBetweenVolleys = 3 * kFramesPerSecond;

    // Makes at most one spawn call for each side, both of the same kind. The further rolls for an
    // attacker are drawn only when there is room for one, so the cap also changes which random
    // numbers later calls get.
    void Reinforce() const {
        UpgradesController& field = *Inject<UpgradesController>();
        const auto kind = static_cast<UnitType>(Random::Range(0, 4));
        if (Roster::Of(CohortStance::Attacker).Count() < soldiersASide_) {
            field.SpawnUnitBarbarian(CohortStance::Attacker, Faction::Orcs, kind, Random::Range(0, 2), 8,
                                     Random::Range(0, 3));
        }
        if (Roster::Of(CohortStance::Defender).Count() < soldiersASide_) {
            field.SpawnUnitRoman(false, 0, CohortStance::Defender, Faction::Humans, kind, false, 0, 0);
        }
    }

    // Ballistas shoot without being given a target here, while each catapult gets its own random
    // point on the ground, with x from 54 to 64 and z from -4 to 4.
    static void Volley() {
        const UpgradesController& field = *Inject<UpgradesController>();
        for (TowerController* ballista : field.towersController) ballista->ShootVolt();
        for (CatapultController* catapult : field.catapultsController) {
            catapult->ShootBoulder({Random::Range(54.0f, 64.0f), 0, Random::Range(-4.0f, 4.0f)});
        }
    }

    int soldiersASide_;
    int frames_ = 0;
};

void Draw() {
    // Finish belongs to the timed call, so whatever time it takes counts towards the drawn frame.
    Renderer::DrawFrame();
    Renderer::Finish();
}

/// One picture over the whole screen and a thousand small blended ones, with nothing else in the world.
Timings FloorFrames(int frames) {
    Renderer::SetOverlay([](Painter& painter) {
        painter.Draw(Sprite::Glow(), {{0, 0}, Screen::Size()});
        Generator chance;
        for (int i = 0; i < 1000; ++i) {
            painter.Draw(Sprite::Disc(), Rect::Around(Screen::Size() * Vec2{chance.Value(), chance.Value()}, Vec2(64)));
        }
    });
    // One frame goes untimed, so that the first use of the overlay does not weigh on the figures.
    Draw();
    Timings timings;
    for (int frame = 0; frame < frames; ++frame) timings.Take(Draw);
    return timings;
}

struct Options {
    int seconds = 20;
    float crowd = 1;
    bool undrawnOnly = false;
    std::filesystem::path screenshot;
};

void Measure(const Options& options) {
    const int frames = options.seconds * kFramesPerSecond;
    // The crowd factor scales the cap of each side: 0.5 gives 72 soldiers a side.
    EndlessBattle battle(ToInt(kSoldiersASide * options.crowd));
    for (int frame = 0; frame < kWarmUpSeconds * kFramesPerSecond; ++frame) battle.Frame();

    Timings undrawn;
    int soldiers = 0;
    for (int frame = 0; frame < frames; ++frame) {
        undrawn.Take([&] { battle.Frame(); });
        // Counted outside the timed call, so that counting costs the figures nothing. The sum is
        // later divided by the frames in whole numbers.
        soldiers += EndlessBattle::Soldiers();
    }
    // A mean of 2 ms gives 1000 / (30 * 2), which prints as 17 times real time.
    fmt::print("{} soldiers, {:.0f} times real time undrawn\n", soldiers / frames,
               1000 / (kFramesPerSecond * undrawn.Mean()));
    undrawn.Print("undrawn frame");
    // This way out must end the game too, as it skips the call further down.
    if (options.undrawnOnly) return Startup::End();

    const auto drawnFrame = [&] {
        battle.Frame();
        Draw();
    };
    // Two seconds of drawn frames pass untimed before the drawn figures are taken.
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) drawnFrame();
    Timings drawn;
    for (int frame = 0; frame < frames; ++frame) drawn.Take(drawnFrame);
    drawn.Print("drawn frame");
    // Must come before the game ends, while the battle is still there to be seen.
    if (!options.screenshot.empty()) Renderer::SaveScreenshot(options.screenshot);

    // The floor is measured after the end, because it wants nothing but the overlay on the screen.
    // The battle object must not be used from here on.
    Startup::End();
    FloorFrames(frames / 4).Print("floor frame");
}

}  // namespace
}  // namespace vallum

int main(int argc, char** argv) {
    using namespace vallum;

    CLI::App commandLine("Measures the frames of Vallum's heaviest battle.", "vallum-bench");
    // Must be made before the options below are set up: it adds --data-dir, which get_option would
    // otherwise fail to find.
    Startup startup(commandLine);
    Options options;
    commandLine.add_option("--seconds", options.seconds, "Of battle to measure (default: 20)")
        ->check(CLI::Range(1, 3600));
    commandLine.add_option("--crowd", options.crowd, "Multiplies the soldiers")->check(CLI::Range(0.1, 10.0));
    commandLine.add_flag("--undrawn", options.undrawnOnly, "Draws nothing");
    commandLine.add_option("--shot", options.screenshot, "Saves the last drawn frame")->type_name("FILE");
    // Never the player's own folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("vallum-bench-{}", getpid());
    // A default alone does not run an option's callback; force_callback makes it run even when the
    // option is not given. The process id in the name keeps runs at the same time apart.
    commandLine.get_option("--data-dir")->default_val(folder.string())->force_callback();
    if (const auto exitCode = startup.Parse(argc, argv)) return *exitCode;

    // A fixed seed starts each run from the same sequence of random numbers.
    Random::Seed(1);
    Time::UseVirtualDeviceClock(Time::DeviceUnixSeconds());
    int exitCode = EXIT_SUCCESS;
    try {
        startup.Begin();
        Measure(options);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux gives ru_maxrss in kilobytes, hence the division.
        fmt::print("peak memory    {} MB\n", usage.ru_maxrss / 1024);
    } catch (const std::exception& error) {
        exitCode = Startup::Fail(error.what());
    }
    // Reached after a failure as well, so the window and the folder go either way.
    if (Window::IsOpen()) Window::Close();
    // Removes the default folder only; one that was named with --data-dir stays. A folder that
    // does not exist is no error here.
    std::filesystem::remove_all(folder);
    // An exception that was only logged also fails the run, even if all figures were printed.
    return Log::ExceptionCount() > 0 ? EXIT_FAILURE : exitCode;
}

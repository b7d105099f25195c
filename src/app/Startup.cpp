#include "app/Startup.h"

#include <malloc.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "content/Content.h"
#include "engine/Loop.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace vallum {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

std::filesystem::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::filesystem::path(data) / "vallum";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/vallum";
    throw Error("There is no home folder; name a folder for the saved game with --data-dir");
}

bool ApplySize(const std::string& size) {
    List<int> sides;
    for (const std::string& side : Split(size, 'x')) sides.push_back(TryParseInt(side).value_or(0));
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (sides.Count() != 2 || !std::ranges::all_of(sides, fits)) return false;
    Screen::SetSize(sides[0], sides[1]);
    return true;
}

}  // namespace

Startup::Startup(CLI::App& commandLine) : commandLine_(commandLine) {
    // Large pictures are drawn on several threads, each into an allocator arena of its own. Once one was freed, the
    // allocator would keep the next ones in its arenas rather than give them back at once; with a fixed threshold
    // every block of a megabyte or more goes back when it is freed, and the peak is some ten megabytes lower.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // A fixed threshold also fixes the one for trimming at its smallest, and the renderer frees and takes again a few
    // megabytes of small blocks every frame: the top of the heap was given back and faulted in anew each time, which
    // cost the window's thread about a tenth of its time while the camera moves. Pictures are trimmed explicitly
    // once drawn (`ReturnFreedMemory`).
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    commandLine
        .add_option("--data-dir", dataFolder_, "Where progress and settings live (default: $XDG_DATA_HOME/vallum)")
        ->type_name("DIR");
    commandLine.add_option("--size", size_, "The size of the picture (default: 1280x720)")->type_name("WxH");
    commandLine.add_flag("--debug-console", debugConsole_, "Include the developer's console");
    commandLine.set_version_flag("--version", "Vallum " + Application::Version());
}

std::optional<int> Startup::Parse(int argc, char** argv) {
    try {
        commandLine_.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return commandLine_.exit(request);
    } catch (const CLI::ParseError& error) {
        return Fail(fmt::format("{} (try --help)", error.what()));
    }
    if (ApplySize(size_)) return std::nullopt;
    return Fail(
        fmt::format("--size takes WxH with sides from {} to {}, not \"{}\"", kSmallestSide, kLargestSide, size_));
}

void Startup::Begin() const {
    Begin(dataFolder_.empty() ? DefaultDataFolder() : dataFolder_, debugConsole_);
}

void Startup::Begin(const std::filesystem::path& dataFolder, bool debugConsole) {
    Application::SetDataFolder(std::filesystem::absolute(dataFolder));
    Prefs::Open(Application::DataFolder());
    Settings::Load();
    Settings::SetBool("debugConsole", debugConsole);
    RegisterContent();
    Scenes::Load("SplashScene");
}

void Startup::End() {
    Loop::Shutdown();
    Prefs::Close();
}

int Startup::Fail(const std::string& reason) {
    fmt::print(stderr, "vallum: {}\n", reason);
    return EXIT_FAILURE;
}

}  // namespace vallum

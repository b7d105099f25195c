// The real game on a virtual clock and without a display. It reads a command a line and answers each with a line of
// JSON.

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/Startup.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/text/Strings.h"
#include "pilot/Commands.h"
#include "pilot/Hands.h"
#include "pilot/PreparedSave.h"

int main(int argc, char** argv) {
    using namespace vallum;

    CLI::App commandLine("Plays Vallum from a script on standard input.", "vallum-pilot");
    Startup startup(commandLine);
    std::uint64_t seed = 1;
    double time = Time::DeviceUnixSeconds();
    std::filesystem::path save;
    commandLine.get_option("--data-dir")->required()->description("Where progress and settings live");
    commandLine.add_option("--seed", seed, "Of the game's random numbers (default: 1)");
    commandLine.add_option("--time", time, "The clock at the start (default: now)")->type_name("UNIX_SECONDS");
    commandLine.add_option("--save", save, "Keys and values to store first, such as tests/play/saves/middle.json")
        ->type_name("FILE");
    // Parsing fills in seed, time and save, so it has to come before their use below.
    if (const auto exitCode = startup.Parse(argc, argv)) return *exitCode;

    // The seed and the clock are set before Begin, so that the game already starts on them.
    Random::Seed(seed);
    Time::UseVirtualDeviceClock(time);
    try {
        startup.Begin();
        if (!save.empty()) ApplyPreparedSave(save);
    } catch (const std::exception& error) {
        return Startup::Fail(error.what());
    }
    Hands::Frame();

    bool failed = false;
    for (std::string line; std::getline(std::cin, line);) {
        line = Trim(line);
        // Blank lines and comments get no answer, so a caller that pairs answers with lines has to
        // leave them out.
        if (line.empty() || line.starts_with('#')) continue;
        const nlohmann::json answer = RunCommand(line);
        // A failed command does not end the run, but it settles the exit code. The answer is
        // const, so RunCommand must always put "ok" into it.
        failed |= !answer["ok"];
        // Prints on one line and replaces invalid UTF-8 instead of throwing. The flush of
        // std::endl lets a caller wait for this answer before it sends the next command.
        std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }

    Startup::End();
    if (Window::IsOpen()) Window::Close();
    // A failed command or a logged exception overrides the exit code that the game itself set.
    return failed || Log::ExceptionCount() > 0 ? EXIT_FAILURE : Application::ExitCode();
}

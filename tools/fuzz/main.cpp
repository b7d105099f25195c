// Feeds the game damaged snapshots, balances, web answers and saved values, and fails when it crashes, hangs or logs
// an exception. It is at its best in the sanitizers' build. A round depends on its seed alone.
//
//     vallum-fuzz                                  one round of every target
//     vallum-fuzz play-progress --rounds 100
//     vallum-fuzz play-progress --seed 37          that round again

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "app/Startup.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "fuzz/Mutator.h"
#include "fuzz/Targets.h"

namespace vallum {
namespace {

namespace fs = std::filesystem;

/// Noon of a Wednesday, to which the prepared saves' timers are set.
constexpr double kStartTime = 1'767'787'200;
/// Real seconds after which a round counts as hung.
constexpr unsigned kPatience = 240;

[[noreturn]] void RunRound(const Target& target, std::uint64_t seed, const fs::path& folder, Tally& tally) {
    alarm(kPatience);
    if (!std::freopen((folder / "log").c_str(), "w", stderr)) std::_Exit(EXIT_FAILURE);
    std::setbuf(stderr, nullptr);
    Random::Seed(seed);
    Time::UseVirtualDeviceClock(kStartTime);
    Guarded([&] {
        Startup::Begin(folder / "data", false);
        Mutator mutator(seed);
        target.round(mutator, tally);
    });
    if (Log::ExceptionCount() > 0) Guarded([&] { Renderer::SaveScreenshot(folder / "screen.png"); });
    Guarded(Startup::End);
    if (Window::IsOpen()) Window::Close();
    std::exit(Log::ExceptionCount() > 0 ? EXIT_FAILURE : EXIT_SUCCESS);
}

std::string FirstTrouble(const fs::path& log) {
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        for (const char* sign : {"exception: ", "Sanitizer", "runtime error: "}) {
            if (line.find(sign) != line.npos) return line;
        }
    }
    return "it crashed";
}

/// The game's state is static, so each round gets a process of its own. One that fails leaves its log and screen.
bool Passes(const Target& target, std::uint64_t seed, Tally& tally) {
    std::string folder = fs::temp_directory_path() / "vallum-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) throw Error("Cannot make {}", folder);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) RunRound(target, seed, folder, tally);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw Error("Cannot start a process");
    if (status == 0) {
        fs::remove_all(folder);
        return true;
    }
    const bool hung = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
    fmt::print("{} --seed {}: {} (see {})\n", target.name, seed, hung ? "it hung" : FirstTrouble(folder + "/log"),
               folder);
    return false;
}

/// Returns how many rounds failed.
int Fuzz(const Target& target, std::uint64_t firstSeed, int rounds) {
    void* shared = mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Error("Cannot share memory");
    Tally& tally = *std::construct_at(static_cast<Tally*>(shared));
    int failures = 0;
    for (int round = 0; round < rounds; ++round) failures += !Passes(target, firstSeed + round, tally);
    fmt::print("{}: {} rounds, {} failed; {} inputs, {} accepted\n", target.name, rounds, failures, tally.tried,
               tally.accepted);
    return failures;
}

}  // namespace
}  // namespace vallum

int main(int argc, char** argv) {
    using namespace vallum;
    std::vector<std::string> names;
    for (const Target& target : Targets()) names.emplace_back(target.name);
    std::uint64_t seed = 1;
    int rounds = 1;

    CLI::App commandLine("Feeds Vallum damaged input.", "vallum-fuzz");
    commandLine.add_option("targets", names, "What to damage (default: all)")->check(CLI::IsMember(names));
    commandLine.add_option("--seed", seed, "Of the first round (default: 1)");
    commandLine.add_option("--rounds", rounds, "Of each target (default: 1)")->check(CLI::PositiveNumber);
    CLI11_PARSE(commandLine, argc, argv);

    int failures = 0;
    try {
        for (const Target& target : Targets()) {
            if (std::ranges::count(names, target.name) > 0) failures += Fuzz(target, seed, rounds);
        }
    } catch (const std::exception& error) {
        return Startup::Fail(error.what());
    }
    return failures > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

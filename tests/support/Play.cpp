/*
 * Runs the game as a separate process and steers it through pipes, one command line out and one
 * JSON line back. `Spawn` starts it on the test's data folder, `Try` exchanges a single command,
 * and `Run` builds scripts on that. `Reap` ends each process, whether it quits or is killed. The
 * error output of all launches gathers in one log, which `TearDown` searches for trouble.
 */
#include "support/Play.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/text/Strings.h"
#include "support/LogCapture.h"

namespace vallum {
namespace {

/// The next-wave button is the last of the home screen's buttons to take taps, a second after the others.
constexpr const char* kUntilHome = "until nextWaveButton 20";

}  // namespace

void Play::Spawn(std::vector<std::string> arguments) {
    const std::string program = Application::BuildFolder() / "vallum-pilot";
    arguments.insert(arguments.begin(), {program, "--data-dir", DataFolder(), "--seed", std::to_string(seed), "--time",
                                         std::to_string(time)});
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `arguments`, which must not change from here until the
    // process is started. The list has to end with a null pointer.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int input[2], output[2];
    // Close-on-exec leaves the child just the copies made below. If it inherited the writing end
    // of its own input, it would never see that input end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw Error("No pipe to the pilot");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    // Appending keeps the log of earlier launches when a test restarts the game.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder_.Path() / "log").c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int failure = posix_spawn(&process_, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure) throw Error("Cannot start {}", program);

    // Writing to a game that has died would otherwise end the test process. With the signal
    // ignored, `Try` goes on to meet the end of the answers and throws.
    std::signal(SIGPIPE, SIG_IGN);
    close(input[0]);
    // While this copy is open, reading the answers would never come to an end after the game is
    // gone.
    close(output[1]);
    commands_ = fdopen(input[1], "w");
    answers_ = fdopen(output[0], "r");
}

int Play::Reap() {
    int status = 0;
    // Closing the commands is what tells the game to finish, so it comes before the wait. The
    // answers stay open until then for what it still writes. A `process_` of 0 means that no game
    // is running.
    std::fclose(commands_);
    waitpid(std::exchange(process_, 0), &status, 0);
    std::fclose(answers_);
    return status;
}

void Play::Launch() {
    Spawn({});
}

void Play::LaunchFrom(const std::string& save, const Json& changes) {
    Json prepared = changes;
    // The prepared file names the stored save as its base and adds the changes to it.
    prepared["extends"] = Application::AssetFolder() / "../tests/play/saves" / (save + ".json");
    WriteFile("prepared.json", prepared.dump());
    Spawn({"--save", DataFolder() / "prepared.json"});
}

void Play::Start(const std::string& save, const Json& changes) {
    LaunchFrom(save, changes);
    Run(kUntilHome);
}

void Play::Restart(std::int64_t secondsLater) {
    if (process_) Quit();
    // The clock moves on only between two runs, while the data folder stays the same.
    time += secondsLater;
    Launch();
    Run(kUntilHome);
}

int Play::Quit() {
    const int status = Reap();
    EXPECT_TRUE(WIFEXITED(status)) << "The game crashed";
    return WEXITSTATUS(status);
}

// The game gets no chance to save or clean up. Unlike `Quit`, this does not count the abnormal end
// as a failure.
void Play::Kill() {
    kill(process_, SIGKILL);
    Reap();
}

Play::Json Play::Try(const std::string& command) {
    if (!process_) throw Error("The game is not running");
    fmt::print(commands_, "{}\n", command);
    // Without the flush the command could stay in the buffer while both sides wait for each other.
    std::fflush(commands_);

    std::string answer;
    for (int letter; (letter = std::fgetc(answers_)) != '\n'; answer += static_cast<char>(letter)) {
        if (letter == EOF) throw Error("The game ended during \"{}\"", command);
    }
    return Json::parse(answer);
}

// Stops with an exception at the first command that fails, and returns the answer to the last one.
// A script without commands gives null.
Play::Json Play::Run(const std::string& script) {
    Json answer;
    for (const std::string& command : Split(Replace(script, "\n", ";"), ';')) {
        if (Trim(command).empty()) continue;
        answer = Try(command);
        if (!answer["ok"]) throw Error("\"{}\" failed: {}", Trim(command), answer["error"].get<std::string>());
    }
    return answer;
}

void Play::UntilState(const std::string& member, const Json& value, float seconds) {
    for (float waited = 0; State()[member] != value; waited += 0.2f) {
        if (waited > seconds) throw Error("{} never became {}: {}", member, value.dump(), State().dump());
        Run("wait 0.2");
    }
}

Play::Json Play::Widget(const std::string& name) {
    Json found;
    for (const Json& widget : Widgets()) {
        // No break here: of several widgets with this name the last one counts. Null means there
        // is none.
        if (widget["name"] == name) found = widget;
    }
    return found;
}

std::string Play::Text(const std::string& name) {
    const Json widget = Widget(name);
    if (widget.is_null()) throw Error("{} is not on the screen", name);
    return widget["text"];
}

bool Play::Tappable(const std::string& name) {
    // Waits zero seconds, and uses `Try` because a refusal is an answer here, not an error.
    return Try("until " + name + " 0")["ok"];
}

void Play::WriteFile(const std::filesystem::path& name, const std::string& text) const {
    std::filesystem::create_directories((DataFolder() / name).parent_path());
    std::ofstream(DataFolder() / name) << text;
}

std::string Play::ReadFile(const std::filesystem::path& name) const {
    std::ostringstream text;
    // A path with ".." is resolved by its text first, so it opens even if a folder it passes
    // through does not exist. A missing file gives an empty text.
    text << std::ifstream((DataFolder() / name).lexically_normal()).rdbuf();
    return text.str();
}

void Play::TearDown() {
    if (process_) Quit();
    std::string log = GameLog();
    for (const std::string& expected : expectedExceptions) {
        // Each expected text is held against the first exception line still in the log, so they
        // must be listed in the order they occur. A match is cut out; a line that does not match
        // stays and fails the search below.
        const std::size_t at = log.find("exception: ");
        const std::size_t length = log.find('\n', at) - at;
        if (at != log.npos && log.substr(at, length).find(expected) != log.npos) log.erase(at, length);
        EXPECT_NE(at, log.npos) << "No exception line holds " << expected;
    }
    std::vector<std::string> troubles = kMissingAssetLines;
    troubles.insert(troubles.end(), {"exception: ", "Sanitizer", "runtime error: "});
    for (const std::string& trouble : troubles) {
        const std::size_t at = log.find(trouble);
        // Shows the log from the start of the offending line. On the first line `rfind` finds
        // nothing, and adding 1 to that wraps round to 0.
        EXPECT_EQ(at, log.npos) << log.substr(log.rfind('\n', at) + 1, 1500);
    }
    if (HasFailure())
        fmt::print("The game's log ended with:\n{}", log.substr(log.size() - std::min<std::size_t>(log.size(), 1500)));
}

}  // namespace vallum

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace vallum {

/// What the game and its tools have in common: the options, and the way from them to the first scene.
class Startup {
public:
    /// Adds `--data-dir`, `--size`, `--debug-console` and `--version` to the command line.
    explicit Startup(CLI::App& commandLine);

    /// Reads the command line and sets the screen's size. Returns an exit code if there is nothing more to do.
    std::optional<int> Parse(int argc, char** argv);

    /// Opens the data folder and asks for the splash scene. Throws when the folder cannot be used.
    void Begin() const;
    static void Begin(const std::filesystem::path& dataFolder, bool debugConsole);
    /// Ends the game in good order.
    static void End();

    bool DebugConsole() const { return debugConsole_; }

    /// Prints why the program cannot run, and returns its exit code.
    static int Fail(const std::string& reason);

private:
    CLI::App& commandLine_;
    std::filesystem::path dataFolder_;
    std::string size_ = "1280x720";
    bool debugConsole_ = false;
};

}  // namespace vallum

/*
 * Walks scripted visits through the game in each language and reports texts that overflow, are too
 * small or still hold a brace. For each visit, Begin prepares a fresh data folder and launches,
 * Walk carries out the steps, and Quit ends the session. Look adds failures without stopping, so
 * one run can list many faults.
 */
#include <fmt/format.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/text/Strings.h"
#include "menus/UISelectLanguage.h"
#include "support/Play.h"

namespace vallum {
namespace {

/// In a layout that is 720 high.
constexpr float kSmallestReadableText = 12;

/// Plays the visits of tools/tour.json, which pass every window of the game, in one language. `tools/tour.sh` takes
/// pictures of the same places.
class Tour : public Play, public testing::WithParamInterface<Language> {
protected:
    // The folder is emptied first so that nothing leaks from the previous visit, and the files are
    // written before the launch.
    void Begin(const Json& visit) {
        std::filesystem::remove_all(DataFolder());
        Json settings = visit.value("settings", Json::object());
        settings["device"]["language"] = GetParam().code;
        WriteFile("settings.json", settings.dump());
        // The visit's keys replace those of the packaged balance, and the result is stored as JSON
        // text inside JSON.
        Json balance = Json::parse(Application::ReadAsset("localGameBalance.json"));
        balance.update(visit.value("balance", Json::object()));
        WriteFile("services/remote-config.json",
                  Json{{"balance_v3_sufix", "tour"}, {"balance_v3_tour", balance.dump()}}.dump());
        if (!visit.contains("save")) return Launch();

        Json changes = visit.value("changes", Json::object());
        changes["selectedLanguage"] = GetParam().code;
        LaunchFrom(visit["save"], changes);
    }

    void Look(const std::string& place, const std::string& seconds) {
        Run("wait " + seconds);
        for (const Json& widget : Widgets()) {
            const std::string text = widget["text"];
            const float size = widget["textSize"];
            if (size == 0 || text.empty()) continue;
            // Only the first fault is reported, in this order. A size of exactly 12 passes.
            const char* fault = widget["overflows"]            ? "overflows"
                                : size < kSmallestReadableText ? "is too small"
                                : text.find('{') != text.npos  ? "has an empty placeholder"
                                                               : nullptr;
            if (fault)
                ADD_FAILURE() << fmt::format("{} {}: \"{}\" {} (size {})", GetParam().code, place, text, fault, size);
        }
    }

    void Walk(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            // "look bank 3" waits 3 seconds and inspects the texts, "look bank" waits 1.2, and
            // other steps go to Run.
            for (const std::string& step : Split(line, ';')) {
                const List<std::string> words = Split(Trim(step), ' ');
                if (words[0] == "look") {
                    Look(words[1], words.HasIndex(2) ? words[2] : "1.2");
                } else {
                    Run(step);
                }
            }
        }
    }
};

TEST_P(Tour, EveryTextFitsAndCanBeRead) {
    const Json visits = Json::parse(std::ifstream(Application::AssetFolder() / "../tools/tour.json"));
    for (const auto& [name, visit] : visits.items()) {
        SCOPED_TRACE(name);
        Begin(visit);
        // A step that throws ends only its own visit; Quit still runs and the next visit begins.
        EXPECT_NO_THROW(Walk(visit["steps"]));
        Quit();
    }
}

// The language code becomes part of the test's name, so it must be unique and made of characters
// that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Languages, Tour, testing::ValuesIn(kLanguages.begin(), kLanguages.end()),
                         [](const auto& test) { return std::string(test.param.code); });

}  // namespace
}  // namespace vallum

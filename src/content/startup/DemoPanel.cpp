/*
 * Builds a developer window for trying the platform services by hand. Two tables pair each visible
 * name with a member of ExampleScript, and the builder walks them to make status rows on the left
 * and buttons on the right. Every row and button is tied to the one script on the root: the rows
 * give it labels to write to, and the buttons call its methods.
 */
#include "content/kit/Kit.h"
#include "content/startup/StartupContent.h"
#include "services/ExampleScript.h"

namespace vallum {
namespace {

// The name serves both as the row's object name and as its text; the pointer says which label
// field of the script the row fills.
constexpr std::pair<const char*, Handle<Label> ExampleScript::*> kLines[] = {
    {"Country", &ExampleScript::dataTextGeoLocation},
    {"Rate server", &ExampleScript::dataTextRateServer},
    {"Notifications", &ExampleScript::dataTextNotifications},
    {"Server time", &ExampleScript::dataTextTimeRetriever},
    {"Analytics", &ExampleScript::dataTextFirebaseAnalytics},
    {"Video", &ExampleScript::textVideoRewardStatus},
    {"Cloud", &ExampleScript::textCloudStatus},
};

constexpr std::pair<const char*, void (ExampleScript::*)()> kButtons[] = {
    {"Leaderboard", &ExampleScript::ButtonLeaderboard},
    {"Achievements", &ExampleScript::ButtonAchievements},
    {"GPLogIn", &ExampleScript::ButtonGPLogIn},
    {"GPLogOut", &ExampleScript::ButtonGPLogOut},
    {"FacebookPage", &ExampleScript::ButtonFacebookPage},
    {"WebPage", &ExampleScript::ButtonWebPage},
    {"ShareAllMedia", &ExampleScript::ButtonShareAllMedia},
    {"RateApp", &ExampleScript::ButtonRateApp},
    {"MoreGames", &ExampleScript::ButtonMoreGames},
    {"SaveGame", &ExampleScript::ButtonSaveGame},
    {"LoadGame", &ExampleScript::ButtonLoadGame},
    {"ShowBanner", &ExampleScript::ButtonShowBanner},
    {"HideBanner", &ExampleScript::ButtonHideBanner},
    {"ShowInterstitial", &ExampleScript::ButtonShowInterstitial},
    {"ShowVideo", &ExampleScript::ButtonShowVideo},
};

}  // namespace

/// For developers only, so its texts are not translated.
void BuildDemoPanel(Object& root) {
    auto& example = root.Add<ExampleScript>();
    example.statusColors = {Kit::kSepia, Color::Hex(0x2f6fb0), Kit::kLeaf, Kit::kCrimson, Color::Hex(0xc9731a)};
    // Closing destroys the whole root, so the window and the script that its buttons call go
    // together.
    const auto window = Kit::Window(
        root, {.size{1160, 560}, .order = Kit::Order::kOverPause, .onClose{&root, [&root] { Destroy(root); }}});
    window.title.SetText("Platform services");

    Object& left = Kit::Column(window.body, "statuses", Place::Left(0, 420), 4);
    Kit::Picture(left, "logo", "scenes/logo", Place::Sized(330, 110)).Owner().Add<ExampleAnimationLogo>();
    for (const auto& [name, field] : kLines) {
        // Across a row's 420 the name takes 14 to 164 and the status 170 to 406, so long texts
        // have separate boxes.
        Image& line = Kit::Panel(left, name, Kit::Surface::Light, Place::Sized(420, 46));
        Kit::Text(line, "name", Kit::kBody.Sized(21).Left(), Place::Left(14, 150), name);
        // Writes through the member pointer: for "Country" this sets example.dataTextGeoLocation.
        example.*field = Kit::Text(line, "status", Kit::kBody.Sized(21).Right(), Place::Right(14, 236));
    }

    // The left inset of 440 clears the 420 wide status column by 20.
    Object& grid = Kit::Grid(window.body, "buttons", Place::Fill(440, 0, 0, 0), 3, 14);
    for (const auto& [name, operation] : kButtons) {
        // The name goes straight to the label after the button is made, because it is plain text
        // and not a translation key.
        Kit::TextButton(grid, std::string("Button") + name, Kit::Hue::Blue, "", Place::Sized(204, 72),
                        {&example, operation})
            .label->SetText(name);
    }
}

}  // namespace vallum

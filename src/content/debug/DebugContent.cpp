/*
 * Builds the developer console as a template named `Debug/Console`. Small helpers make plates,
 * keys and key templates in one plain look, and the page builders use them for the log, the
 * commands and the settings. Each builder creates widgets and stores handles to them in a debug
 * behaviour, which does the actual work. `BuildConsole` creates those behaviours first, because
 * the pages write into them and bind their keys to them. The signal inspector is a separate window
 * beside the console's container.
 */
#include "content/Content.h"
#include "content/kit/Kit.h"
#include "data/ResourcesConstants.h"
#include "debug/CommandHolders.h"
#include "debug/DebugCommanderBehaviour.h"
#include "debug/DebugEnableDisable.h"
#include "debug/DebugQuarnSignal.h"
#include "debug/DebugScrollbar.h"
#include "debug/QuarnReporter.h"
#include "framework/SetScriptableObjects.h"

// The console is for developers: its looks are plain and its texts are not translated.

namespace vallum {
namespace {

constexpr float kBarHeight = 48, kRowHeight = 36;
constexpr Color kBackground = Color::Hex(0x1b2028, 0.93f);
constexpr Color kBar = Color::Hex(0x11141a);
constexpr Color kKey = Color::Hex(0x3d5a80);
constexpr Color kKeyOff = Color::Hex(0x2b2f36);
// Rich text is off, so that markup inside a logged message is shown as it was written.
const TextStyle kPlain{.size = 19, .color = Color::White(), .rich = false};

// A plain coloured rectangle, made from a picture without a sprite that is stretched over its
// place. It blocks touches, so a tap on the console does not reach the game behind it.
Image& Plate(Kit::Parent parent, std::string name, Color color, const Place& place) {
    Image& plate = Kit::Picture(parent, std::move(name), {}, place, Image::Fit::Stretch);
    plate.color = color;
    plate.Sibling<Widget>()->blocksTouches = true;
    return plate;
}

// Turns an existing object into a key, which lets templates and `Key` share the look. The face
// ends one unit short at the top and bottom, so keys in rows that touch still show a gap of two.
Button& MakeKey(Object& object, const TextStyle& style = kPlain) {
    auto& key = object.Add<Button>();
    key.face = Plate(key, "face", kKey, Place::Fill(0, 1, 0, 1));
    key.label = Kit::Text(key, "label", style, Place::Fill(8, 2, 8, 2));
    return key;
}

// `name` identifies the object, while `text` is what the developer reads. The text is set directly
// and not as a translation key.
Button& Key(Kit::Parent parent, std::string name, std::string_view text, const Place& place, Callback<> click) {
    Button& key = MakeKey(Kit::Box(parent, std::move(name), place));
    key.label->SetText(text);
    key.onClick = std::move(click);
    return key;
}

// Anchor and pivot are the same corner, so a position given to such an element is that of its top
// left corner, whatever its width.
Place FromTopLeft(float width) {
    return Place::At(Anchor::kTopLeft, {0, 0}, {width, kRowHeight}).Pivoted(Anchor::kTopLeft);
}

Place FullRow() {
    return Place::Top(0, kRowHeight).Pivoted(Anchor::kTop);
}

// The place and the style are captured by value, because the template is used after this call has
// returned and its arguments are gone.
Template KeyTemplate(const Place& place, const TextStyle& style = kPlain) {
    return {"key", [=](Object& root) { MakeKey(Widget::Put(root, place).Owner(), style); }};
}

// Builds the panel with the full text and stack of one log entry. `BuildLogPage` calls this last,
// so the panel comes after the list among the page's children and covers it when it is shown.
void BuildDetail(QuarnReporter& reporter, Object& page) {
    Object& detail = *(reporter.extraInfo = Plate(page, "extraInfo", kBar, Place::Fill(60)).Owner());
    const TextStyle style = kPlain.Aligned(Anchor::kTopLeft).Wrapped();
    reporter.extraInfoTitle = Kit::Text(detail, "extraInfoTitle", style, Place::Top(16, 150, 20));
    reporter.extraInfoStack =
        Kit::Text(detail, "extraInfoStack", style.Sized(16).Colored(Kit::kStone), Place::Fill(20, 176, 20, 60));
    Object& keys = Kit::Row(detail, "keys", Place::Bottom(12, kRowHeight, 20), 10, Anchor::kRight);
    const Place place = Place::Sized(130, kRowHeight);
    Key(keys, "CopySelectedLogToClipboard", "Copy", place, {&reporter, &QuarnReporter::CopySelectedLogToClipboard});
    // Closing only deactivates the panel, so the same one can be shown again for another entry.
    // The reference stays valid because the key is itself a descendant of the panel.
    Key(keys, "extraInfoClose", "Close", place, {&detail, [&detail] { detail.SetActive(false); }});
}

Object& BuildLogPage(QuarnReporter& reporter, Object& pages) {
    Object& page = Plate(pages, "log", kBackground, Place::Fill()).Owner();
    Object& keys = Kit::Row(page, "filters", Place::Top(12, kRowHeight, 10), 10, Anchor::kLeft);
    // The place in this list is the group number that goes to `ToggleFilterLog`, and it also
    // indexes the buttons and counters: a tap on Errors sends 2. The order must therefore agree
    // with the reporter's groups.
    constexpr Array<const char*, QuarnReporter::kFilterGroups> kGroups{"Lines", "Warnings", "Errors"};
    for (int group = 0; group < kGroups.Count(); ++group) {
        Button& filter =
            Key(keys, fmt::format("buttonLogTypes{}", group), kGroups[group], Place::Sized(180, kRowHeight),
                {&reporter, [&reporter, group] { reporter.ToggleFilterLog(group); }});
        // Narrows the label to make room for the counter, which is 60 wide and 10 from the right
        // edge and so needs the last 70 units.
        Widget::Put(filter.label->Owner(), Place::Fill(8, 2, 70, 2));
        reporter.buttonLogTypes[group] = filter;
        reporter.textCounters[group] = Kit::Text(filter, fmt::format("textCounters{}", group),
                                                 kPlain.Colored(Kit::kGold).Right(), Place::Right(10, 60));
    }
    Key(keys, "Clear", "Clear", Place::Sized(110, kRowHeight), {&reporter, &QuarnReporter::Clear});
    reporter.filterOnColor = kKey;
    reporter.filterOffColor = kKeyOff;

    // The list is exactly as high as the lines that the reporter shows at once: ten lines would
    // make it 400. The line template uses the same height, so the two must change together.
    constexpr float kLineHeight = 40, kListHeight = kLineHeight * QuarnReporter::logTextCounts;
    Object& list = Kit::Box(page, "list", Place::Top(60, kListHeight, 10));
    // Leaves 34 units on the right: 26 for the scrollbar and a gap of 8.
    reporter.logsContainer = Kit::Box(list, "logsContainer", Place::Fill(0, 0, 34, 0));
    TextStyle lineStyle = kPlain.Left();
    lineStyle.outline = 0.08f;
    reporter.textPrefab = KeyTemplate(Place::Top(0, kLineHeight).Pivoted(Anchor::kTop), lineStyle);

    reporter.scrollbar = Plate(list, "scrollbar", kBar, Place::Right(0, 26)).Owner().Add<DebugScrollbar>();
    reporter.scrollbar->thumb = Plate(reporter.scrollbar, "thumb", kKey, Place::Sized(26, 60)).Sibling<Widget>();
    BuildDetail(reporter, page);
    return page;
}

Object& BuildSettingsPage(QuarnReporter& reporter, Object& pages) {
    Object& page = Plate(pages, "settings", kBackground, Place::Fill()).Owner();
    // The heading serves both as the column's name and as its text. Columns are 420 wide, so the
    // first runs from 30 to 450 and the second starts 40 units further on, at 490.
    const auto column = [&](const char* heading, float x) -> Object& {
        Object& switches = Kit::Column(page, heading, Place::Left(x, 420, 20), 10, Anchor::kTopLeft);
        Kit::Text(switches, "heading", kPlain.Sized(24).Colored(Kit::kGold).Left(), Place::Sized(420, 44), heading);
        return switches;
    };
    reporter.debugCommanderContainer = column("Command tabs", 30);
    reporter.settingsContainer = column("Debug switches", 490);
    // Both columns create their switches from the same template, so a change to it shows in the
    // command tabs and the debug switches alike.
    reporter.settingsTogglePrefab =
        reporter.debugCommanderTogglePrefab = {"switch", [](Object& root) {
                                                   Kit::Checkbox(Widget::Put(root, Place::Sized(420, kRowHeight)),
                                                                 "switch", "", kPlain, Place::Sized(420, kRowHeight));
                                               }};
    return page;
}

/// It leaves most of the game in view.
Object& BuildCommandPage(DebugCommanderBehaviour& commander, Object& pages) {
    // The bar comes to 56 units, and the area below starts at that same height. The page has no
    // plate of its own: only the bar and the 380 wide column have a background.
    constexpr float kTabBarHeight = kRowHeight + 20;
    Object& page = *(commander.window = Kit::Box(pages, "commands"));
    commander.tabsTransform = Plate(page, "tabs", kBackground, Place::Top(0, kTabBarHeight)).Owner();
    Object& below = Kit::Box(page, "below", Place::Fill(0, kTabBarHeight, 0, 0));
    commander.commandsView = Kit::ScrollArea(below, "commandsView", Place::Left(0, 380), Axis::Vertical);
    // The plate is created after the scroll area's own parts, so it is moved to the front of the
    // child order to be drawn behind them.
    Plate(commander.commandsView, "background", kBackground, Place::Fill()).Owner().SetSiblingIndex(0);

    commander.tabButtonPrefab = KeyTemplate(FromTopLeft(126));
    commander.buttonPrefab = KeyTemplate(FromTopLeft(184), kPlain.Sized(16));
    commander.inputPrefab = {"input", [](Object& root) {
                                 auto& input = Widget::Put(root, FromTopLeft(160)).Owner().Add<InputField>();
                                 // The field comes before the label, so that the typed text is
                                 // drawn over it.
                                 Plate(input, "field", Kit::kParchment, Place::Fill(0, 1, 0, 1));
                                 input.label = Kit::Text(input, "label", kPlain.Colored(Kit::kInk).Left(),
                                                         Place::Fill(8, 2, 8, 2));
                             }};

    // Pairs each set of commands with the name of its tab. `commandHolders` takes them over in
    // this order. A new set needs only a row here.
    const std::pair<const char*, CommandHolder> holders[] = {
        {"Gameplay", MakeDebugGameplayCommand()},
        {"Map", MakeDebugMapCommand()},
        {"Panels", MakeDebugPanelsCommand(ResourcesConstants::UNIT_TREE_PATH, ResourcesConstants::GENERAL_TREE_PATH)},
        {"Ads", MakeDebugAdsCommand()},
        {"Analytics", MakeDebugAnaliticsCommand()},
        {"Notifications", MakeDebugNotificationsCommand()},
        {"Roulette", MakeDebugRouletteCommand()},
        {"Store", MakeDebugStoreCommand()},
        {"Tutorial", MakeDebugTutorialCommand()},
    };
    for (const auto& [tabName, holder] : holders) commander.commandHolders.emplace_back(holder)->tabName = tabName;
    // The holders are the console's shared assets: each is in the registry under its own class while the console lives.
    auto& assets = commander.Owner().Add<SetScriptableObjects>();
    // Has to follow the loop above, as it copies the list as it stands at this moment.
    assets.objectsToSet.assign(commander.commandHolders.begin(), commander.commandHolders.end());
    return page;
}

// Builds a window on the right edge that lists signals, with templates for an entry and for the
// callbacks under it. It hangs on the root and not on the console's container, so closing the
// console does not hide it.
void BuildSignalInspector(Object& root) {
    auto& inspector = root.Add<DebugQuarnSignal>();
    Object& window = *(inspector.mainWindow = Plate(root, "mainWindow", kBackground, Place::Right(0, 560)).Owner());
    Kit::Text(window, "signalInspector", kPlain.Sized(24).Colored(Kit::kGold), Place::Top(0, kBarHeight),
              "Signal inspector");
    inspector.content = Kit::ScrollArea(window, "signals", Place::Fill(16, kBarHeight, 6, 10), Axis::Vertical).content;
    // The inspector gives its content a size of its own, as wide as its longest line.
    Widget::Put(inspector.content->Owner(), Place::At(Anchor::kTopLeft, {0, 0}, {0, 0}).Pivoted(Anchor::kTopLeft));
    // The window starts hidden, though its behaviour sits on the active root.
    window.SetActive(false);

    // Makes a full row with a label. An entry keeps the returned label as its `mainText`, whereas
    // the callback template has no use for the result.
    const auto line = [](Object& row) -> Label& {
        return Kit::Text(Widget::Put(row, FullRow()), "signal", kPlain.Left(), Place::Fill());
    };
    // `line` is captured by value because entries are made after this function has returned.
    inspector.signalWindowPrefab = {"entry", [line](Object& row) {
                                        auto& entry = row.Add<DebugWindowSignal>();
                                        entry.mainText = line(row);
                                        entry.debugTextCallback = {"callback", line};
                                    }};
}

// Puts the behaviours on the root and on a child of it, and the visible parts in a container.
// Switching the container off therefore hides the console without deactivating the behaviours.
void BuildConsole(Object& root) {
    root.Add<Canvas>(Kit::Order::kConsole);
    auto& toggle = root.Add<DebugEnableDisable>();
    auto& reporter = root.Add<QuarnReporter>();
    auto& commander = root.AddChild("DebugCommander").Add<DebugCommanderBehaviour>();
    // The switch and the reporter share one container, so both speak of the same visible state.
    toggle.target = reporter.container = Kit::Box(root, "container");

    Image& bar = Plate(reporter.container, "bar", kBar, Place::Top(0, kBarHeight));
    Object& keys = Kit::Row(bar, "keys", Place::Fill(10, 0, 10, 0), 10, Anchor::kLeft);
    Object& pages = Kit::Box(reporter.container, "pages", Place::Fill(0, kBarHeight, 0, 0));
    // Adds the key for a page that has already been built. A tap walks through all children of
    // `pages` and leaves only its own page active. The captured references stand for scene objects
    // and not for locals, so the key can use them after this function has ended.
    const auto addPage = [&](const std::string& name, Object& page) {
        // The page built first is the one shown at the start: Log has index 0, while Commands and
        // Settings have 1 and 2 and start hidden.
        page.SetActive(page.SiblingIndex() == 0);
        Key(keys, "console" + name, name, Place::Sized(140, kRowHeight), {&pages, [&pages, &page] {
                                                                              for (Object* other : pages.Children())
                                                                                  other->SetActive(other == &page);
                                                                          }});
    };
    addPage("Log", BuildLogPage(reporter, pages));
    addPage("Commands", BuildCommandPage(commander, pages));
    addPage("Settings", BuildSettingsPage(reporter, pages));
    reporter.FPSText = Kit::Text(bar, "FPSText", kPlain.Right(), Place::Right(130, 260));
    // Closing goes through the behaviour that owns the switch instead of hiding the container
    // directly.
    Key(bar, "consoleClose", "Close", Place::At(Anchor::kRight, {-10, 0}, {100, kRowHeight}),
        {&toggle, &DebugEnableDisable::Switch});

    BuildSignalInspector(root);
}

}  // namespace

void RegisterDebugContent() {
    Template::Register("Debug/Console", BuildConsole);
}

}  // namespace vallum

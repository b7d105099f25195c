/*
 * Builds the pause window, its three exit prompts, the no-connection notice and the language
 * picker. RegisterShellWindows ties a template path to each builder. A builder adds the controller
 * component to the root first, since the buttons made next are bound to its methods, and then
 * stores in that controller the labels, images and buttons it will need later. The two pause
 * templates share one builder and differ just in the handler of the account tile.
 */
#include "content/menus/ShellWindows.h"

#include "content/kit/Kit.h"
#include "data/ResourcesConstants.h"
#include "engine/scene/Template.h"
#include "engine/storage/Settings.h"
#include "framework/QuarnInjector.h"
#include "menus/UISelectLanguage.h"
#include "menus/UIWindowExit.h"
#include "menus/UIWindowPause.h"
#include "services/QuarnEnginePrivacy.h"

namespace vallum {
namespace {

using Kit::Hue;
using Pause = UIWindowPause;

/// A row of square buttons of the pause window, each with its name beneath.
struct TileRow {
    Pause& pause;
    Object& row;
    TextStyle style;
    float captionWidth;

    // Binds the press to the pause component held by the row, so callers pass just a member
    // function. The button comes back by reference for callers that must keep its face, icon or
    // the button itself; the others drop the result.
    Button& Add(std::string name, const char* icon, const char* key, void (Pause::*press)(),
                Hue hue = Hue::Blue) const {
        Button& tile = Kit::IconButton(row, std::move(name), hue, icon, Place::Sized(80, 80), {&pause, press});
        // The caption is a child of the tile but wider than it, and hangs from its bottom edge.
        // Its width has to stay below the distance between tiles, or neighbouring names run into
        // each other.
        Kit::Caption(tile, key, style, Place::On(Anchor::kBottom, {0, -16}, {captionWidth, 34}));
        return tile;
    }
};

void BuildSettings(Pause& pause, Object& body) {
    Image& panel = Kit::Panel(body, "settings", Kit::Surface::Light, Place::Top(0, 136));
    // An empty link setting counts as not configured. The tile that would open it is then left
    // out, not shown disabled.
    const auto configured = [](const char* link) { return !Settings::GetString(link).empty(); };
    const bool moreGames = configured("links.storeHost"), community = configured("links.facebookPage");
    // Five tiles are always built and three more depend on settings. With all eight, a gap of 30
    // gives 8 * 80 + 7 * 30 = 850 units, within the 960 of the window. Without the store and
    // community tiles there are at most six, and a gap of 70 gives 830.
    const float spacing = moreGames || community ? 30 : 70;
    // The caption width follows the gap: 30 gives captions of 106 on a step of 110, and 70 gives
    // 146 on a step of 150, so 4 units stay free between names.
    const TileRow tiles{pause, Kit::Row(panel, "tiles", Place::Top(14, 80), spacing), Kit::kNote.Colored(Kit::kBrown),
                        76 + spacing};

    // Index 0 is the off picture and index 1 the on picture, an order shared by both pairs.
    pause.spriteMusic = {Sprite("icons/music_off"), Sprite("icons/music_on")};
    pause.spriteSfx = {Sprite("icons/sound_off"), Sprite("icons/sound_on")};
    const Button& music = tiles.Add("ButtonPressMusic", "icons/music_on", "PAUSE/music", &Pause::ButtonPressMusic);
    pause.imageMusic = music.face;
    pause.imageMusicIcon = music.icon;
    const Button& sound = tiles.Add("ButtonPressSfx", "icons/sound_on", "PAUSE/sound", &Pause::ButtonPressSfx);
    pause.imageSfx = sound.face;
    pause.imageSfxIcon = sound.icon;
    pause.buttonObjectLanguage =
        tiles.Add("buttonObjectLanguage", "icons/language", "MAIN/language_title", &Pause::ButtonPressLanguage);
    tiles.Add("ButtonPressShare", "icons/share", "PAUSE/share", &Pause::ButtonPressShare);

    if (moreGames) {
        tiles.Add("ButtonPressMoreGames", "icons/more_games", "PAUSE/more_games", &Pause::ButtonPressMoreGames);
    }
    if (community) {
        tiles.Add("ButtonPressFacebookPage", "icons/community", "PAUSE/community", &Pause::ButtonPressFacebookPage);
    }
    // The privacy tile also appears without a configured link when the player is in the EU or the
    // region is unknown.
    if (configured("links.privacyPolicy") || Inject<QuarnEnginePrivacy>()->inEUOrUnknown) {
        tiles.Add("buttonPrivacyPolicy", "icons/privacy", "PAUSE/privacy", &Pause::ButtonPressPrivacyPolicy);
    }
    // This tile is built unconditionally and its button kept in the pause component, unlike the
    // privacy tile, which nobody holds on to.
    pause.buttonGDPRPolicy =
        tiles.Add("buttonGDPRPolicy", "icons/video", "PAUSE/ad_choices", &Pause::ButtonPressGDPDPolicy);
}

// The caller picks the sign-in handler, which is the one thing that separates the two platform
// variants. Captions of 150 fit the step of 80 + 76 = 156 between tiles.
void BuildAccount(Pause& pause, Object& body, void (Pause::*signIn)()) {
    Image& panel = Kit::Panel(body, "account", Kit::Surface::Dark, Place::Top(146, 180));
    const TileRow tiles{pause, Kit::Row(panel, "tiles", Place::Top(18, 80), 76), Kit::kNote.Colored(Kit::kCream), 150};

    const Button& account = tiles.Add("ButtonPressLogInOut", "icons/sign_in", "PAUSE/account", signIn);
    pause.buttonImageGPG = account.face;
    pause.gpgIcon = account.icon;
    // Both states of the account tile are stored here, as a button colour and an icon for each.
    // The tile itself starts with the sign-in icon, the same picture as the off state.
    pause.spriteGPGOn = Kit::ButtonSprite(Hue::Green);
    pause.spriteGPGOff = Kit::ButtonSprite(Hue::Gold);
    pause.spriteGPGIconOn = Sprite("icons/sign_out");
    pause.spriteGPGIconOff = Sprite("icons/sign_in");
    pause.buttonAchievements =
        tiles.Add("buttonAchievements", "icons/trophy", "PAUSE/achievements", &Pause::ButtonPressAchievements);
    pause.buttonLeaderboard =
        tiles.Add("buttonLeaderboard", "icons/leaderboard", "PAUSE/leaderboard", &Pause::ButtonPressLeaderboard);
    tiles.Add("ButtonPressCloud", "icons/cloud", "CLOUD/title", &Pause::ButtonPressCloud);
    tiles.Add("ButtonResetCloud", "icons/cloud_reset", "PAUSE/reset", &Pause::ButtonResetCloud, Hue::Red);
    pause.textAutoSaveInfo = Kit::Text(panel, "textAutoSaveInfo", Kit::kNote.Sized(21), Place::Bottom(12, 30, 20));
}

void BuildPause(Object& root, void (Pause::*signIn)()) {
    root.SetTag("MenuPause");
    auto& pause = root.Add<Pause>();
    // Closing the window and pressing the resume button run the same method, so both ways out of
    // the pause behave alike.
    const auto window = Kit::Window(root, {.title = "PAUSE/title",
                                           .size{960, 530},
                                           .order = Kit::Order::kPause,
                                           .onClose{&pause, &Pause::ButtonPressResume}});
    Widget::Put(window.frame, Place::Centered({0, 10}, {960, 530}));
    BuildSettings(pause, window.body);
    BuildAccount(pause, window.body, signIn);

    Object& row = Kit::Row(window.body, "ways", Place::Bottom(22, 74), 24);
    const Place place = Place::Sized(330, 74);
    // Captures the row, the place and the pause by reference, which holds because it is called
    // only within this function. It returns the object that owns the button, since the pause
    // component keeps objects for the exits.
    const auto wayOut = [&](const char* name, const char* key, const char* icon, void (Pause::*press)()) -> Object& {
        return Kit::TextButton(row, name, Hue::Red, key, place, {&pause, press}, icon).Owner();
    };
    pause.buttonObjectExitGame =
        wayOut("buttonObjectExitGame", "PAUSE/exit_game", "icons/exit", &Pause::ButtonPressExitGame);
    pause.buttonObjectExitWave =
        wayOut("buttonObjectExitWave", "PAUSE/exit_wave", "icons/retreat", &Pause::ButtonPressExitWave);
    pause.buttonObjectExitBattle =
        wayOut("buttonObjectExitBattle", "PAUSE/exit_battle", "icons/retreat", &Pause::ButtonPressExitBattle);
    Kit::TextButton(row, "ButtonPressResume", Hue::Green, "PAUSE/resume", place, {&pause, &Pause::ButtonPressResume},
                    "icons/play");
    pause.textVersion = Kit::Text(window.body, "textVersion", Kit::kNote.Sized(16), Place::Bottom(-2, 20));
}

// Describes one exit prompt. The confirm member is a method of UIWindowExit, so all the prompts
// share that component and differ in which method the red button runs.
struct Exit {
    const char* path;
    const char* key;
    const char* picture;
    const char* confirmName;
    void (UIWindowExit::*confirm)();
};

// One key serves for two texts: "PAUSE/exit_game" is the title and "PAUSE/exit_game_question" the
// message. A new prompt therefore needs both entries in the translations.
void BuildExit(Object& root, const Exit& way) {
    auto* window = &root.Add<UIWindowExit>();
    Kit::Dialog(root, {.title = way.key,
                       .message = way.key + std::string("_question"),
                       .picture = way.picture,
                       .choices{{way.confirmName, Hue::Red, "NORMAL/yes", {window, way.confirm}},
                                {"ButtonPressNo", Hue::Green, "NORMAL/no", {window, &UIWindowExit::ButtonPressNo}}},
                       .order = Kit::Order::kOverPause});
}

void BuildNoConnection(Object& root) {
    auto* notice = &root.Add<UINoConnection>();
    Kit::Dialog(root, {.title = "MAIN/no_connection",
                       .message = "MAIN/no_connection_message",
                       .picture = "icons/no_connection",
                       .choices{{"Close", Hue::Green, "NORMAL/ok", {notice, &UINoConnection::Close}}}});
}

// The window is made without a title key and the close button with an empty text. Both labels go
// to the picker, which can then set them in the language chosen.
void BuildLanguagePicker(Object& root) {
    auto& picker = root.Add<UISelectLanguage>();
    const auto window = Kit::Window(root, {.size{940, 570}, .order = Kit::Order::kOverPause});
    picker.titleText = window.title;
    picker.imgBtnNormal = Kit::PanelSprite(Kit::Surface::Paper);
    picker.imgBtnSelected = Kit::PanelSprite(Kit::Surface::Crimson);
    picker.colorTextNormal = Kit::kBrown;
    picker.colorTextSelected = Kit::kCream;

    Object& grid = Kit::Grid(window.body, "languages", Place::Top(6, 370), 4, 10);
    // Buttons are appended in the order of kLanguages, so a button's index in languageButtons is
    // also its language index. The callback copies i because the loop variable changes, and refers
    // to the picker, which outlives the loop.
    for (int i = 0; i < kLanguages.Count(); ++i) {
        Button& button =
            Kit::PictureButton(grid, "languageButtons" + std::to_string(i), picker.imgBtnNormal, Place::Sized(206, 66),
                               {&picker, [&picker, i] { picker.ButtonPressLanguage(i); }});
        button.label = Kit::Text(button, "name", Kit::kBody.Sized(28), Place::Fill(8, 4, 8, 6), kLanguages[i].name);
        picker.languageButtons.push_back(button);
    }
    picker.buttonText =
        Kit::TextButton(window.body, "buttonClose", Hue::Green, "", Place::At(Anchor::kBottom, {0, 8}, {300, 74}),
                        {&picker, &UISelectLanguage::ButtonPressClose})
            .label;
}

}  // namespace

void RegisterShellWindows() {
    Template::Register(ResourcesConstants::CANVAS_PAUSE,
                       [](Object& root) { BuildPause(root, &Pause::ButtonPressLogInOut); });
    Template::Register(ResourcesConstants::CANVAS_PAUSE_IOS,
                       [](Object& root) { BuildPause(root, &Pause::ButtonPressGameCenter); });
    Template::Register(ResourcesConstants::CANVAS_NO_CONECTION, BuildNoConnection);
    Template::Register("Windows/CanvasLanguage", BuildLanguagePicker);

    constexpr Exit kExits[] = {
        {"Windows/CanvasExitGame", "PAUSE/exit_game", "icons/castle", "ButtonPressYesGame",
         &UIWindowExit::ButtonPressYesGame},
        {"Windows/CanvasExitWave", "PAUSE/exit_wave", "icons/retreat", "ButtonPressYesWave",
         &UIWindowExit::ButtonPressYesWave},
        {"Windows/CanvasExitBattle", "PAUSE/exit_battle", "icons/retreat", "ButtonPressYesBattle",
         &UIWindowExit::ButtonPressYesBattle},
    };
    // Each callback copies its entry, because kExits is local and gone by the time a template is
    // built. The pointers inside the copy stay valid, as they refer to string literals.
    for (const Exit& way : kExits) Template::Register(way.path, [way](Object& root) { BuildExit(root, way); });
}

}  // namespace vallum

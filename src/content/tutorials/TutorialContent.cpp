/*
 * Registers the tutorial popups as templates and hangs the tutorial controllers and their glows on
 * screens that are already built. RegisterTutorialContent only stores builders under their paths;
 * a popup's objects are made when its template is instantiated. Speeches and requests come from
 * tables, and each row is copied into its builder because the tables are local. The Add functions
 * work the other way round: they take a finished screen, create glows on its buttons and store
 * them in the fields of a controller or window. They therefore need those buttons to be set
 * beforehand.
 */
#include "content/tutorials/TutorialContent.h"

#include "content/Content.h"
#include "content/figures/Figures.h"
#include "content/tutorials/Adviser.h"
#include "data/PlayerPrefsController.h"
#include "engine/scene/Template.h"
#include "interface/BattleHintController.h"
#include "interface/UIController.h"
#include "interface/UIGeneralTechnology.h"
#include "interface/UIUnitsTechnology.h"
#include "map/UIWindowAttack.h"
#include "menus/CastleUpgradeController.h"
#include "menus/UISorcererTowerIcon.h"
#include "menus/UIWindowUnlock.h"
#include "tutorials/GeneralTutorialController.h"
#include "tutorials/MapTutorialController.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialScroll.h"
#include "tutorials/UIBankTutorialDone.h"
#include "tutorials/UIWindowTutorial.h"

namespace vallum {
namespace {

using Adviser::AddGlow;
using Adviser::Veil;

// The paths are the keys under which the popups are instantiated, so a changed folder or name must
// be changed at the place that asks for it too.
const std::string kFolder = "Canvas/Tutorial/";

/// A speech that is a window of the home city, and no step of a tutorial.
template <class Window>
void RegisterAnnouncement(const std::string& path, const Adviser::Speech& speech) {
    Template::Register(path, [speech](Object& root) {
        // The window component is added to the root while the arguments are being made, before
        // BuildSpeech fills the root, so the button can be bound to its CloseWindow at once.
        Adviser::BuildSpeech(root, speech, "CloseWindow", {&root.Add<Window>(), &Window::CloseWindow});
    });
}

/// Shows its arrow for as long as the bank waits to be built.
class BankPointer : public Behaviour {
public:
    Handle<Object> arrow;

    // This runs on the box around the arrow and not on the arrow itself, so it goes on checking
    // while the arrow is switched off and can bring it back. The arrow must be set before the
    // first frame.
    void OnFrame() override { arrow->SetActive(PlayerPrefsController::CheckBankTutorial()); }
};

void AddBlinkingGlow(Object& target, Kit::Outline outline) {
    Image& glow = Kit::Glow(target, "glow", outline);
    // A glow from the kit starts hidden, waiting for a tutorial to light it. This one has no such
    // owner, so it is switched on here and shows whenever its parent does.
    glow.Owner().SetActive(true);
    Kit::Blink(glow);
}

Image& AddCloseGlow(Button& close) {
    return AddGlow(close, Anchor::kLeft, Kit::Outline::Round);
}

void RegisterSpeeches() {
    RegisterAnnouncement<UIWindowUnlock>(kFolder + "CanvasRouletteUnlock",
                                         {"TUTORIAL/roulette", "scenes/unlock_roulette"});
    // Written out in full, since the first part of this path is in capitals, unlike kFolder.
    RegisterAnnouncement<UISorcererTowerUnlocked>("CANVAS/Tutorial/CanvasTutorial_SorcererTower",
                                                  {"TUTORIAL/sorcerer", "scenes/sorcerer_tower"});
    // These steps do not set closesOnBackKey, unlike the hints below. An empty picture, as in the
    // welcome, lets the text use the whole width.
    const std::pair<std::string, Adviser::Speech> steps[] = {
        {kFolder + "CanvasTutorial_0", {"TUTORIAL/welcome", {}}},
        {kFolder + "CanvasTutorial_8", {"TUTORIAL/praise", "icons/units"}},
        {kFolder + "CanvasTutorialGeneral_0", {"TUTORIAL/general", "icons/experience"}},
        {kFolder + "CanvasTutorialMap_0", {"TUTORIAL/map", "icons/map"}},
        {kFolder + "CanvasTutorialMap_5", {"TUTORIAL/colony", "scenes/colony2"}},
    };
    // The last value in a row is freezesGame. It is set for the two first-wave hints; the others
    // leave it false.
    const std::pair<std::string, Adviser::Speech> hints[] = {
        {kFolder + "CanvasTutorial_FirstWaveArmy", {"TUTORIAL/army", "icons/faction_italian", true}},
        {kFolder + "CanvasTutorial_FirstWaveElephants", {"TUTORIAL/elephants", FigurePicture("siege/elephant0"), true}},
        {kFolder + "CanvasTutorial_Heroes", {"TUTORIAL/heroes", "icons/heroes"}},
        {kFolder + "CanvasTutorial_Mercenaries", {"TUTORIAL/mercenaries", "icons/kind_mercenary"}},
        {kFolder + "CanvasBankUnlock", {"TUTORIAL/bank", "scenes/bank"}},
    };
    for (const auto& [path, speech] : steps) {
        // The speech is copied into the builder, because the table is gone once this function
        // returns.
        Template::Register(path, [speech = speech](Object& root) { Adviser::BuildSpeechPopup(root, speech); });
    }
    for (const auto& [path, speech] : hints) {
        // BuildSpeechPopup returns the popup so that this one flag can be added to an otherwise
        // equal window.
        Template::Register(
            path, [speech = speech](Object& root) { Adviser::BuildSpeechPopup(root, speech).closesOnBackKey = true; });
    }
}

void RegisterRequests() {
    struct Entry {
        // This and the target point to string literals, so the copies of an entry that the
        // builders keep stay valid.
        const char* name;
        Adviser::Request request;
        /// A widget that has no glow of its own, and the side from which the arrow points at it.
        const char* target = nullptr;
        // Read only when there is a target; the other requests rely on glows that sit on the
        // buttons themselves.
        Vec2 side = Anchor::kTop;
    };
    // A row may stop early and take the defaults: Veil::Shade, no freeze, no target, arrow on top.
    // CanvasTutorial_2, for example, spells out the veil only to reach the freeze flag behind it.
    const Entry entries[] = {
        {"CanvasTutorial_1", {"TUTORIAL/start_wave", Anchor::kBottomRight, {-240, 60}}},
        {"CanvasTutorial_2",
         {"TUTORIAL/spawn", Anchor::kBottomLeft, {150, 200}, Veil::Shade, true},
         "buttonDefenceUnits0"},
        {"CanvasTutorial_4", {"TUTORIAL/open_castle", Anchor::kBottomLeft, {170, 60}}},
        {"CanvasTutorial_5", {"TUTORIAL/raise_wall", Anchor::kCenter, {0, -90}}},
        {"CanvasTutorial_9", {"TUTORIAL/open_units", Anchor::kBottomLeft, {300, 60}}},
        {"CanvasTutorial_10", {"TUTORIAL/train_swords", Anchor::kCenter, {-220, -160}}},
        {"CanvasTutorial_12", {"TUTORIAL/close_units", Anchor::kCenter, {-220, -200}, Veil::None}},
        {"CanvasTutorialGeneral_1", {"TUTORIAL/buy_power", Anchor::kCenter, {-210, 70}}},
        {"CanvasTutorialMap_1", {"TUTORIAL/pick_city", Anchor::kBottom, {-270, 40}, Veil::Clear}, "city1"},
        {"CanvasTutorialMap_2",
         {"TUTORIAL/add_unit", Anchor::kCenter, {170, -110}},
         "unitCardsArray0",
         Anchor::kBottom},
        {"CanvasTutorialMap_3", {"TUTORIAL/invade", Anchor::kCenter, {-70, -130}}},
        {"CanvasTutorial_Hero", {"TUTORIAL/free_hero", Anchor::kCenter, {230, -60}}, "btnFree", Anchor::kRight},
    };
    for (const Entry& entry : entries) {
        Template::Register(kFolder + entry.name, [entry](Object& root) {
            Adviser::BuildRequestPopup(root, entry.request);
            if (!entry.target) return;
            // The marker finds its widget by name while the popup is up, so the target need not
            // exist when the template is registered. A misspelt name gives no error here: the
            // marker just stays invisible.
            Object& marker = Adviser::AddMarker(root, entry.target);
            // A thing in the scene cannot be lifted over a shade, so it gets a dark surround with
            // a hole; a widget gets a halo that fits its rect.
            if (entry.request.veil == Veil::Clear) {
                Adviser::AddSpotlight(marker);
            } else {
                AddBlinkingGlow(marker, Kit::Outline::Square);
            }
            Adviser::AddArrow(marker, entry.side);
        });
    }
}

void BuildSwipeHint(Object& root) {
    // The fingertip's place within the hand picture, as fractions of its size. Used as the pivot,
    // it puts the tip, and not the middle of the hand, on the touch point where the ring is
    // centred.
    const Vec2 touch(240, 20), fingerTip(50.0f / 128, 120.0f / 128);
    root.Add<Canvas>(Kit::Order::kBanner);
    auto& swipe = root.Add<TutorialScroll>();
    swipe.imageCircle = Kit::Picture(root, "circle", "icons/touch_ring", Place::Centered(touch, {130, 130}));
    // The ring starts at a fifth of its size, 26 units instead of 130.
    swipe.imageCircle->Owner().SetLocalScale(Vec3(0.2f));
    swipe.imageHand =
        Kit::Picture(root, "hand", "icons/hand", {.position = touch, .size{130, 130}, .pivot = fingerTip});

    Image& plate = Kit::Picture(root, "plate", Kit::PanelSprite(Kit::Surface::Glass),
                                Place::At(Anchor::kBottom, {60, 60}, {480, 56}));
    Kit::PopIn(plate);
    Kit::Caption(plate, "TUTORIAL/swipe", Kit::kLight, Place::Fill(16, 4, 16, 4));
}

void BuildBankDone(Object& root) {
    auto& done = root.Add<UIBankTutorialDone>();
    Adviser::BuildSpeech(root, {"TUTORIAL/bank_done", "icons/bank_full"}, "CloseWindow",
                         {&done, &UIBankTutorialDone::CloseWindow});
}

}  // namespace

// The object must already carry its UIController and CastleUpgradeController with their buttons
// set, as both are dereferenced without a check.
void AddMainTutorial(Object& gameController) {
    const UIController& ui = *gameController.Get<UIController>();
    gameController.Add<BattleHintController>();
    auto& tutorial = gameController.Add<TutorialController>();
    tutorial.imageCastleGlow = AddGlow(ui.castleButton, Anchor::kTop);
    tutorial.imageGeneralGlow = AddGlow(ui.generalButton, Anchor::kTop);
    tutorial.imageUnitsGlow = AddGlow(ui.unitsButton, Anchor::kTop);
    tutorial.imageMapGlow = AddGlow(ui.mapButton, Anchor::kTop);
    // This halo has no arrow. The request CanvasTutorial_2 brings a marker with an arrow for the
    // widget named buttonDefenceUnits0.
    tutorial.imageMeleeSpawnGlow = Kit::Glow(ui.buttonDefenceUnits[0], "tutorialGlow");
    tutorial.imageBuyWallGlow = AddGlow(ui.upgradeButtons[0], Anchor::kRight);
    tutorial.imageCloseCastleGlow = AddCloseGlow(*gameController.Get<CastleUpgradeController>()->closeButton);

    tutorial.imageNextWaveGlow = AddGlow(ui.nextWaveButton, Anchor::kTop);
    tutorial.imageNextWaveTopGlow =
        Kit::Picture(ui.nextWaveButton, "sparkle", "icons/sparkle", Place::On(Anchor::kTopLeft, {10, -10}, {44, 44}));
    // The small sparkle is a child of the large one, so switching the large one off below hides
    // both.
    tutorial.imageNextWaveTopGlowChild =
        Kit::Picture(tutorial.imageNextWaveTopGlow, "sparkle", "icons/sparkle", Place::Centered({22, -18}, {18, 18}));
    tutorial.imageNextWaveTopGlow->Owner().SetActive(false);

    // The glow inside is active from the start and the arrow is never hidden by itself, so the box
    // is the one switch for both. It is turned off last and handed to the controller.
    Object& ballista = Kit::Box(ui.buttonDefenceTower, "balistaGlow");
    AddBlinkingGlow(ballista, Kit::Outline::Round);
    Adviser::AddArrow(ballista, Anchor::kTop);
    ballista.SetActive(false);
    tutorial.balistaGlow = ballista;

    // The box is as large as the arrow, and carries the component that switches the arrow on and
    // off.
    auto& bank = Kit::Box(ui.canvasUpgradeBank, "bankPointer", Place::Sized(76, 76)).Add<BankPointer>();
    bank.arrow = Adviser::AddArrow(bank, Anchor::kTop).Owner();
}

// Call it after the window's two buttons are set; the close button is dereferenced at once.
void AddTutorialGlows(UIUnitsTechnology& window) {
    window.tutorialGlowUpgrade = AddGlow(window.buttonUpgrade, Anchor::kLeft);
    window.tutorialGlowClose = AddCloseGlow(*window.buttonClose);
}

// The controller goes on the window's own object, so it lives and dies with the window.
void AddGeneralTutorial(UIGeneralTechnology& window) {
    auto& tutorial = window.Owner().Add<GeneralTutorialController>();
    tutorial.imageUpgradeGlow = AddGlow(window.buttonUpgrade, Anchor::kLeft);
    tutorial.imageCloseGlow = AddCloseGlow(*window.buttonClose);
}

// The two canvases are only handed on to the controller; the one glow made here is that of the
// attack button.
void AddMapTutorial(Object& mapController, UIWindowAttack& attackWindow, Object& canvasStats, Object& canvasMain) {
    auto& tutorial = mapController.Add<MapTutorialController>();
    tutorial.imageInvadeGlow = AddGlow(attackWindow.buttonAttack, Anchor::kTop);
    tutorial.canvasStats = canvasStats;
    tutorial.canvasMain = canvasMain;
}

// Has to run before any of these paths is instantiated.
void RegisterTutorialContent() {
    RegisterSpeeches();
    RegisterRequests();
    Template::Register(kFolder + "CanvasTutorial_Scroll", BuildSwipeHint);
    Template::Register("UI/BankTutorial/CanvasBankTutorialDone", BuildBankDone);
}

}  // namespace vallum

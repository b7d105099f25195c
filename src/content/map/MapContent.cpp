/*
 * Puts the map scene together and registers it by name, along with the loading screen and the
 * map's templates. BuildMapScene makes the world first, then the controllers and windows, and last
 * the two canvases with the tutorial, because later steps read what earlier ones have stored: the
 * camera starts from the first city, and the stats look up both windows through UIMapController.
 * The canvases in turn store their labels and panels in that controller.
 */
#include "content/Content.h"
#include "content/audio/AudioContent.h"
#include "content/map/MapParts.h"
#include "content/tutorials/TutorialContent.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "map/AchievementsController.h"
#include "map/LoadingInvasionAnimation.h"
#include "map/MapController.h"
#include "map/Touch_Map.h"
#include "map/UIIncomeColonies.h"
#include "map/UIMapController.h"
#include "map/UIWindowAttack.h"
#include "map/UIWindowUpgradeColony.h"
#include "menus/TranslationsController.h"

namespace vallum {
namespace {

using Kit::Hue;

// Half the height of the view in world units, so 5.8 units fill the screen at the start.
// PreloadWorldMap derives the sharpness of the land from the same number.
constexpr float kHalfHeight = 2.9f;

void BuildCamera(Vec2 capital) {
    Object& object = Object::Create("camera");
    // Starts slightly up and to the left of the capital. The map lies at a depth of 0, so the
    // camera is set back by 10.
    object.SetLocalPosition({capital + Vec2(-0.3f, 0.4f), -10});
    auto& camera = object.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kHalfHeight;
    camera.background = Color::Hex(0x2b7aa6);

    // At these speeds the map stays under the finger at every zoom.
    auto& pan = object.Add<Touch_Map>();
    pan.myCamera = camera;
    pan._zoomMin = 2;
    pan._zoomMax = 6;
    // Twice the zoom is the height of the view: 4 units at zoom 2 and 12 at zoom 6. The speeds are
    // computed here once, so the limits must be set first.
    pan.moveSpeedMin = 2 * pan._zoomMin;
    pan.moveSpeedMax = 2 * pan._zoomMax;
}

/// The gold and the income stay in sight above the windows.
Object& BuildStats(UIMapController& ui) {
    // At 201 this lies just over the windows at 200, while popups at 300 still cover it.
    Object& stats = Kit::ScreenCanvas("canvasStats", Kit::Order::kWindow + 1);
    ui.textMoney = Kit::Counter(stats, "textMoney", "icons/coin", Place::At(Anchor::kTopLeft, {26, -14}, {220, 42}));
    // Hangs from the counter's frame and not from the canvas, so it goes wherever the counter
    // goes.
    ui.moneyBoosted = Kit::Picture(ui.textMoney->Owner().Parent(), "moneyBoosted", "icons/upgrade",
                                   Place::On(Anchor::kLeft, {34, -14}, {26, 26}))
                          .Owner();

    UIIncomeColonies& income = AddColonyIncome(stats, Place::At(Anchor::kTopRight, {-18, -14}, {210, 38}));
    income.isMapScene = true;
    income.textNoIncome = ui.textMoney;
    // Both menus must already be stored in the controller, which is why BuildMapScene builds the
    // windows before it calls this.
    income.uiWindowAttack = ui.attackMenu->Get<UIWindowAttack>();
    income.uiWindowUpgradeColony = ui.upgradeMenu->Get<UIWindowUpgradeColony>();
    // The link goes both ways: the income knows the colony window, and that window knows the
    // income.
    income.uiWindowUpgradeColony->uiIncomeColonies = income;
    return stats;
}

Object& BuildMainPanel(UIMapController& ui) {
    Object& canvas = Kit::ScreenCanvas("canvasMain", Kit::Order::kDisplay);
    Kit::Picture(canvas, "dusk", "ui/fade", Place::Top(0, 100), Image::Fit::Stretch).color = Kit::kInk.WithAlpha(0.4f);
    // The dusk above hangs from the canvas, so it stays when mainMenu alone is hidden; the home
    // button and the boost go with the panel.
    Object& panel = Kit::Box(canvas, "mainMenu");
    ui.mainMenu = panel;

    Button& home =
        Kit::CardButton(panel, "ButtonMainMenu", Hue::Blue, "map/capital",
                        Place::At(Anchor::kBottomLeft, {14, 14}, {120, 126}), {&ui, &UIMapController::ButtonMainMenu});
    // The picture's area ends 30 above the bottom and the plate is 34 high, so they overlap by 4
    // and no gap shows.
    Widget::Put(home.icon->Owner(), Place::Fill(10, 8, 10, 30));
    Image& plate = Kit::Picture(home, "plate", Kit::PanelSprite(Kit::Surface::Dark), Place::Bottom(0, 34));
    Kit::Caption(plate, "MAP/home", Kit::kLight.Sized(18).Upper(), Place::Fill(7, 2, 7, 2));

    Image& boost = Kit::Picture(panel, "boosted", Kit::PanelSprite(Kit::Surface::Glass),
                                Place::At(Anchor::kTopLeft, {30, -70}, {150, 34}));
    Kit::Picture(boost, "icon", "boosts/money", Place::On(Anchor::kLeft, {12, 0}, {40, 40}));
    ui.boosted = boost.Owner();
    ui.textMoneyBoosted = Kit::Text(boost, "textMoneyBoosted", Kit::kLight.Sized(18), Place::Fill(36, 0, 6, 0));
    return canvas;
}

void BuildMapScene() {
    AddMusic();
    Object& controller = Object::Create("MapController");
    controller.SetTag("GameController");
    AddInterfaceSounds(controller);
    controller.Add<AchievementsController>();
    auto& map = controller.Add<MapController>();
    map.citiesArray = BuildWorldMap();
    // The first city is the capital, as AddCity marks index 0 as the main one. The table must
    // therefore hold at least one city.
    BuildCamera(map.citiesArray[0]->Owner().Position());

    auto& ui = controller.Add<UIMapController>();
    UIWindowAttack& attack = BuildAttackWindow();
    // Removes a WaveRoman that is already there before a new one takes its name, so that a search
    // by name does not meet the old army.
    DestroyNow(Object::Find("WaveRoman"));
    attack.waveRoman = Object::Create("WaveRoman").Add<WaveRoman>();
    ui.attackMenu = attack.Owner();
    ui.upgradeMenu = BuildColonyWindow().Owner();
    // C++ does not fix which of the two canvases is built first. Neither reads what the other
    // sets, and it has to stay that way.
    AddMapTutorial(controller, attack, BuildStats(ui), BuildMainPanel(ui));
}

void BuildLoadingScreen(Object& root) {
    root.Add<Canvas>(Kit::Order::kLoading);
    Kit::Shade(root, "shade", Color::Clear());
    auto& loading = root.Add<LoadingInvasionAnimation>();
    loading.imageBackground =
        Kit::Picture(root, "imageBackground", "scenes/invasion", Place::Fill(), Image::Fit::Cover);
    // The colour tints the picture, so it goes from invisible to its own colours.
    loading.initialColorBackground = Color::Clear();
    loading.finalColorBackground = Color::White();

    const Label& title = Kit::Ribbon(root, "title", "MAP/invasion", Place::Centered({0, 270}, {680, 116}));
    // The label's parent is the ribbon, so ribbon and letters move as one. For the loading text
    // the plate plays the same part.
    loading.transformTitle = title.Owner().Parent()->Get<Widget>();
    const Image& plate = Kit::Panel(root, "plate", Kit::Surface::Dark, Place::Centered({0, -300}, {620, 68}));
    Label& text = Kit::Text(plate, "textLoading", Kit::kLight.Sized(32), Place::Fill(20, 6, 20, 8));
    text.Owner().Add<TranslationTextUI>().textLabel = "MAP/marching";
    Kit::Blink(text);
    loading.transformTextLoading = plate.Sibling<Widget>();
}

}  // namespace

UIIncomeColonies& AddColonyIncome(Kit::Parent parent, const Place& place) {
    auto& income = Kit::Box(parent, "colonyIncome", place).Add<UIIncomeColonies>();
    const auto bar = Kit::Bar(income, "imageIncome", Hue::Green, Place::Fill());
    // Icon, letters and margins all scale with this height, so the place must have a fixed one. At
    // the map's 38 the icon is 51.3 wide and the letters are 23.6 high.
    const float height = place.size.y;
    Kit::Picture(bar.root, "icon", "icons/income", Place::On(Anchor::kLeft, {height * 0.3f, 2}, Vec2(height * 1.35f)));
    income.withIncomePanel = bar.root;
    income.imageIncome = bar.fill;
    income.textIncome = Kit::Text(bar.root, "textIncome", Kit::kLight.Sized(height * 0.62f).Right(),
                                  Place::Fill(height, 0, height * 0.42f, 0));
    return income;
}

void PreloadWorldMap() {
    // A little less than it is shown at, which saves a quarter of its memory.
    constexpr float kSharpness = 0.87f;
    // Screen height over view height is the number of pixels to a world unit: at 1080 that is 1080
    // / 5.8 = 186, or 162 after the reduction. Memory goes with the square, and 0.87 * 0.87 is
    // about 0.76. The temporary renderer only supplies its default unitSize.
    Sprite("map/world").Preload(kSharpness * Screen::Height() / (2 * kHalfHeight) * SpriteRenderer().unitSize);
}

void RegisterMapContent() {
    Scenes::Register("MapScene", BuildMapScene);
    Template::Register("Canvas/CanvasLoadingInvasionNew", BuildLoadingScreen);
    // The windows and the map ask for these templates by name, so they are registered together
    // with the scene.
    RegisterAttackTemplates();
    RegisterWorldMapTemplates();
}

}  // namespace vallum

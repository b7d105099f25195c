/*
 * Builds the home screen: the large buttons along the bottom, the options and store at the top
 * right, the round buttons that hover over towers, catapults and heroes, and the castle panel with
 * its four upgrades. BuildHome adds the CastleUpgradeController that BuildCastlePanel later looks
 * up on the same object, so it must run first, and it needs canvasStats from BuildStats. Clicks
 * lead to UIController or to the castle controller, and the widgets are kept in their fields. The
 * hover buttons correct their own height after each frame.
 */
#include "content/figures/Figures.h"
#include "content/interface/DisplayParts.h"
#include "content/world/Battlefield.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/Translation.h"
#include "interface/SimpleAnimations.h"
#include "menus/UICastleUnlockPopups.h"

namespace vallum::Display {
namespace {

using Kit::Hue;

/// A large button of the home screen, with its name on a plate at its foot. A tutorial can lift it.
Button& HomeButton(Object& parent, std::string name, Hue hue, Kit::Art art, const std::string& key, const Place& place,
                   Callback<> click) {
    Button& button = Kit::CardButton(parent, std::move(name), hue, art, place, std::move(click));
    button.Owner().Add<Canvas>();
    // Ends the icon 30 above the foot of the button, so the plate of 34 covers just its lowest 4.
    Widget::Put(button.icon->Owner(), Place::Fill(10, 8, 10, 30));
    Image& plate = Kit::Picture(button, "plate", Kit::PanelSprite(Kit::Surface::Dark), Place::Bottom(0, 34));
    // Of the buttons built here, only the next wave button, 190 wide, gets the larger text. The
    // others are 120 wide and take 18.
    button.label =
        Kit::Caption(plate, key, Kit::kLight.Sized(place.size.x > 150 ? 22 : 18).Upper(), Place::Fill(7, 2, 7, 2));
    return button;
}

/// The hidden glow and arrow by which a home button says that there is something to buy.
Object& Invitation(Button& button, Kit::Art mark = "icons/upgrade") {
    Object& invitation = Kit::Box(button, "invitation");
    Image& glow = Kit::Glow(invitation, "glow");
    // The glow is switched on for good, since the parent hides it. One switch on the invitation
    // then shows glow and mark together.
    glow.Owner().SetActive(true);
    Kit::Blink(glow);
    Kit::Pulse(Kit::Picture(invitation, "mark", mark, Place::On(Anchor::kTopRight, {-10, -8}, {42, 42})), 1.2f);
    invitation.SetActive(false);
    return invitation;
}

Place AlongBottom(Vec2 corner, float distance, Vec2 size) {
    // Distance counts inwards from either corner, so its sign turns at the right edge. At the
    // bottom left, 134 gives x = 14 + 134 = 148. At the bottom right, 204 gives -218, which leaves
    // 14 beside the next wave button of 190.
    return Place::At(corner, {(corner.x == 0 ? 1 : -1) * (kMargin + distance), kMargin}, size);
}

void BuildOptions(UIController& ui) {
    Object& panel = Kit::Box(ui.canvasStats, "optionsStorePanel");
    ui.optionsStorePanel = panel;
    // Takes the same corner as buttonPauseObject from BuildStats and calls the same method. The
    // two would cover each other if both were active.
    Kit::IconButton(panel, "ButtonPressPause", Hue::Blue, "icons/settings", CornerButton(0),
                    {&ui, &UIController::ButtonPressPause});
    Button& store =
        Kit::CardButton(panel, "ButtonPressStore", Hue::Gold, "icons/store",
                        Place::At(Anchor::kTopRight, {-10, -92}, {76, 78}), {&ui, [&ui] { ui.ButtonPressStore(); }});
    Label& news = Kit::Badge(store, "bannerOfferGO", Place::On(Anchor::kTopLeft, {6, -6}, {32, 32}));
    news.SetText("!");
    // Keeps the badge and not its label, so that hiding it or animating its size takes the plate
    // along.
    ui.bannerOfferGO = news.Owner().Parent();
    ui.bannerOfferGO->Add<SizeSimpleAnimation>();
}

/// Keeps a button of the far end of the wall from going under the bars at the top, or off the screen.
class KeepBelowBars : public Behaviour {
public:
    // Remembers the height that the button was built with, so its place must be set before this
    // behaviour is added, as HoverButton does.
    void OnCreate() override { lift_ = Owner().LocalPosition().y; }
    void OnAfterFrame() override {
        constexpr float kClearance = 112;
        const Handle<Camera> camera = Camera::Main();
        const Object& placement = *Owner().Parent();
        // Measures from the placement, which this behaviour does not move. Measuring from the
        // button itself would feed each correction into the next.
        const Vec3 seen = camera->WorldToScreen(placement.Position());
        // The pixels left between the spot and the bars. On a screen 720 high, with one pixel to
        // the canvas unit, a spot at 600 leaves 720 - 112 - 600 = 8. Beyond the limit the result
        // is negative and pulls the button below its spot.
        const float room = Screen::Height() - kClearance * Canvas::PixelsPerUnit() - seen.y;
        // Turns that room into units of the placement: at 50 pixels to the world unit and a scale
        // of 0.02, one unit is one pixel, so a lift of 24 sinks to 8, while one of -24 stays. The
        // sideways offset is set to zero, so a button with this behaviour must be centred on its
        // placement.
        Owner().SetLocalPosition(kUp *
                                 std::min(lift_, room / (camera->PixelsPerUnit(seen.z) * placement.LocalScale().x)));
    }

private:
    float lift_ = 0;
};

/// A small round button at a spot of the battlefield. Up to ten of them share the screen.
Button& HoverButton(Object& group, const std::string& name, Vec3 position, float lift, Hue hue, Kit::Art art,
                    Callback<> click) {
    Object& canvas = Kit::WorldCanvas(group, name + "Placement", position, 0.0165f);
    Button& button = Kit::RoundButton(canvas, name, hue, art, Place::Centered({0, lift}, {48, 48}), std::move(click));
    button.Owner().Add<KeepBelowBars>();
    return button;
}

struct CastleRow {
    // Names the panel and forms the text keys: "wall" gives CASTLE/wall and
    // CASTLE/wall_description.
    const char* key;
    const char* icon;
    void (CastleUpgradeController::*buy)();
    // A pointer to the member, so that the table can say which field of UIController receives the
    // bar.
    Handle<Image> UIController::*bar;
    /// The level of the wall, as the panel shows it, that opens the row.
    int opensAt;
};

// Builds one upgrade and returns its open panel. A row with a condition first gets a locked panel
// in the same place, which the open one covers, so hiding the returned object reveals the lock and
// the level needed. A row whose opensAt is 0 has nothing beneath it.
Object& BuildCastleRow(UIController& ui, CastleUpgradeController& castle, Object& body, int index,
                       const CastleRow& row) {
    const std::string number = std::to_string(index), key = std::string("CASTLE/") + row.key;
    // Rows of 108 at steps of 116 leave gaps of 8. The fourth runs from 348 to 456.
    const Place place = Place::Top(116.0f * index, 108);
    if (row.opensAt > 0) {
        Image& locked = Kit::Panel(body, "locked", Kit::Surface::Inset, place);
        Kit::Picture(locked, "lock", "icons/lock", Place::At(Anchor::kLeft, {24, 0}, {62, 62}));
        Kit::Caption(locked, key, Kit::kHeading.Left().Colored(Kit::kSepia), Place::Fill(114, 16, 20, 54));
        Kit::Text(locked, "condition", Kit::kNote.Sized(22).Left().Colored(Kit::kBrown), Place::Fill(114, 54, 20, 16),
                  Translate("CASTLE/needs_wall", row.opensAt));
    }

    Image& panel = Kit::Panel(body, row.key, Kit::Surface::Light, place);
    Kit::Card(panel, "card", Hue::Blue, row.icon, Place::At(Anchor::kLeft, {9, 0}, {92, 92}));
    Kit::Caption(panel, key, Kit::kHeading.Left(), Place::Fill(114, 8, 390, 66));
    ui.upgradeTextLvl[index] =
        Kit::Text(panel, "upgradeTextLvl" + number, Kit::kHeading.Sized(23).Right().Colored(Kit::kCrimson),
                  Place::At(Anchor::kTopRight, {-222, -10}, {160, 32}));
    Kit::Caption(panel, key + "_description", Kit::kNote.Left(), Place::Fill(114, 40, 218, 40));
    // Binds as ui.*(row.bar), so the fill goes into the field that the table names.
    ui.*row.bar = Kit::Bar(panel, "level", Hue::Blue, Place::Fill(112, 72, 218, 12)).fill;
    ui.upgradeButtons[index] = Kit::PriceButton(panel, "upgradeButtons" + number, Kit::Currency::Gold,
                                                Place::At(Anchor::kRight, {-12, 0}, {192, 72}), {&castle, row.buy});
    ui.upgradeTextPrice[index] = ui.upgradeButtons[index]->label;
    return panel.Owner();
}

UnlockGenericData Announcement(const std::string& thing) {
    // With "ballista" this names the picture scenes/unlock_ballista and the texts
    // CASTLE/unlock_ballista and CASTLE/unlock_ballista_description. The title is shared by all.
    return {Sprite("scenes/unlock_" + thing), "CASTLE/unlock_title", "CASTLE/unlock_" + thing,
            "CASTLE/unlock_" + thing + "_description"};
}

}  // namespace

void BuildHome(UIController& ui) {
    auto& castle = ui.Owner().Add<CastleUpgradeController>();
    ui.canvasUpgrade = Kit::ScreenCanvas("canvasUpgrade", Kit::Order::kDisplay);
    const Vec2 size(120, 126);

    Object& left = Kit::Box(ui.canvasUpgrade, "subCanvasUpgradeUnits");
    ui.subCanvasUpgradeUnits = left;
    ui.castleButton =
        HomeButton(left, "castleButton", Hue::Blue, "icons/castle", "HOME/castle",
                   AlongBottom(Anchor::kBottomLeft, 0, size), {&castle, &CastleUpgradeController::OpenPopup});
    ui.unitsButton =
        HomeButton(left, "unitsButton", Hue::Blue, "icons/units", "HOME/units",
                   AlongBottom(Anchor::kBottomLeft, 134, size), {&ui, &UIController::ButtonPressUpgradeUnits});
    // Must come before the button, which shows the first portrait. The list is appended to, so a
    // second call would double it.
    for (int i = 0; i < 4; ++i) ui.generalButtonSprites.push_back(FigurePortrait("general/" + std::to_string(i)));
    ui.generalButton =
        HomeButton(left, "generalButton", Hue::Blue, ui.generalButtonSprites[0], "HOME/general",
                   AlongBottom(Anchor::kBottomLeft, 268, size), {&ui, &UIController::ButtonPressUpgradeGeneral});
    ui.generalButtonImage = ui.generalButton->icon;

    Object& right = Kit::Box(ui.canvasUpgrade, "subCanvasUpgradeTurn");
    ui.subCanvasUpgradeTurn = right;
    ui.mapButton = HomeButton(right, "mapButton", Hue::Green, "icons/map", "HOME/map",
                              AlongBottom(Anchor::kBottomRight, 204, size), {&ui, &UIController::ButtonPressMap});
    ui.nextWaveButton =
        HomeButton(right, "nextWaveButton", Hue::Red, "icons/next_wave", "HOME/next_wave",
                   AlongBottom(Anchor::kBottomRight, 0, {190, 150}), {&ui, &UIController::ButtonPressNextWave});

    ui.upgradeCastleEffect = Invitation(*ui.castleButton);
    ui.upgradeUnitsEffect = Invitation(*ui.unitsButton);
    ui.upgradeHeroEffect = Invitation(*ui.generalButton);
    ui.mapTutorialEffect = Invitation(*ui.mapButton, "icons/star");
    BuildOptions(ui);
}

void BuildWallButtons(UIController& ui) {
    const Vec3 kOnTowerFace = kRight * 0.85f;
    // Index 0 is the big ammunition and 1 the small. The buttons start with the big one.
    ui.spriteTowerAmmo = {Sprite("icons/ammo_ballista_big"), Sprite("icons/ammo_ballista_small")};
    ui.canvasUpgradeTower = Object::Create("canvasUpgradeTower");
    for (int i = 0; i < UIController::kTowers; ++i) {
        ui.buttonUpgradeTower[i] = HoverButton(
            *ui.canvasUpgradeTower, "buttonUpgradeTower" + std::to_string(i), Battlefield::kTowers[i] + kOnTowerFace, 6,
            Hue::Gold, ui.spriteTowerAmmo[0], {&ui, [&ui, i] { ui.ButtonPressUpgradeBallistaAmmo(i); }});
        // Both fields get the placement in the world, not the button, so moving or hiding it
        // carries the button along.
        ui.upgradeTower[i] = ui.canvasTowerTransform[i] = ui.buttonUpgradeTower[i]->Owner().Parent();
    }

    // The weapon buttons of BuildFight copy these sprites, so they must be set before it runs.
    ui.spriteCatapultAmmo = {Sprite("icons/ammo_catapult_big"), Sprite("icons/ammo_catapult_small")};
    ui.canvasUpgradeCatapult = Object::Create("canvasUpgradeCatapult");
    for (int i = 0; i < UIController::kCatapults; ++i) {
        ui.buttonUpgradeCatapult[i] = HoverButton(
            *ui.canvasUpgradeCatapult, "buttonUpgradeCatapult" + std::to_string(i), Battlefield::kCatapults[i], -24,
            Hue::Gold, ui.spriteCatapultAmmo[0], {&ui, [&ui, i] { ui.ButtonPressUpgradeCatapultAmmo(i); }});
        ui.upgradeCatapult[i] = ui.canvasCatapultTransform[i] = ui.buttonUpgradeCatapult[i]->Owner().Parent();
    }

    for (int i = 0; i < 4; ++i) ui.heroIcon.push_back(FigurePortrait("hero/" + std::to_string(i)));
    ui.canvasUpgradeHeroes = Object::Create("canvasUpgradeHeroes");
    for (int i = 0; i < ui.buttonUpgradeHeroe.Count(); ++i) {
        const Vec3 beside = Battlefield::kHeroes[i] - kRight * 0.95f;
        ui.buttonUpgradeHeroe[i] =
            HoverButton(*ui.canvasUpgradeHeroes, "buttonUpgradeHeroe" + std::to_string(i), beside, 24, Hue::Purple,
                        "icons/hero_slot", {&ui, [&ui, i] { ui.ButtonPressUpgradeHeroe(i); }});
        ui.imageHeroIcon[i] = ui.buttonUpgradeHeroe[i]->icon;
        // Insets the icon anew, by 6 at the sides, 3 above and 10 below, for the slot picture now
        // and for whatever sprite replaces it.
        Widget::Put(ui.imageHeroIcon[i]->Owner(), Place::Fill(6, 3, 6, 10));
    }

    Object& city = Object::Create("cityButtons");
    ui.canvasUpgradeBank = Kit::WorldCanvas(city, "canvasUpgradeBank", Battlefield::kBank + kUp * 2.6f, 0.0165f);
    ui.canvasUpgradeSorcererTower =
        Kit::WorldCanvas(city, "canvasUpgradeSorcererTower", Battlefield::kSorcererTower + kUp * 2.6f, 0.0165f);
}

void BuildCastlePanel(UIController& ui) {
    using Castle = CastleUpgradeController;
    // The order gives the index of texts and buttons, and of rows below. The wall levels of
    // CastleTrack lie one below what the panel shows, hence the + 1: a constant of 4 would read as
    // level 5. A value of 0 means open from the start.
    const Array<CastleRow, 4> kRows{{
        {"wall", "icons/wall", &Castle::ButtonPressUpgradeWall, &UIController::wallLevel, 0},
        {"archers", "icons/archers", &Castle::ButtonPressUpgradeArcher, &UIController::archersLevel, 0},
        {"ballistas", "icons/ballista", &Castle::ButtonPressUpgradeBallista, &UIController::towersLevel,
         CastleTrack::kFirstTowerWallLevel + 1},
        {"catapults", "icons/catapult", &Castle::ButtonPressUpgradeCatapult, &UIController::catapultsLevel,
         CastleTrack::kFirstCatapultWallLevel + 1},
    }};
    // Relies on BuildHome having added the controller to the same object.
    Castle& castle = *ui.Sibling<Castle>();
    Object& root = Object::Create("castlePanel");
    const auto window =
        Kit::Window(root, {.title = "HOME/castle", .size{860, 550}, .onClose{&castle, &Castle::ClosePopup}});
    // Lowers the frame by 42. The place is replaced whole, so the size must be repeated and kept
    // equal to the one above.
    Widget::Put(window.frame, Place::Centered({0, -42}, {860, 550}));
    castle.castlePanel = root;
    castle.Background = window.shade.Owner();
    castle.closeButton = window.close;

    Array<Handle<Object>, 4> rows;
    for (int i = 0; i < rows.Count(); ++i) rows[i] = BuildCastleRow(ui, castle, window.body, i, kRows[i]);
    ui.upgradeWallPanel = rows[0]->Add<Canvas>().Owner();
    // These are the open panels of ballistas and catapults. Hiding one uncovers the locked panel
    // that BuildCastleRow laid beneath it.
    ui.subCanvasTowers = rows[2];
    ui.subCanvasCatapults = rows[3];
    root.SetActive(false);

    auto& popups = ui.Owner().Add<UICastleUnlockPopups>();
    popups.towerPopup = Announcement("ballista");
    popups.catapultPopup = Announcement("catapult");
    popups.archerPopup = Announcement("archers");
}

}  // namespace vallum::Display

/*
 * Builds the canvas that stays on every screen: the bars for wall, wave, experience and war cry,
 * the purse, the boosts, the corner buttons and the debug readouts. BuildStats creates the canvas
 * and passes it to a helper for each group, which stores its widgets in UIController or in a
 * controller of its own. Whatever is created earlier is drawn further back, so the order of the
 * calls matters. RegisterStatsTemplates stands apart and registers icons that are built on demand.
 */
#include "content/debug/DebugReadouts.h"
#include "content/interface/DisplayParts.h"
#include "interface/BoostBarController.h"
#include "interface/UIIconManager.h"

namespace vallum::Display {
namespace {

using Kit::Hue;

/// A picture over one end of a bar.
Image& EndIcon(Object& bar, Kit::Art art, Vec2 end, float size = 56) {
    // Shifts the icon 10 inwards from whichever end it marks: to the right at the left end, to the
    // left at the right one.
    return Kit::Picture(bar, "icon", art, Place::On(end, {end.x == 0 ? 10 : -10, 1}, Vec2(size)));
}

void BuildExperience(UIController& ui, Object& stats) {
    const auto bar =
        Kit::Bar(stats, "playerLevelImage", Hue::Blue, Place::At(Anchor::kTopLeft, {kMargin + 18, -17}, {270, 40}));
    EndIcon(bar.root, "icons/experience", Anchor::kLeft);
    ui.playerLevelImage = bar.fill;
    // The two texts share the bar of 270 without touching: the level runs from 44 to 145, the
    // count from 150 to 254.
    ui.playerLevelText =
        Kit::Text(bar.root, "playerLevelText", Kit::kLight.Sized(23).Left(), Place::Fill(44, 0, 125, 0));
    ui.playerExpCountText =
        Kit::Text(bar.root, "playerExpCountText", Kit::kLight.Sized(19).Right(), Place::Fill(150, 0, 16, 0));
    ui.xpBoosted =
        Kit::Picture(bar.root, "xpBoosted", "icons/upgrade", Place::On(Anchor::kLeft, {28, -14}, {26, 26})).Owner();
}

void BuildPurse(UIController& ui, Object& stats) {
    ui.playerMoneyText =
        Kit::Counter(stats, "playerMoneyText", "icons/coin", Place::At(Anchor::kTopRight, {-236, -17}, {184, 40}));
    ui.moneyBoosted = Kit::Picture(ui.playerMoneyText->Owner().Parent(), "moneyBoosted", "icons/upgrade",
                                   Place::On(Anchor::kLeft, {32, -14}, {26, 26}))
                          .Owner();
    // Starts 92 from the right edge, clear of the corner buttons, which reach 14 + 66 = 80. With a
    // width of 124 it ends at 216, which leaves 20 before the gold counter at 236.
    ui.rubyAmountText =
        Kit::Counter(stats, "rubyAmountText", "icons/gem", Place::At(Anchor::kTopRight, {-92, -17}, {124, 40}));
    ui.rubyPanel = ui.rubyAmountText->Owner().Parent();
}

/// A small plate that says for how many waves a boost will last.
Label& BoostPlate(Object& stats, const std::string& name, Kit::Art art, const Place& place) {
    // The caller gets only the label and reaches the plate as its parent, so the text must stay a
    // direct child.
    Image& plate = Kit::Picture(stats, name + "Plate", Kit::PanelSprite(Kit::Surface::Glass), place);
    Kit::Picture(plate, "icon", art, Place::On(Anchor::kLeft, {12, 0}, {36, 36}));
    return Kit::Text(plate, name, Kit::kLight.Sized(16), Place::Fill(32, 0, 6, 0));
}

/// At home the wall's bar is at the side and the wave's in the middle; before an enemy city they change places.
void BuildWallAndWave(UIController& ui, Object& stats) {
    Object& side = Kit::Box(stats, "side", Place::At(Anchor::kTopLeft, {kMargin + 18, -72}, {270, 40}));
    Object& middle = Kit::Box(stats, "middle", Place::At(Anchor::kTop, {0, -17}, {330, 40}));

    // Fills its box instead of having a size of its own, so it can fit either one: 270 wide at the
    // side, 330 in the middle.
    const auto wall = Kit::Bar(side, "gateLifeImage", Hue::Green, Place::Fill());
    EndIcon(wall.root, "icons/wall", Anchor::kLeft);
    ui.gateLifeImage = wall.fill;
    ui.gateLifeText = Kit::Text(wall.root, "gateLifeText", Kit::kLight.Sized(23), Place::Fill(42, 0, 16, 0));
    // Names the bar, then the box it does not start in, then the one it starts in, twice. The
    // entry for the wave below mirrors this, so the two pieces can trade places without meeting in
    // one box.
    ui.panelHP = {wall.root, middle, side, side};

    Object& wave = Kit::Box(middle, "panelWave");
    ui.playerWaveImage = BuildWaveBar(ui.Owner(), wave).fill;
    ui.panelWave = {wave, side, middle, middle};
}

void BuildCornerButtons(UIController& ui, Object& stats) {
    ui.buttonPauseObject = Kit::IconButton(stats, "buttonPauseObject", Hue::Red, "icons/pause", CornerButton(0),
                                           {&ui, &UIController::ButtonPressPause})
                               .Owner();
    ui.spriteSpeed = {Sprite("icons/speed_normal"), Sprite("icons/speed_fast")};
    Button& speed = Kit::IconButton(stats, "buttonSpeed", Hue::Blue, ui.spriteSpeed[0], CornerButton(1),
                                    {&ui, &UIController::ButtonPressSpeed});
    ui.buttonSpeedObject = speed.Owner();
    ui.buttonSpeed = speed.icon;
    // Stands in the same corner as the speed button and is created after it, so it would cover
    // that button if both were active.
    ui.buttonStoreAttack = Kit::IconButton(stats, "buttonStoreAttack", Hue::Gold, "icons/store", CornerButton(1),
                                           {&ui, [&ui] { ui.ButtonPressStore(); }})
                               .Owner();
}

void BuildBoostIcon(Object& root) {
    Widget::Put(root, Place::Sized(54, 54));
    auto& boost = root.Add<BoostBarIconController>();
    // Has no sprite yet, and reaches 2 beyond the root on every side.
    boost.icon = Kit::Picture(root, "icon", {}, Place::Fill(-2));
    boost.amountText = Kit::Text(root, "amountText", Kit::kLight.Sized(20).Right(), Place::Bottom(-4, 24, 1));
}

void BuildBoostBar(UIController& ui, Object& stats) {
    Object& row = Kit::Row(stats, "boostBar", Place::At(Anchor::kBottom, {-10, kMargin + 2}, {350, 54}), 4);
    auto& bar = row.Add<BoostBarController>();
    bar.boostIconContainer = row;
    // Made straight from the builder and kept by the bar, so unlike the templates registered below
    // it has no path to be found by.
    bar.boostBarIconGo = Template("boostIcon", BuildBoostIcon);
    ui.boostBarController = bar;
}

void BuildWarCry(UIController& ui, Object& stats) {
    // Lies above the other boost rows at the foot of the screen. The boost bar takes heights 16 to
    // 70, the switches 80 to 158, and this bar 170 to 204, so a change to one height can push into
    // the next.
    const auto bar = Kit::Bar(stats, "playerWarcryImage", Hue::Gold, Place::At(Anchor::kBottom, {0, 170}, {300, 34}));
    EndIcon(bar.root, "icons/power_warcry", Anchor::kLeft);
    ui.playerWarcryBar = bar.root;
    ui.playerWarcryImage = bar.fill;
    ui.textWarcryBar = bar.label;
}

}  // namespace

void BuildStats(UIController& ui) {
    // Must exist before the other builders of the display run, since the options, the income and
    // the active potions are all hung on this canvas.
    Object& stats = Kit::ScreenCanvas("canvasStats", Kit::Order::kDisplay);
    ui.canvasStats = stats;
    Kit::Picture(stats, "dusk", "ui/fade", Place::Top(0, 110), Image::Fit::Stretch).color = Kit::kInk.WithAlpha(0.4f);

    // First, so that the banners of the legions rise behind the other bars.
    BuildWallAndWave(ui, stats);
    BuildExperience(ui, stats);
    BuildPurse(ui, stats);
    ui.textXpBoosted =
        BoostPlate(stats, "textXpBoosted", "boosts/xp", Place::At(Anchor::kTopLeft, {318, -22}, {124, 30}));
    ui.textMoneyBoosted =
        BoostPlate(stats, "textMoneyBoosted", "boosts/money", Place::At(Anchor::kTopRight, {-92, -64}, {124, 30}));
    // Money comes first and experience second, the reverse of the order in which the plates were
    // built.
    ui.boosted = {ui.textMoneyBoosted->Owner().Parent(), ui.textXpBoosted->Owner().Parent()};
    BuildCornerButtons(ui, stats);
    BuildBoostBar(ui, stats);
    BuildBoostSwitches(stats);
    BuildWarCry(ui, stats);

    // Begins at 132, below the side box, which ends at 72 + 40 = 112.
    ui.Owner().Add<UIIconManager>().iconPanel =
        Kit::Column(stats, "iconPanel", Place::At(Anchor::kTopLeft, {kMargin - 4, -132}, {84, 360}), 14);

    Object& debug = Kit::Column(stats, "debug", Place::At(Anchor::kTop, {0, -140}, {420, 300}), 6);
    ui.enemyRagePanel = Kit::Box(debug, "enemyRagePanel", Place::Sized(420, 40));
    ui.timeHackPanel = Kit::Box(debug, "timeHackPanel", Place::Sized(420, 40));
    ui.logStatsPanel = Kit::Box(debug, "logStatsPanel", Place::Sized(420, 200));
    AddRageReadout(*ui.enemyRagePanel);
    AddUnitStatsReadout(*ui.logStatsPanel);
}

WaveBar BuildWaveBar(Object& gameController, Object& panel) {
    auto& wave = gameController.Add<UIWaveController>();
    wave.enemyWaveIcons = {Sprite("icons/faction_italian"), Sprite("icons/faction_gaul"),
                           Sprite("icons/faction_iberian"), Sprite("icons/faction_carthaginian")};
    wave.playerWaveIcon = Sprite("icons/faction_roman");

    for (int legion = 0; legion < wave.objectsBanner.Count(); ++legion) {
        // Centres the row on the second banner: the first three stand at -56, 0 and 56. They are
        // created before the bar, so it covers their lower layer.
        const Place place = Place::On(Anchor::kBottom, {56.0f * (legion - 1), -26}, {62, 62});
        Image& banner = Kit::Picture(panel, "banner", "icons/legion_banner", place);
        wave.objectsBanner[legion] = banner.Owner();
    }
    // Runs from right to left, so the first entry of objectsSpawn is the mark furthest to the
    // right.
    for (const float x : {40.0f, -12.0f, -64.5f}) {
        wave.objectsSpawn.push_back(
            Kit::Picture(panel, "mark", "icons/spawn_mark", Place::On(Anchor::kBottom, {x, -5}, {20, 20})));
    }
    wave.transformParent = Widget::Create(panel, "strip", Place::On(Anchor::kBottom, {0, -36}, {96, 60}));
    // Juts out 5 at both sides and 4 below, but stops 8 short of the top: on the strip of 96 by 60
    // the plate measures 106 by 56.
    wave.imageParent =
        Kit::Picture(wave.transformParent, "plate", Kit::PanelSprite(Kit::Surface::Dark), Place::Fill(-5, 8, -5, -4));

    const auto bar = Kit::Bar(panel, "playerWaveImage", Hue::Red, Place::Fill());
    wave.textBar = Kit::Text(bar.root, "textBar", Kit::kLight.Sized(24).Upper(), Place::Fill(40, 0, 40, 0));
    wave.wallWaveImage = EndIcon(bar.root, "icons/faction_roman", Anchor::kLeft, 54);
    wave.enemyWaveImage = EndIcon(bar.root, "icons/skull", Anchor::kRight, 54);
    // Hands back the fill as well, because it belongs in a field of UIController, which this
    // function does not know.
    return {wave, bar.fill};
}

void RegisterStatsTemplates() {
    const std::pair<const char*, const char*> kKinds[] = {{"Melee", "melee"},   {"Spear", "spear"},
                                                          {"Ranged", "ranged"}, {"Mounted", "mounted"},
                                                          {"Siege", "siege"},   {"Elephant", "elephant"}};
    for (const auto& [kind, icon] : kKinds) {
        // Turns the icon name into a string of its own, which the template keeps and which can be
        // joined to the prefix when it is built. "Melee" thus registers
        // Canvas/WaveIcons/WaveIcon_Melee with the picture icons/kind_melee.
        Template::Register(std::string("Canvas/WaveIcons/WaveIcon_") + kind, [icon = std::string(icon)](Object& root) {
            Widget::Put(root, Place::Sized(42, 42));
            root.Add<Image>(Sprite("icons/kind_" + icon));
            Kit::PopIn(root);
        });
    }
    Template::Register("UI/PanelVideoDamage", [](Object& root) {
        Widget::Put(root, Place::Sized(84, 84));
        // Leaves a picture of 68 by 68 that ends 16 above the foot. The text of 28 is created
        // later and lies over its lowest 12.
        Kit::Picture(root, "icon", "icons/extra_damage", Place::Fill(8, 0, 8, 16));
        Kit::Text(root, "textExtraDamage", Kit::kLight.Sized(24), Place::Bottom(0, 28));
    });
}

}  // namespace vallum::Display

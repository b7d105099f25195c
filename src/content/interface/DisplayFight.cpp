/*
 * Builds what the player uses in a fight: the cards that spawn defenders, the weapon rows for
 * defence and attack, the button that starts an invasion, and the overlay for aiming. The builders
 * fill the fields of UIController, and clicks go back to its methods with the index of the slot.
 * BuildFight comes last among the display's builders, because it reads the catapult sprites that
 * BuildWallButtons sets, and within it the power sprites and canvasDefence must exist before the
 * rows that use them.
 */
#include "battle/WarfareZone.h"
#include "content/figures/Figures.h"
#include "content/interface/DisplayParts.h"
#include "data/ConfigPrefsController.h"
#include "engine/tween/Tween.h"

namespace vallum::Display {
namespace {

using Kit::Hue;

struct Weapon {
    Button& button;
    Image& charge;
};

/// Dims the charge of a weapon that cannot be used, and lets the button jump when it becomes ready.
class Readiness : public Behaviour {
public:
    Readiness(Button& button, Image& charge) : button_(button), charge_(charge) {}

    void OnAfterFrame() override {
        const bool ready = button_->interactable();
        charge_->color = Color::White().Shaded(ready ? 1 : 0.68f);
        // The exchange stands first, so that the state is stored on every frame, whatever the
        // other tests say. Only the change from not ready to ready makes the button jump. If a
        // tween is still running on it at that moment, the jump is dropped and not made up for
        // later.
        if (!std::exchange(wasReady_, ready) && ready && !Tweens::IsTweening(&Owner())) {
            Tweens::Scale(Owner(), Vec3(1.14f), 0.12f).With(Ease::OutQuad).PingPong(1).Unscaled();
        }
    }

private:
    Handle<Button> button_;
    Handle<Image> charge_;
    bool wasReady_ = false;
};

/// A dark round button that fills with colour while it reloads.
Weapon WeaponButton(Object& row, std::string name, Hue hue, Sprite icon, float size, Callback<> click) {
    Button& button =
        Kit::RoundButton(row, std::move(name), Hue::Brown, icon, Place::Sized(size, size), std::move(click));
    // Readiness dims the charge instead, so the button must not grey itself as well. It starts
    // disabled, which agrees with wasReady_ being false.
    button.greysWhenDisabled = false;
    button.SetInteractable(false);
    Image& charge = Kit::Picture(button, "charge", Kit::RoundSprite(hue), Place::Fill());
    charge.fill = Image::Fill::Radial;
    // The first child is drawn first, so the charge fills up beneath the icon and does not cover
    // it.
    charge.Owner().SetSiblingIndex(0);
    button.Owner().Add<Readiness>(button, charge);
    return {button, charge};
}

// Serves the defence and the attack row alike. The power is both the index of its sprite and the
// argument of the click, and buttonDefencePowerOff must already be filled.
Weapon PowerButton(UIController& ui, Object& row, const std::string& name, int power) {
    return WeaponButton(row, name + std::to_string(power), Hue::Purple, ui.buttonDefencePowerOff[power], 96,
                        {&ui, [&ui, power] { ui.ButtonPressPower(power); }});
}

Object& WeaponRow(Object& canvas) {
    return Kit::Row(canvas, "weapons", Place::At(Anchor::kBottomRight, {-kMargin, kMargin - 2}, {700, 130}), 8,
                    Anchor::kBottomRight);
}

List<Sprite> Cards(const std::string& line, int tiers) {
    List<Sprite> cards;
    // The place in the list is the tier: ten tiers of "sword" give roman/sword0 to roman/sword9.
    for (int tier = 0; tier < tiers; ++tier) cards.push_back(FigurePortrait("roman/" + line + std::to_string(tier)));
    return cards;
}

void BuildSpawnPanel(UIController& ui) {
    ui.spriteCardsMelee = Cards("sword", 10);
    ui.spriteCardsSpear = Cards("spear", 7);
    ui.spriteCardsRanged = Cards("ranged", 5);
    ui.spriteCardsMounted = Cards("mounted", 4);

    struct Line {
        const char* icon;
        void (UIController::*spawn)();
    };
    // The order fixes the slots of buttonDefenceUnits: 0 melee, 1 spear, 2 ranged, 3 mounted.
    const Array<Line, 4> kLines{{{"icons/kind_melee", &UIController::ButtonPressSpawnDefenceMeelee},
                                 {"icons/kind_spear", &UIController::ButtonPressSpawnDefenceSpear},
                                 {"icons/kind_ranged", &UIController::ButtonPressSpawnDefenceArrow},
                                 {"icons/kind_mounted", &UIController::ButtonPressSpawnDefenceCavalry}}};
    Object& panel =
        Kit::Box(ui.canvasDefence, "unitSpawnPanel", Place::At(Anchor::kBottomLeft, {kMargin, kMargin}, {424, 148}));
    ui.unitSpawnPanel = panel.Add<Canvas>().Owner();
    for (int i = 0; i < kLines.Count(); ++i) {
        // Cards of 100 at steps of 108 leave gaps of 8. The fourth starts at 324 and ends at 424,
        // the full width of the panel.
        const Place place = Place::At(Anchor::kTopLeft, {108.0f * i, 0}, {100, 106});
        // The locked slot lies under the card in the same place, so hiding the card is enough to
        // show the lock.
        Image& empty = Kit::Picture(panel, "empty", Kit::PanelSprite(Kit::Surface::Glass), place);
        empty.Sibling<Widget>()->alpha = 0.55f;
        Kit::Picture(empty, "lock", "icons/lock", Place::Sized(38, 38));
        Button& card = Kit::CardButton(panel, "buttonDefenceUnits" + std::to_string(i), Hue::Blue, {}, place,
                                       {&ui, kLines[i].spawn});
        Kit::Picture(card, "kind", kLines[i].icon, Place::On(Anchor::kTopLeft, {14, -12}, {36, 36}));
        ui.buttonDefenceUnits[i] = card;
        ui.buttonDefenceUnitsImage[i] = card.icon;
    }

    const auto bar = Kit::Bar(panel, "playerSpawnImage", Hue::Gold, Place::Fill(16, 114, 0, 2));
    const float cohort = ConfigPrefsController::gameBalance.spawnTimeRequiredPerUnit;
    // Marks one and two cohorts on the bar. With 0.3 the notches stand at 0.3 and 0.6. With 0.5
    // only the first is drawn, since the second would fall on the end of the bar. The balance is
    // read once, here, so a later change does not move them.
    for (const float share : {cohort, 2 * cohort}) {
        if (share < 1) Kit::Picture(bar.fill, "notch", {}, Place::On({share, 0.5f}, {0, 0}, {3, 22})).color = Kit::kInk;
    }
    ui.playerSpawnImage = bar.fill;
    ui.playerSpawnText = Kit::Badge(bar.root, "playerSpawnText", Place::On(Anchor::kLeft, {4, 0}, {44, 44}));
}

void BuildDefenceWeapons(UIController& ui) {
    Object& row = WeaponRow(*ui.canvasDefence);
    ui.spriteButtonDefencePowersNormal = Kit::RoundSprite(Hue::Purple);
    ui.spriteButtonDefencePowersBoosted = Kit::RoundSprite(Hue::Gold);
    for (int i = 0; i < UIController::kPowers; ++i) {
        const Weapon power = PowerButton(ui, row, "buttonDefencePowers", i);
        ui.buttonDefencePowers[i] = power.button;
        ui.buttonDefencePowersImage[i] = power.charge;
        ui.buttonDefenceIcon[i] = power.button.icon;
        ui.textPowersBoostedWavesLeft[i] =
            Kit::Badge(power.button, "powersBoosted", Place::On(Anchor::kTopRight, {-14, -12}, {36, 36}));
        // The label sits inside its badge, so the parent is what must be hidden to remove both
        // plate and number.
        ui.powersBoosted[i] = ui.textPowersBoostedWavesLeft[i]->Owner().Parent();
    }

    ui.spriteCatapultAmmoButton = ui.spriteCatapultAmmo;
    // Both sprites are greyed, and the index is the kind of ammunition: 0 big, 1 small.
    ui.buttonCatapultOnOff = {Kit::Greyed(ui.spriteCatapultAmmo[0]), Kit::Greyed(ui.spriteCatapultAmmo[1])};
    for (int i = 0; i < UIController::kCatapults; ++i) {
        const Weapon catapult =
            WeaponButton(row, "buttonDefenceCatapult" + std::to_string(i), Hue::Green, ui.buttonCatapultOnOff[0], 96,
                         {&ui, [&ui, i] { ui.ButtonPressShootCatapult(i); }});
        ui.buttonDefenceCatapult[i] = catapult.button;
        ui.buttonCatapultImage[i] = catapult.charge;
        ui.buttonCatapultImageChange[i] = catapult.button.icon;
    }

    // Indexed otherwise than buttonCatapultOnOff: here 0 is the coloured picture and 1 the greyed
    // one, with which the button starts.
    ui.buttonTowerOnOff = {Sprite("icons/ballista"), Kit::Greyed(Sprite("icons/ballista"))};
    const Weapon ballista = WeaponButton(row, "buttonDefenceTower", Hue::Blue, ui.buttonTowerOnOff[1], 128,
                                         {&ui, &UIController::ButtonPressShootTower});
    ui.buttonDefenceTower = ballista.button;
    ui.buttonTowerImage = ballista.charge;
    ui.buttonTowerIcon = ballista.button.icon;
}

void BuildInvasion(UIController& ui) {
    ui.canvasInvasion = Kit::ScreenCanvas("canvasInvasion", Kit::Order::kDisplay);
    Kit::Pulse(Kit::TextButton(ui.canvasInvasion, "ButtonPressStartInvasion", Hue::Red, "BATTLE/attack",
                               Place::At(Anchor::kBottomRight, {-kMargin - 8, kMargin + 4}, {290, 96}),
                               {&ui, &UIController::ButtonPressStartInvasion}, "icons/attack_city"),
               1.04f);

    ui.canvasAttack = Kit::ScreenCanvas("canvasAttack", Kit::Order::kDisplay);
    Object& row = WeaponRow(*ui.canvasAttack);
    for (int i = 0; i < UIController::kPowers; ++i) {
        const Weapon power = PowerButton(ui, row, "buttonAttackPowers", i);
        ui.buttonAttackPowers[i] = power.button;
        ui.buttonAttackPowersImage[i] = power.charge;
        ui.buttonAttackPowersIcon[i] = power.button.icon;
    }
}

void BuildAiming(UIController& ui) {
    Object& overlay = Kit::ScreenCanvas("warfareObject", Kit::Order::kWorld);
    ui.warfareObject = overlay;
    ui.warfareZone = overlay.Add<WarfareZone>();
    ui.warfareZone->uiController = ui;

    // Keeps the aiming finger from panning the camera.
    Kit::Shade(overlay, "aimingArea", Color::Clear());
    Image& hint = Kit::Picture(overlay, "hint", Kit::PanelSprite(Kit::Surface::Glass),
                               Place::At(Anchor::kBottom, {0, 26}, {500, 62}));
    Kit::PopIn(hint);
    Kit::Pulse(Kit::Picture(hint, "icon", "icons/target", Place::On(Anchor::kLeft, {30, 0}, {76, 76})), 1.15f);
    Kit::Caption(hint, "BATTLE/aim", Kit::kLight, Place::Fill(76, 4, 16, 4));
}

}  // namespace

void BuildFight(UIController& ui) {
    ui.buttonDefencePowerOn = {Sprite("icons/power_warcry"), Sprite("icons/power_boulders"),
                               Sprite("icons/power_arrows")};
    // Keeps the order of the coloured sprites, so that one index serves both lists. It must run
    // before the rows are built, since PowerButton takes its first icon from here.
    std::ranges::transform(ui.buttonDefencePowerOn, ui.buttonDefencePowerOff.begin(), Kit::Greyed);

    ui.canvasDefence = Kit::ScreenCanvas("canvasDefence", Kit::Order::kDisplay);
    BuildSpawnPanel(ui);
    BuildDefenceWeapons(ui);
    BuildInvasion(ui);
    BuildAiming(ui);
}

}  // namespace vallum::Display

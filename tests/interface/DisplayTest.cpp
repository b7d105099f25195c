/*
 * Checks the wave bar and the side icons by setting the state they read and looking at the
 * resulting objects. The wave bar tests build a bar, choose a phase, write a countdown through
 * IconsAt and read the strip back from the names of its children. The banner test goes through the
 * same helper and then measures heights. The screen is static state in MainController, so the
 * tests that depend on it set it before the call that should react.
 */
#include <gtest/gtest.h>

#include "battle/MainController.h"
#include "battle/WaveController.h"
#include "battle/WaveRoman.h"
#include "content/interface/DisplayParts.h"
#include "engine/Loop.h"
#include "engine/text/Format.h"
#include "interface/UIIconManager.h"
#include "interface/UIWaveController.h"
#include "support/PackagedBalance.h"

namespace vallum {
namespace {

/// A wave bar on a controller of its own, whose wave countdown only the test moves.
UIWaveController& BuildWaveBar() {
    LoadPackagedBalance();
    Display::RegisterStatsTemplates();
    Object& controller = Object::Create("controller");
    controller.Add<WaveController>().SetEnabled(false);
    return Display::BuildWaveBar(controller, Kit::ScreenCanvas("display", 0)).controller;
}

/// Holds the countdown at that many seconds for a while, and returns the kinds that the strip then shows:
/// "_Melee_Spear".
std::string IconsAt(UIWaveController& bar, float countdown) {
    bar.Owner().Get<WaveController>()->waveTimeActual = countdown;
    Loop::RunFor(1.2f);
    std::string names;
    for (const Object* child : bar.transformParent->Owner().Children()) {
        // Keeps the name from its first underscore, in child order, so WaveIcon_Melee followed by
        // WaveIcon_Spear gives "_Melee_Spear". An icon name without an underscore would make
        // substr throw.
        if (child->name.starts_with("WaveIcon")) names += child->name.substr(child->name.find('_'));
    }
    return names;
}

TEST(WaveBar, AnArmysGroupsFollowTheCountdownUntilTheWaveEnds) {
    UIWaveController& bar = BuildWaveBar();

    using enum UnitType;
    // The three lists take turns as the countdown falls: the first at 60, the second at 40, the
    // third at 20. Two archers give two icons, so equal kinds are not merged.
    bar.SetPhaseAction(BarType::Army, Faction::Wolves, {Sword, Spear}, {Archer, Archer}, {Mounted, Sword, Siege});
    EXPECT_EQ(IconsAt(bar, 60), "_Melee_Spear");
    EXPECT_EQ(IconsAt(bar, 40), "_Ranged_Ranged");
    EXPECT_EQ(IconsAt(bar, 20), "_Mounted_Melee_Siege");
    EXPECT_EQ(bar.transformParent->AnchoredPosition().x, -91);

    bar.SetPhaseInitial();
    EXPECT_EQ(IconsAt(bar, 20), "");
}

TEST(WaveBar, HordesAndElephantsKeepTheirIconsToTheEnd) {
    UIWaveController& bar = BuildWaveBar();
    bar.SetPhaseInitial();
    // The idle text is taken from the bar itself, so the comparison below holds whatever the
    // wording is.
    const std::string idle = bar.textBar->text();
    bar.SetPhaseAction(BarType::Elephants, Faction::Orcs, {}, {}, {});
    EXPECT_EQ(bar.textBar->text(), idle);
    // The three lists are empty here, so the elephant icon has to come from the bar type alone.
    for (const float countdown : {60, 20, 1}) EXPECT_EQ(IconsAt(bar, countdown), "_Elephant");
    EXPECT_EQ(bar.transformParent->SizeDelta(), Vec2(60, 60));

    bar.SetPhaseAction(BarType::Horde, Faction::Goblins, {UnitType::Sword, UnitType::Archer}, {}, {});
    for (const float countdown : {60, 20, 1}) EXPECT_EQ(IconsAt(bar, countdown), "_Melee_Ranged");
    EXPECT_EQ(bar.transformParent->AnchoredPosition().x, -12);
}

TEST(WaveBar, EachArrivingLegionLiftsTheBannersOfThoseBeforeIt) {
    UIWaveController& bar = BuildWaveBar();
    auto& army = Object::Create("WaveRoman").Add<WaveRoman>();
    army.unitTypeSelected.fill(ArmyType::None);
    // The first row is always announced, even when only the second has cohorts.
    army.unitTypeSelected[WaveRoman::kColumns + 3] = ArmyType::Soldier;
    Array<float, 3> start;
    // The resting heights are taken before the phase starts, because every rise is measured from
    // them.
    for (int legion = 0; legion < start.Count(); ++legion) start[legion] = bar.objectsBanner[legion]->LocalPosition().y;
    const auto risen = [&](float countdown) {
        IconsAt(bar, countdown);
        // A second on top of the 1.2 that IconsAt runs gives the banners time to finish their
        // climb before they are measured.
        Loop::RunFor(1);
        std::string rises;
        for (int legion = 0; legion < start.Count(); ++legion) {
            const Object& banner = *bar.objectsBanner[legion];
            rises += banner.ActiveSelf() ? ToText(RoundToInt(banner.LocalPosition().y - start[legion])) + " " : "- ";
        }
        return rises;
    };

    MainController::worldScreen = WorldScreen::Attack;
    bar.SetPhaseAction(BarType::Invasion, Faction::Humans, {}, {}, {});
    EXPECT_EQ(risen(20), "0 0 - ") << "nothing arrives before the attack";
    MainController::worldScreen = WorldScreen::AttackStarted;
    // Each of the first three steps adds 300 to the banners already shown. The first goes from 300
    // to 600 to 900, and the second starts one step later. The third legion has no cohorts, yet
    // the step at 4 still lifts the two others. At 1 nothing more arrives. The steps build on one
    // another and must stay in this order.
    const std::pair<float, const char*> steps[] = {
        {20, "300 0 - "}, {12, "600 300 - "}, {4, "900 600 - "}, {1, "900 600 - "}};
    for (const auto& [countdown, rises] : steps) EXPECT_EQ(risen(countdown), rises) << countdown;
}

TEST(WaveBar, AnInvasionWithoutAnArmyAnnouncesOnlyTheFirstRow) {
    UIWaveController& bar = BuildWaveBar();
    MainController::worldScreen = WorldScreen::Attack;
    bar.SetPhaseAction(BarType::Invasion, Faction::Humans, {}, {}, {});
    EXPECT_TRUE(bar.objectsBanner[0]->ActiveSelf());
    // No WaveRoman is created in this test, so the bar has to cope without cohorts to look up.
    EXPECT_FALSE(bar.objectsBanner[1]->ActiveSelf() || bar.objectsBanner[2]->ActiveSelf());
}

TEST(SideIcons, AnIconShowsOnlyWhenItsOwnerTheSwitchAndTheScreenAllAllow) {
    auto& icons = Object::Create("icons").Add<UIIconManager>();
    icons.iconPanel = icons.Owner().AddChild("panel");
    Object &always = Object::Create("always"), &atHome = Object::Create("atHome");
    // The first icon gets no call to Show, yet it has to be visible once the battle starts. Its
    // two flags let it stay during a battle, while the second icon with both flags off has to go.
    const auto handle = icons.NewIconFromObject(always, {true, true});
    icons.NewIconFromObject(atHome, {false, false})->Show();
    const auto shown = [&] { return std::pair(always.Active(), atHome.Active()); };

    icons.BattleStart(true);
    EXPECT_EQ(shown(), std::pair(true, false));
    icons.BattleEnd(false);
    icons.SetActive(false);
    // The icon is hidden while the switch is off. The choice must be remembered, so that switching
    // on again brings back only the other icon.
    handle->Hide();
    EXPECT_EQ(shown(), std::pair(false, false));
    icons.SetActive(true);
    EXPECT_EQ(shown(), std::pair(false, true));
    MainController::worldScreen = WorldScreen::Attack;
    // The screen was changed by plain assignment and no frame runs here. Showing one icon is
    // expected to apply the new screen to both.
    handle->Show();
    EXPECT_EQ(shown(), std::pair(true, false));
}

}  // namespace
}  // namespace vallum

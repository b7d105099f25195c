#include <gtest/gtest.h>

#include "battle/MainController.h"
#include "battle/WaveController.h"
#include "content/interface/DisplayParts.h"
#include "engine/Loop.h"
#include "interface/UIIconManager.h"
#include "interface/UIWaveController.h"
#include "support/PackagedBalance.h"

namespace vallum {
namespace {

TEST(WaveBar, AnArmysGroupsFollowTheCountdownUntilTheWaveEnds) {
    LoadPackagedBalance();
    Display::RegisterStatsTemplates();
    Object& controller = Object::Create("controller");
    auto& waves = controller.Add<WaveController>();
    waves.SetEnabled(false);
    UIWaveController& bar = Display::BuildWaveBar(controller, Kit::ScreenCanvas("display", 0)).controller;
    const auto iconsAt = [&](float countdown) {
        waves.waveTimeActual = countdown;
        Loop::RunFor(1.2f);
        std::string names;
        for (const Object* child : bar.transformParent->Owner().Children()) {
            if (child->name.starts_with("WaveIcon")) names += child->name.substr(child->name.find('_'));
        }
        return names;
    };

    using enum UnitType;
    bar.SetPhaseAction(BarType::Army, Faction::Wolves, {Sword, Spear}, {Archer, Archer}, {Mounted, Sword, Siege});
    EXPECT_EQ(iconsAt(60), "_Melee_Spear");
    EXPECT_EQ(iconsAt(40), "_Ranged_Ranged");
    EXPECT_EQ(iconsAt(20), "_Mounted_Melee_Siege");
    EXPECT_EQ(bar.transformParent->AnchoredPosition().x, -91);

    bar.SetPhaseInitial();
    EXPECT_EQ(iconsAt(20), "");
}

TEST(SideIcons, AnIconShowsOnlyWhenItsOwnerTheSwitchAndTheScreenAllAllow) {
    auto& icons = Object::Create("icons").Add<UIIconManager>();
    icons.iconPanel = icons.Owner().AddChild("panel");
    Object &always = Object::Create("always"), &atHome = Object::Create("atHome");
    const auto handle = icons.NewIconFromObject(always, {true, true});
    icons.NewIconFromObject(atHome, {false, false})->Show();
    const auto shown = [&] { return std::pair(always.Active(), atHome.Active()); };

    icons.BattleStart(true);
    EXPECT_EQ(shown(), std::pair(true, false));
    icons.BattleEnd(false);
    icons.SetActive(false);
    handle->Hide();
    EXPECT_EQ(shown(), std::pair(false, false));
    icons.SetActive(true);
    EXPECT_EQ(shown(), std::pair(false, true));
    MainController::worldScreen = WorldScreen::Attack;
    handle->Show();
    EXPECT_EQ(shown(), std::pair(true, false));
}

}  // namespace
}  // namespace vallum

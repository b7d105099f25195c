/*
 * Opens windows from code, then works them by taps and checks their labels, the stored boosts and
 * the shared window flag. A window created from a template is initialized with its pack or level
 * before it is read or tapped. The switches for boosts are shown from the stats canvas that the
 * running game already has.
 */
#include "battle/Touch_Battle.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "framework/QuarnInjector.h"
#include "interface/BoostBarController.h"
#include "interface/ItemReloadUIController.h"
#include "interface/UIController.h"
#include "menus/LevelUp.h"
#include "support/WholeGame.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;

/// The windows to which no button leads.
class SpareWindows : public WholeGame {
protected:
    void SetUp() override { StartFrom("middle"); }
};

TEST_F(SpareWindows, TheBoostPackIsSoldUntilTheGemsRunOut) {
    // Sets the duration and keeps it for the later checks, so the "X17 " in the text can be traced
    // to this definition.
    const int waves = ConfigPrefsController::gameBalance.boostDefinitions.back().duration = 17;
    const std::string boost = ConfigPrefsController::gameBalance.boostDefinitions.back().name;
    StorePackDefinition pack;
    pack.name = boost;
    // The price is the whole purse. The first purchase leaves exactly 0 and the second cannot be
    // paid.
    pack.price = Player::playerRubies();
    pack.items = {{"boost", boost}};
    Instantiate("UI/CanvasBoostPack")->Get<ItemReloadUIController>()->Initialize(pack);
    EXPECT_TRUE(Text("boostDescriptionText").starts_with("X17 "));

    Tap("BuyBoosters");
    EXPECT_EQ(Player::playerRubies(), 0);
    // The stock is stored under the boost's name in lower case plus "Boost", so a boost named HP
    // would use "hpBoost".
    EXPECT_EQ(Prefs::GetInt(ToLowerInvariant(boost) + "Boost"), waves);
    Tap("BuyBoosters");
    EXPECT_FALSE(IsShown("BuyBoosters"));
    EXPECT_EQ(Prefs::GetInt(ToLowerInvariant(boost) + "Boost"), waves);
    // Leaving by the back key has to return to a game that can still start a wave.
    Input::FeedKey(Key::Back);
    Loop::RunFor(0.5f);
    Tap("nextWaveButton");
    EXPECT_TRUE(IsShown("buttonDefenceUnits0"));
}

TEST_F(SpareWindows, TheBoostSwitchesShowTheirStocksAndFlip) {
    Prefs::SetInt("hpBoost", 7);
    Inject<UIController>()->canvasStats->GetBelow<BoostUIController>()->Show();
    Tap("ChangeBoostStatus1");
    EXPECT_EQ(Text("ChangeBoostStatus1"), "7");
    // Only the entry with the button's own number flips.
    EXPECT_EQ(Player::boostsStatus, (Array<bool, 3>{false, true, false}));
}

TEST_F(SpareWindows, TheLevelRewardNamesItselfAndCloses) {
    Instantiate("Windows/CanvasLevelUpReward")->Get<WindowLevelUp>()->InitializeWindow(2);
    EXPECT_EQ(Text("message"), "+1 SOLDIER PER SQUAD");
    EXPECT_TRUE(Touch_Battle::IsWindowBigOpen);
    Tap("ButtonClose");
    EXPECT_FALSE(Touch_Battle::IsWindowBigOpen);
}

}  // namespace
}  // namespace vallum

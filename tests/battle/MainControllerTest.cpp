/*
 * Plays two cases on a whole game started from the state named "fresh", with the controllers taken
 * from Inject. The first runs waves through the main controller and reads two tutorial flags; the
 * second hands it a pending purchase. Both write to static player data or the shared balance
 * before they call the controller.
 */
#include "battle/MainController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "framework/QuarnInjector.h"
#include "services/QuarnEngineIAP.h"
#include "support/WholeGame.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;

class BattleScene : public WholeGame {
protected:
    void SetUp() override { StartFrom("fresh"); }
};

TEST_F(BattleScene, TheFirstArmyAndTheFirstElephantsAreExplainedOnceEvenDuringTheMainLesson) {
    Prefs::SetInt("mainTutorialCompleted", 0);
    Player::tutorialSpecialArmy = Player::tutorialSpecialElephants = false;
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    MainController& battle = *Inject<MainController>();
    // The wave is cancelled at once, but the loop then runs for 6 seconds so that what its start
    // set going can still happen. The flags carry over from call to call.
    const auto explained = [&](int wave) {
        Player::playerWave = wave;
        battle.StartWave(true);
        battle.CancelWave();
        Loop::RunFor(6);
        return std::pair(Player::tutorialSpecialArmy, Player::tutorialSpecialElephants);
    };
    EXPECT_EQ(explained(balance.waveArmyPerWave + 1), std::pair(false, false));
    EXPECT_EQ(explained(balance.waveArmyPerWave), std::pair(true, false));
    EXPECT_EQ(explained(balance.waveElephantPerWave), std::pair(true, true));
}

TEST_F(BattleScene, APurchaseThatCannotBeGrantedYetStillCountsAsTheFirst) {
    // Without items, pack 0 has nothing to grant.
    ConfigPrefsController::gameBalance.gemsPacks[0].items.clear();
    QuarnEngineIAP& purchases = *Inject<QuarnEngineIAP>();
    const int gems = Player::playerRubies();
    purchases.pendingProducts = {0};
    Inject<MainController>()->GivePendingProducts();
    EXPECT_EQ(Player::playerRubies(), gems);
    EXPECT_EQ(Events("Promo_Buy_Any").Count(), 1);
    EXPECT_TRUE(Player::iapBuyedSended());
}

}  // namespace
}  // namespace vallum

/*
 * Console commands that open the two technology windows from templates given at construction, and
 * that take back the castle's upgrades for their price. The window commands do nothing when no
 * UIController can be injected. The reset pays back four building levels one after the other, then
 * saves and rebuilds the home city.
 */
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/UpgradesModel.h"
#include "debug/CommandHolders.h"
#include "interface/UIController.h"
#include "interface/UIUnitsTechnology.h"

namespace vallum {

namespace Progress = PlayerPrefsController;

/// Opens test copies of the technology windows, and refunds the castle.
class DebugPanelsCommand final : public AbstractCommanderHolder {
public:
    DebugPanelsCommand(Template techTree, Template generalTree)
        : debugTechTreePrefab(std::move(techTree)), debugGeneralTreePrefab(std::move(generalTree)) {}

    // Both windows close through the battle display, so they open only where that is.
    void CMD_DEBUGUnitTechTree() {
        if (Inject<UIController>()) Instantiate(debugTechTreePrefab)->Get<UIUnitsTechnology>()->Initialize();
    }
    void CMD_DEBUGGeneralTechTree() {
        if (Inject<UIController>()) Instantiate(debugGeneralTreePrefab);
    }

    void CMD_ResetCastleTechTree() {
        const UpgradesModel& prices = ConfigPrefsController::upgradesModel;
        Refund(Progress::WallLvl, prices.WallPrices());
        Refund(Progress::ArchersLvl, prices.ArcherPrices());
        Refund(Progress::TowerLvl, prices.TowerPrices());
        Refund(Progress::CatapultLvl, prices.CatapultPrices());
        // Saving and rebuilding come after the four refunds, so both find the levels already at 0.
        Progress::SaveBoughtBuilding();
        RebuildHomeCity(false);
    }

    List<DebugCommand> Commands() override {
        return {
            Command("DEBUGUnitTechTree", &DebugPanelsCommand::CMD_DEBUGUnitTechTree),
            Command("DEBUGGeneralTechTree", &DebugPanelsCommand::CMD_DEBUGGeneralTechTree),
            Command("ResetCastleTechTree", &DebugPanelsCommand::CMD_ResetCastleTechTree),
        };
    }

private:
    // Pays back each level bought and sets the level itself to 0 through the reference. With level
    // 3 and prices 10, 20, 30 and 40 it adds 30, 20 and 10, so 60 in all.
    static void Refund(int& level, const List<int>& prices) {
        // A level beyond the price list is cut to the list's length, which keeps the index in
        // range. At level 0 the loop does not run and no money is added.
        for (int bought = std::min(level, prices.Count()) - 1; bought >= 0; --bought) {
            Progress::playerMoney += static_cast<float>(prices[bought]);
        }
        level = 0;
    }

    Template debugTechTreePrefab, debugGeneralTreePrefab;
};

CommandHolder MakeDebugPanelsCommand(Template debugTechTreePrefab, Template debugGeneralTreePrefab) {
    return std::make_shared<DebugPanelsCommand>(std::move(debugTechTreePrefab), std::move(debugGeneralTreePrefab));
}

}  // namespace vallum

#include "data/PlayerPrefsController.h"
#include "debug/CommandHolders.h"

namespace vallum {

namespace Progress = PlayerPrefsController;

/// Lets the events that are sent once for each player be sent again.
class DebugAnaliticsCommand final : public AbstractCommanderHolder {
public:
    void CMD_ResetAnaliticPlayerPrefs() {
        Progress::SetPromoAdClickCount(0);
        Progress::iapBuyedSended = false;
    }

    List<DebugCommand> Commands() override {
        return {
            Command("ResetAnaliticPlayerPrefs", &DebugAnaliticsCommand::CMD_ResetAnaliticPlayerPrefs),
        };
    }
};

CommandHolder MakeDebugAnaliticsCommand() {
    return std::make_shared<DebugAnaliticsCommand>();
}

}  // namespace vallum

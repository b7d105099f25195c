#pragma once

#include "engine/core/Application.h"
#include "support/HomePlay.h"

namespace vallum {

/// A whole-game test of the economy, which starts from the middle of a campaign.
class EconomyPlay : public HomePlay {
protected:
    static constexpr int kHour = 3600, kDay = 24 * kHour;
    /// What the save holds.
    static constexpr int kGems = 500;

    /// The packaged balance, for the test to read, or to change before `Begin`.
    Json balance = Json::parse(Application::ReadAsset("localGameBalance.json"));

    void Begin(Json changes = Json::object()) {
        balance["colonyIncomeTime"] = 1e9;  // Nothing but the test changes the gold.
        WriteFile("services/remote-config.json",
                  Json{{"balance_v3_sufix", "test"}, {"balance_v3_test", balance.dump()}}.dump());
        changes.emplace("playerRubies", kGems);
        Start("middle", changes);
        Run("wait 1");
    }

    int Gems() { return Get("playerRubies"); }
    double Gold() { return Get("playerMoney"); }
    static int GemsIn(const Json& items) {
        int gems = 0;
        for (const Json& item : items) gems += item["item"] == "gems" ? item["amount"].get<int>() : 0;
        return gems;
    }

    /// Confirms the store's sheet and taps through the goods. Returns how many were shown.
    int PayAtTheSheet() {
        Run("until storeBuy; tap storeBuy; until CloseWindow");
        int shown = 0;
        for (; Tappable("CloseWindow"); ++shown) Run("tap CloseWindow; wait 0.3");
        return shown;
    }
    void WatchVideo() { Run("until adClose; wait 3.5; tap adClose; wait 0.5"); }
    void SkipVideo() { Run("until adClose; tap adClose; wait 0.5"); }
    void LookAtTheBank() { Run("drag 500 560 1000 560 0.3; wait 3"); }
};

}  // namespace vallum

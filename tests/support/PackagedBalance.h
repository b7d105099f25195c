#pragma once

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"

namespace vallum {

/// Makes the packaged balance the active one and loads the progress, a new player's unless the store was prepared.
/// Returns the balance, for the test to change.
inline GameBalance& LoadPackagedBalance() {
    ConfigPrefsController::gameBalance = GameBalance::Packaged();
    PlayerPrefsController::LoadInitial(false);
    return ConfigPrefsController::gameBalance;
}

}  // namespace vallum

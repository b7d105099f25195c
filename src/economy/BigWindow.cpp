#include "economy/BigWindow.h"

#include "battle/Touch_Battle.h"
#include "economy/EconomyTools.h"
#include "interface/UIController.h"

namespace vallum {

void BigWindow::Hide() {
    PlaySound(SfxUI::ClickClose);
    // First the flag, or the display could not reopen the window from which the player came.
    Touch_Battle::IsWindowBigOpen = false;
    Owner().SetActive(false);
    Economy::Display().BackFromUpgradeWindow();
}

void BigWindow::OnBackKey() {
    if (!Touch_Battle::IsWindowSmallOpen) CloseStore();
}

}  // namespace vallum

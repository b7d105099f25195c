/*
 * Marks a big window as open and captures the back key, then on closing makes the options and the
 * store available, saves that the tutorial is done, clears the mark and destroys its own object.
 */
#include "tutorials/UIBankTutorialDone.h"

#include "battle/Touch_Battle.h"
#include "data/PlayerPrefsController.h"
#include "engine/input/Input.h"
#include "framework/QuarnInjector.h"
#include "interface/SfxUIController.h"
#include "interface/UIController.h"

namespace vallum {

void UIBankTutorialDone::OnStart() {
    Touch_Battle::IsWindowBigOpen = true;
    Input::CaptureBackKey({this, &UIBankTutorialDone::CloseWindow});
}

void UIBankTutorialDone::CloseWindow() {
    PlayInterfaceSound(SfxUI::ClickDefault);
    Inject<UIController>()->SetOptionsStoreAvailable(true);
    PlayerPrefsController::bankTutorialDone = true;
    Prefs::Flush();
    Touch_Battle::IsWindowBigOpen = false;
    Destroy(Owner());
}

}  // namespace vallum

/*
 * Lets the player try languages before one is stored. A tap changes the highlight and the active
 * translation; closing, by button or back key, saves the code. The window then merely goes away if
 * an earlier choice is unchanged, and otherwise the current scene is loaded again so that its
 * texts are built anew.
 */
#include "menus/UISelectLanguage.h"

#include "battle/Touch_Battle.h"
#include "data/PlayerPrefsController.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "menus/ShellFlags.h"
#include "menus/TranslationsController.h"
#include "services/QuarnEngine.h"

namespace vallum {

void UISelectLanguage::OnCreate() {
    initialLanguage = actualLanguage = Prefs::GetString(kSelectedLanguageKey, "en");
    for (int i = 0; i < kLanguages.Count(); ++i) {
        if (actualLanguage == kLanguages[i].code) languageIndexSelected = i;
    }
    UpdateFlags();
    Initialize();
}

void UISelectLanguage::Initialize() {
    Touch_Battle::IsWindowBigOpen = true;
}

void UISelectLanguage::OnFrame() {
    if (Input::BackPressed()) ButtonPressClose();
}

void UISelectLanguage::ButtonPressLanguage(int languageIndex) {
    languageIndexSelected = languageIndex;
    // An index outside the table moves the highlight but keeps the language.
    if (kLanguages.HasIndex(languageIndex)) actualLanguage = kLanguages[languageIndex].code;
    UpdateFlags();
}

void UISelectLanguage::UpdateFlags() {
    for (int i = 0; i < languageButtons.Count(); ++i) {
        // Button i stands for entry i of kLanguages, so both must keep the same order.
        const bool selected = i == languageIndexSelected;
        languageButtons[i]->label->color = selected ? colorTextSelected : colorTextNormal;
        languageButtons[i]->face->sprite = selected ? imgBtnSelected : imgBtnNormal;
    }
    // Set before the two labels below, which are translated with it.
    Translation::SetLanguage(actualLanguage);
    titleText->SetText(ToUpper(Translate("MAIN/language_title")));
    buttonText->SetText(ToUpper(Translate("PRIVACY/privacy_button_accept")));
}

void UISelectLanguage::ButtonPressClose() {
    // Asked before the write below, after which the key exists in any case.
    const bool hadChosen = Prefs::HasKey(kSelectedLanguageKey);
    Prefs::SetString(kSelectedLanguageKey, actualLanguage);
    PlayerPrefsController::CheckpointSave();
    Translation::SetLanguage(actualLanguage);
    // A first choice reloads even if it is the initial "en", since the scene may have opened in
    // the device's language.
    if (hadChosen && actualLanguage == initialLanguage) return Destroy(Owner());

    Inject<QuarnEngine>()->HideMediationBanner();
    // Cleared before loading, so that the fresh scene does not start out as covered.
    SetSceneCovered(false);
    Scenes::Load(Scenes::Current());
}

}  // namespace vallum

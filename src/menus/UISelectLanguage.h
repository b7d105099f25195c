#pragma once

#include "engine/ui/Button.h"

namespace vallum {

struct Language {
    const char* code;
    /// In the language itself.
    const char* name;
};

/// In the order of the picker's buttons.
inline constexpr Array<Language, 19> kLanguages{{
    {"en", "English"},  {"ru", "Русский"},   {"es", "Español"},    {"it", "Italiano"}, {"de", "Deutsch"},
    {"fr", "Français"}, {"pt", "Português"}, {"nl", "Nederlands"}, {"ca", "Català"},   {"pl", "Polski"},
    {"tr", "Türkçe"},   {"hi", "हिन्दी"},     {"th", "ไทย"},        {"ko", "한국어"},   {"zh", "中文"},
    {"ja", "日本語"},   {"sv", "Svenska"},   {"da", "Dansk"},      {"nb", "Norsk"},
}};

/// The language picker. It shows a language as soon as that is tapped; closing it stores the choice and, if that is a
/// new one, opens the scene afresh.
class UISelectLanguage : public Behaviour {
public:
    List<Handle<Button>> languageButtons;
    Color colorTextSelected, colorTextNormal;
    Sprite imgBtnNormal, imgBtnSelected;
    Handle<Label> titleText, buttonText;

    void Initialize();
    void ButtonPressLanguage(int languageIndex);
    void ButtonPressClose();
    void UpdateFlags();

    void OnCreate() override;
    void OnFrame() override;

private:
    int languageIndexSelected = 0;
    std::string initialLanguage, actualLanguage;
};

}  // namespace vallum

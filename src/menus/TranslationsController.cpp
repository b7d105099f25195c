/*
 * Sets the language of a scene and fills labels with translations. Each label gets its text once,
 * on creation, so a later change of language does not reach it from here.
 */
#include "menus/TranslationsController.h"

#include "engine/storage/Prefs.h"
#include "engine/text/Translation.h"
#include "host/Device.h"

namespace vallum {
namespace {

/// The picker offers five more, which are never chosen unasked.
std::string StartingLanguage() {
    const List<std::string> known{"ca", "nl", "en", "fr", "de", "it", "ja", "ko", "pl", "pt", "ru", "es", "th", "tr"};
    const std::string language = Device::Get().Language();
    // A device set to "sv" is not in the list and starts in English.
    return known.Contains(language) ? language : "en";
}

}  // namespace

void TranslationsController::OnCreate() {
    const bool chosen = Prefs::HasKey(kSelectedLanguageKey);
    Translation::SetLanguage(chosen ? Prefs::GetString(kSelectedLanguageKey, "en") : StartingLanguage());
    if (textLoading) textLoading->SetText(Translate("NORMAL/loading") + "...");
}

void TranslationTextUI::OnCreate() {
    if (const Handle<Label> label = Sibling<Label>()) label->SetText(textPrevious + Translate(textLabel) + textPost);
}

}  // namespace vallum

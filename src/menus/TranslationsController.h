#pragma once

#include "engine/ui/Label.h"

namespace vallum {

inline constexpr auto kSelectedLanguageKey = "selectedLanguage";

/// Chooses the language when a scene opens: the stored one, or else the device's.
class TranslationsController : public Behaviour {
public:
    /// Optional: a label that says "loading".
    Handle<Label> textLoading;

    void OnCreate() override;
};

/// Gives the label of its object a translation between two fixed texts.
class TranslationTextUI : public Behaviour {
public:
    std::string textPrevious, textLabel, textPost;

    void OnCreate() override;
};

}  // namespace vallum

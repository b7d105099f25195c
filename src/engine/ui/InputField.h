#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace vallum {

/// A line of text to type in. A tap gives it the keyboard; Enter or a touch elsewhere takes that away.
class InputField : public Behaviour, public PointerHandler {
public:
    Handle<Label> label;

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    void OnPointerDown(const PointerEvent&) override;
    void OnFrame() override;
    void OnDisable() override { SetFocused(false); }

private:
    void SetFocused(bool focused);
    void Show();

    std::string text_;
    bool focused_ = false;
    std::int64_t touchedInFrame_ = 0;
};

}  // namespace vallum

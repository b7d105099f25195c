/*
 * Collects typed text while focused and mirrors it to the label, with a bar at the end that is not
 * part of the stored text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace vallum {
namespace {

void EraseLastCharacter(std::string& text) {
    // Bytes of the form 10xxxxxx continue a character. For "é", stored as C3 A9, A9 goes first and
    // then C3.
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    Show();
}

void InputField::OnPointerDown(const PointerEvent&) {
    touchedInFrame_ = Time::FrameCount();
    SetFocused(true);
}

void InputField::OnFrame() {
    if (!focused_) return;
    if (Input::Pressed(Key::Backspace)) EraseLastCharacter(text_);
    text_ += Input::TypedText();
    // The touch that gives the focus also begins in this frame, and without the frame number it
    // would take the focus away again at once.
    const bool touchedElsewhere = touchedInFrame_ != Time::FrameCount() &&
                                  std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
    SetFocused(!touchedElsewhere && !Input::Pressed(Key::Enter));
}

void InputField::SetFocused(bool focused) {
    focused_ = focused;
    Show();
}

void InputField::Show() {
    if (label) label->SetText(focused_ ? text_ + "|" : text_);
}

}  // namespace vallum

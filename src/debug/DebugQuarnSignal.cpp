/*
 * Builds the signal inspector's list from dataActiveSignals and reads source places out of stack
 * traces. Each frame DebugQuarnSignal checks for the swipe, then rebuilds the whole list if it is
 * marked dirty or its length no longer fits. A rebuild destroys the old entries and stacks new
 * ones downwards, where each DebugWindowSignal adds its own callback lines and reports through
 * offsetY how much room they took.
 */
#include "debug/DebugQuarnSignal.h"

#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/ui/Label.h"

namespace vallum {

std::optional<SourcePlace> DebugUtils::GetParentClassAndLine(std::string_view stackTrace) {
    const List<std::string> lines = Split(stackTrace, '\n', EmptyParts::Drop);
    if (lines.empty()) return std::nullopt;
    // If there is no backslash, rfind gives npos and adding 1 wraps it to 0, so the whole line is
    // kept.
    const std::string place = lines.back().substr(lines.back().rfind('\\') + 1);
    const std::size_t colon = place.rfind(':'), end = place.rfind(')');
    // A missing colon is npos, which is larger than any found bracket, so this one comparison
    // rejects it too. In "Name.cpp:12)" the colon is at 8 and the bracket at 11, which leaves two
    // characters, "12", to parse.
    if (end == place.npos || colon > end) return std::nullopt;
    const std::optional<int> line = TryParseInt(place.substr(colon + 1, end - colon - 1));
    if (!line) return std::nullopt;
    return SourcePlace{place.substr(0, place.rfind('.')), *line};
}

void DebugWindowSignal::SetSignalData(const QuarnSignalDebugData& data) {
    signalData_ = data;
    RefreshWindow();
}

void DebugWindowSignal::RefreshWindow() {
    mainText->SetText(FormatText("Signal | From: {0}:{1}", signalData_.className, signalData_.classLine));
    float heightAbove = Sibling<Widget>()->SizeDelta().y;
    for (const QuarnSignalCallbackDebugData& callback : signalData_.callbackDebug) {
        offsetY += heightAbove;
        Widget& line = *Instantiate(debugTextCallback, &Owner())->Get<Widget>();
        line.SetAnchoredPosition({0, -offsetY});
        line.Owner().GetBelow<Label>()->SetText(
            FormatText("\tCallback | From: {0}:{1}", callback.className, callback.classLine));
        heightAbove = line.SizeDelta().y;
    }
}

void DebugQuarnSignal::OnFrame() {
    if (isGestureDone()) mainWindow->SetActive(!mainWindow->ActiveSelf());
    // The count notices added or removed records. A record changed in place leaves the count
    // alike, so whoever changes it must set dirty.
    if (std::exchange(dirty, false) || dataActiveSignals.Count() != signalWindows.Count()) RefreshWindow();
}

bool DebugQuarnSignal::isGestureDone() {
    if (Input::Touches().Count() != fingerCountTouch) {
        gestureLength = 0;
        return false;
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsOver()) {
            // Lifting a finger ends the swipe and allows the next one to count.
            gestureLength = 0;
            gestureAlreadyDone = false;
        } else {
            gestureLength += std::abs(touch.delta.y);
        }
    }
    // The flag is set only once the distance is passed, because && skips the exchange before that.
    // Three fingers that move 34 pixels each give 102, which passes 100 and fires once until a
    // finger lifts.
    return gestureLength > gestureDistance && !std::exchange(gestureAlreadyDone, true);
}

void DebugQuarnSignal::RefreshWindow() {
    DestroyAllWindows();
    CreateWindows();
}

void DebugQuarnSignal::DestroyAllWindows() {
    for (Object* window : std::exchange(signalWindows, {})) Destroy(window);
}

void DebugQuarnSignal::CreateWindows() {
    float width = 0, height = 0;
    for (const QuarnSignalDebugData& record : dataActiveSignals) {
        Object& window = *signalWindows.emplace_back(Instantiate(signalWindowPrefab, &content->Owner()));
        DebugWindowSignal& entry = *window.Get<DebugWindowSignal>();
        window.Get<Widget>()->SetAnchoredPosition({0, -height});
        entry.SetSignalData(record);
        width = std::max(width, RoomFor(*window.GetBelow<Label>()));
        // Must follow SetSignalData, which is what sets the entry's offsetY.
        height += window.Get<Widget>()->SizeDelta().y + entry.offsetY;
    }
    content->SetSizeDelta({width, height});
}

float DebugQuarnSignal::RoomFor(const Label& text) {
    const TextStyle& style = text.style();
    const float letter = MeasureText("D", {.size = style.size, .bold = style.bold, .rich = false}).x;
    // Counts UTF-8 characters rather than bytes by leaving out continuation bytes, so "é" with its
    // two bytes counts once.
    const auto characters = std::ranges::count_if(text.text(), [](char byte) { return (byte & 0xc0) != 0x80; });
    return letter * static_cast<float>(characters);
}

}  // namespace vallum

/*
 * Collects log messages and shows them in a scrolling list with filters, counters, a detail view
 * and the frame rate, next to toggles for the debug settings and command holders. LogMessage only
 * stores a message; OnAfterFrame later updates the counters and, if the container is shown, the
 * list. A fixed set of line widgets is reused, and GetIndexOffset turns the scrollbar's value into
 * the first message shown. Dragging and the wheel only set that value, and its callback runs
 * RefreshLogs.
 */
#include "debug/QuarnReporter.h"

#include "debug/DebugCommanderBehaviour.h"
#include "debug/DebugEnableDisable.h"
#include "debug/DebugScrollbar.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/Toggle.h"
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

constexpr int kMostStashedLines = 10'000;
// Share of the gap to the newest frame time that is closed each frame. From an average of 20 ms, a
// frame of 60 ms moves it to 24 ms.
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr int kLinesPerNotch = 3;
// Counted in bytes, not characters.
constexpr std::size_t kLongestListedText = 125;

struct LogStyle {
    // Index into logFilter and buttonLogTypes, so several log types can share one button.
    int filterGroup;
    Color color;
};
/// By `LogType`.
constexpr Array<LogStyle, 5> kStyles{{
    {2, {0.8f, 0, 0, 0.7f}},
    {2, {0.9f, 0, 0, 0.7f}},
    {1, {1, 0.9f, 0, 0.7f}},
    {0, {0, 0, 0, 0.7f}},
    {2, {1, 0, 0, 0.7f}},
}};

// Cuts at a byte length but never inside a UTF-8 character. For "aé" with length 2 the cut would
// fall on the second byte of "é", so it moves back to 1 and gives "a…".
std::string Shortened(const std::string& text, std::size_t length) {
    if (text.size() <= length) return text;
    while (length > 0 && (text[length] & 0xc0) == 0x80) --length;
    return text.substr(0, length) + "…";
}

void AddSwitch(const Template& look, Object* parent, const std::string& name, bool isOn, Callback<bool> onChange) {
    Toggle& toggle = *Instantiate(look, parent)->GetBelow<Toggle>();
    toggle.Owner().name = name;
    toggle.label->SetText(name);
    toggle.SetOn(isOn);
    // Set after SetOn, so showing the initial state does not call the new callback.
    toggle.onChange = std::move(onChange);
}

}  // namespace

Color QuarnReporter::GetLogTypeColor(LogType type) {
    return kStyles[static_cast<int>(type)].color;
}

int QuarnReporter::GetLogTypeIndex(LogType type) {
    return kStyles[static_cast<int>(type)].filterGroup;
}

void QuarnReporter::OnCreate() {
    // Registered first, so messages logged during the rest of this method are kept too. That works
    // because LogMessage touches no widgets.
    listener_ = Log::AddListener(std::bind_front(&QuarnReporter::LogMessage, this));
    debugConfiguration.LoadDebugConfiguration();
    commanderConfiguration.LoadCommanderConfiguration();
    Owner().KeepAcrossScenes();
    container->SetActive(false);
    extraInfo->SetActive(false);

    for (int line = 0; line < logTextCounts; ++line) {
        Object& object = *Instantiate(textPrefab, logsContainer);
        object.name = fmt::format("logTexts{}", line);
        Widget& widget = *object.Get<Widget>();
        widget.SetAnchoredPosition({0, -widget.SizeDelta().y * line});
        lines_[line] = object.Get<Button>();
        // Captures the row and not a message, as the same row shows different messages when the
        // list scrolls.
        lines_[line]->onClick = {this, [this, line] { ShowExtraInfo(line); }};
    }
    Sibling<DebugEnableDisable>()->switchSignal.AddCallback({this, &QuarnReporter::OnContainerSwitch});
    scrollbar->onValueChanged = {this, &QuarnReporter::RefreshLogs};
}

void QuarnReporter::OnStart() {
    for (int i = 0; i < DebugConfiguration::kNames.Count(); ++i) {
        AddSwitch(settingsTogglePrefab, settingsContainer, DebugConfiguration::kNames[i],
                  debugConfiguration.switches[i], [i](bool value) { debugConfiguration.switches[i] = value; });
    }
    const auto commander = Inject<DebugCommanderBehaviour>();
    // Without a commander the settings toggles above still exist; only the holder toggles are
    // missing.
    if (!commander) return;
    commander->SetCommands();
    for (const auto& holder : commander->commandHolders) {
        AddSwitch(debugCommanderTogglePrefab, debugCommanderContainer, holder->ClassName(), holder->enabled,
                  std::bind_front(ChangeCommanderValue, holder->ClassName()));
    }
}

void QuarnReporter::ChangeCommanderValue(const std::string& holder, bool enabled) {
    // Erasing first keeps a holder from being listed twice when it is enabled again.
    std::erase(commanderConfiguration.enabledDebugCommands, holder);
    if (enabled) commanderConfiguration.enabledDebugCommands.push_back(holder);
    // A file that was written meanwhile must not be read over this choice.
    commanderConfiguration.SaveCommanderConfiguration();
}

void QuarnReporter::OnFocus(bool focused) {
    if (focused) return;
    debugConfiguration.SaveDebugConfiguration();
    commanderConfiguration.SaveCommanderConfiguration();
}

void QuarnReporter::OnFrame() {
    deltaTime += (Time::UnscaledDelta() - deltaTime) * kFrameTimeSmoothing;
    // Skipped while the average is 0, which would otherwise be divided by.
    if (deltaTime > 0) FPSText->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

void QuarnReporter::LogMessage(const std::string& message, const std::string& stackTrace, LogType type) {
    stashedLogs.push_back(std::make_shared<LogData>(LogData{message, stackTrace, type, lastIndex++}));
    // Message 10,001 pushes out the oldest one. The counters are not lowered, so they can show
    // more messages than the list holds.
    if (stashedLogs.size() > kMostStashedLines) stashedLogs.pop_front();
    ++counters[static_cast<int>(type)];
    hasNews_ = true;
}

void QuarnReporter::OnAfterFrame() {
    // Many messages in one frame cause a single refresh. The flag is cleared before that work, so
    // a message logged during it is handled on the next frame.
    if (!std::exchange(hasNews_, false)) return;
    RefreshCounters();
    OnContainerSwitch(container->Active());
}

void QuarnReporter::OnContainerSwitch(bool shown) {
    if (shown) RefreshLogs();
}

int QuarnReporter::GetIndexOffset() const {
    // Rounds up, so a value of 0.5 with 9 hidden lines gives 5. The minimum keeps float rounding
    // from going past the last offset.
    return std::min(CeilToInt(scrollbar->value() * HiddenLineCount()), HiddenLineCount());
}

void QuarnReporter::RefreshLogs() {
    filteredLogs.clear();
    for (const Line& line : stashedLogs) {
        if (logFilter[GetLogTypeIndex(line->type)]) filteredLogs.push_back(line);
    }
    const int offset = GetIndexOffset();
    for (int line = 0; line < logTextCounts; ++line) {
        const bool used = filteredLogs.HasIndex(offset + line);
        // Rows beyond the last filtered message are switched off, so they cannot be clicked
        // either.
        lines_[line]->Owner().SetActive(used);
        if (!used) continue;
        const LogData& log = *filteredLogs[offset + line];
        lines_[line]->face->color = GetLogTypeColor(log.type);
        // Lists the first line only. Without a line break, find gives npos and the limit of 125
        // applies.
        lines_[line]->label->SetText(Shortened(log.message, std::min(kLongestListedText, log.message.find('\n'))));
    }
}

void QuarnReporter::RefreshCounters() {
    const auto count = [this](LogType type) { return counters[static_cast<int>(type)]; };
    textCounters[0]->SetText(ToText(count(LogType::Log)));
    textCounters[1]->SetText(ToText(count(LogType::Warning)));
    textCounters[2]->SetText(ToText(count(LogType::Error) + count(LogType::Exception)));
}

void QuarnReporter::ToggleFilterLog(int group) {
    logFilter[group] = !logFilter[group];
    buttonLogTypes[group]->face->color = logFilter[group] ? filterOnColor : filterOffColor;
    RefreshLogs();
}

void QuarnReporter::Clear() {
    stashedLogs.clear();
    counters.fill(0);
    // Also empties filteredLogs, which still holds the old messages until it is rebuilt.
    RefreshLogs();
    RefreshCounters();
}

void QuarnReporter::ShowExtraInfo(int line) {
    // The index refers to filteredLogs: row 2 at offset 5 selects entry 7. The row must be one in
    // use.
    selectedLogIndex = line + GetIndexOffset();
    extraInfoTitle->SetText(filteredLogs[selectedLogIndex]->message);
    extraInfoStack->SetText(filteredLogs[selectedLogIndex]->stackTrace);
    extraInfo->SetActive(true);
}

void QuarnReporter::CopySelectedLogToClipboard() const {
    // The list may have been cleared or filtered to fewer entries since the selection, or nothing
    // may be selected yet.
    if (!filteredLogs.HasIndex(selectedLogIndex)) return;
    const LogData& log = *filteredLogs[selectedLogIndex];
    Clipboard::SetText(log.message + "\n\n" + log.stackTrace);
}

void QuarnReporter::OnDrag(const PointerEvent& event) {
    // A drag over the full screen height covers the whole range of the scrollbar, however many
    // messages there are.
    scrollbar->SetValue(scrollbar->value() + event.delta.y / Screen::Height());
}

void QuarnReporter::OnScroll(const PointerEvent& event) {
    // Dividing by the hidden lines makes a notch move the same number of lines in any list: with
    // 150 hidden, 3 / 150 is 0.02. The maximum avoids dividing by 0 when everything fits.
    scrollbar->SetValue(scrollbar->value() - event.wheel * kLinesPerNotch / std::max(1, HiddenLineCount()));
}

}  // namespace vallum

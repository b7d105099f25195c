#pragma once

#include <deque>

#include "debug/DebugConfiguration.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"

namespace vallum {

class Button;
class DebugScrollbar;
class Label;

/// The log viewer of the debug console. It captures every line of the log and shows a few at a time, filtered by type,
/// and it owns the console's switches. It survives scene loads.
class QuarnReporter : public Behaviour, public DragHandler {
public:
    struct LogData {
        std::string message;
        std::string stackTrace;
        LogType type;
        int index;
    };

    static constexpr int logTextCounts = 15;
    /// Plain lines, warnings and errors.
    static constexpr int kFilterGroups = 3;
    static inline DebugConfiguration debugConfiguration;
    static inline CommanderConfiguration commanderConfiguration;

    Handle<Object> container;
    Handle<Label> FPSText;
    /// A line is a button with a face and a label; a switch is a toggle.
    Template textPrefab, settingsTogglePrefab, debugCommanderTogglePrefab;
    Handle<Object> logsContainer, settingsContainer, debugCommanderContainer;
    Array<Handle<Label>, kFilterGroups> textCounters;
    Array<Handle<Button>, kFilterGroups> buttonLogTypes;
    Color filterOnColor, filterOffColor;
    Handle<DebugScrollbar> scrollbar;
    Handle<Object> extraInfo;
    Handle<Label> extraInfoTitle, extraInfoStack;

    void ToggleFilterLog(int group);
    void Clear();
    void ShowExtraInfo(int line);
    void CopySelectedLogToClipboard() const;
    static Color GetLogTypeColor(LogType type);
    static int GetLogTypeIndex(LogType type);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnFocus(bool focused) override;
    void OnQuit() override { OnFocus(false); }
    void OnDestroy() override { Log::RemoveListener(listener_); }
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    using Line = std::shared_ptr<const LogData>;

    void LogMessage(const std::string& message, const std::string& stackTrace, LogType type);
    void RefreshLogs();
    void RefreshCounters();
    void OnContainerSwitch(bool shown);
    int HiddenLineCount() const { return std::max(0, filteredLogs.Count() - logTextCounts); }
    int GetIndexOffset() const;
    static void ChangeCommanderValue(const std::string& holder, bool enabled);

    std::deque<Line> stashedLogs;
    List<Line> filteredLogs;
    /// By `LogType`.
    Array<int, 5> counters;
    Array<bool, kFilterGroups> logFilter{true, true, true};
    Array<Handle<Button>, logTextCounts> lines_;
    int lastIndex = 0;
    int selectedLogIndex = 0;
    float deltaTime = 0;
    /// A line may be logged at any moment, even while drawing, so the view follows at the end of the frame.
    bool hasNews_ = true;
    int listener_ = 0;
};

}  // namespace vallum

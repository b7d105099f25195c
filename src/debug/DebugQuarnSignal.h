#pragma once

#include <optional>

#include "engine/scene/Template.h"

namespace vallum {

class Label;
class Widget;

/// Where in the source something was made.
struct SourcePlace {
    std::string className;
    int classLine = 0;
};

struct QuarnSignalCallbackDebugData : SourcePlace {
    Handle<Entity> signal;
};

struct QuarnSignalDebugData : SourcePlace {
    Handle<Entity> signal;
    List<QuarnSignalCallbackDebugData> callbackDebug;
};

namespace DebugUtils {
/// The place that the last line of a stack trace names, if that ends like "Scripts\Name.cpp:12)".
std::optional<SourcePlace> GetParentClassAndLine(std::string_view stackTrace);
}  // namespace DebugUtils

/// One entry of the signal inspector: a signal with a line for each of its callbacks below it.
class DebugWindowSignal : public Behaviour {
public:
    Handle<Label> mainText;
    Template debugTextCallback;
    /// How far the entry's last line lies below its first.
    float offsetY = 0;

    const QuarnSignalDebugData& signalData() const { return signalData_; }
    void SetSignalData(const QuarnSignalDebugData& data);

private:
    void RefreshWindow();

    QuarnSignalDebugData signalData_;
};

/// The signal inspector, shown and hidden by a swipe of three fingers. It lists what is put into `dataActiveSignals`;
/// the signals do not put themselves there.
class DebugQuarnSignal : public Behaviour {
public:
    static inline bool dirty = true;
    static inline List<QuarnSignalDebugData> dataActiveSignals;

    Handle<Object> mainWindow;
    Template signalWindowPrefab;
    Handle<Widget> content;
    /// In pixels, of all fingers together.
    float gestureDistance = 100;
    int fingerCountTouch = 3;

    void OnCreate() override { Owner().KeepAcrossScenes(); }
    void OnFrame() override;

private:
    /// True once for each swipe.
    bool isGestureDone();
    void RefreshWindow();
    void DestroyAllWindows();
    void CreateWindows();
    /// Room enough for the text in its full size: a broad letter for each of its characters.
    static float RoomFor(const Label& text);

    float gestureLength = 0;
    bool gestureAlreadyDone = false;
    List<Handle<Object>> signalWindows;
};

}  // namespace vallum

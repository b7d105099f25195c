/*
 * Feeds signal records to the debug inspector and reads back the rows it draws, their texts as
 * well as their places; without records its content has no size.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "debug/DebugQuarnSignal.h"
#include "engine/Loop.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/Widget.h"

namespace vallum {
namespace {

DebugQuarnSignal& OpenInspector() {
    RegisterDebugContent();
    DebugQuarnSignal& inspector = *Instantiate("Debug/Console")->Get<DebugQuarnSignal>();
    inspector.mainWindow->SetActive(true);
    return inspector;
}

TEST(SignalInspector, ListsEachRecordWithItsCallbacksBelowIt) {
    DebugQuarnSignal& inspector = OpenInspector();
    // Of the two stack lines the second is taken, and its file name and line number give the
    // Bank:12 expected below.
    const SourcePlace bank = DebugUtils::GetParentClassAndLine("Inner\nOuter (at Scripts\\Bank.cpp:12)\n").value();
    DebugQuarnSignal::dataActiveSignals = {{bank, nullptr, {{{"Icon", 3}}, {{"Window", 4}}}}, {{"Wheel", 5}}};
    Loop::RunFor(0.1f);

    List<std::string> lines;
    float floor = std::numeric_limits<float>::max();
    for (const WidgetReport& widget : Inspector::Widgets()) {
        if (widget.name != "signal") continue;
        lines.push_back(widget.text);
        // The exchange returns the bottom edge of the row before and stores this one's, so each
        // row must begin at or below the end of the last, without overlap.
        EXPECT_LE(widget.rect.max.y, std::exchange(floor, widget.rect.min.y)) << widget.text;
        EXPECT_FALSE(widget.overflows) << widget.text;
    }
    EXPECT_THAT(lines, testing::ElementsAre("Signal | From: Bank:12", "\tCallback | From: Icon:3",
                                            "\tCallback | From: Window:4", "Signal | From: Wheel:5"));
    EXPECT_GT(inspector.content->SizeDelta().x, 0);
}

TEST(SignalInspector, HasNothingToShowWithoutRecords) {
    DebugQuarnSignal& inspector = OpenInspector();
    Loop::RunFor(0.1f);
    EXPECT_EQ(inspector.content->SizeDelta(), Vec2(0));
}

}  // namespace
}  // namespace vallum

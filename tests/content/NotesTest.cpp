/*
 * Runs a started game for thirty seconds in steps of a tenth and reads the widget reports at each
 * step, to see that notes come singly, cover nothing else that is read or pressed, and stay for at
 * least three seconds.
 */
#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/Label.h"
#include "engine/ui/Survey.h"
#include "host/ServiceScreens.h"
#include "support/WholeGame.h"

namespace vallum {
namespace {

bool IsReadOrPressed(const WidgetReport& widget) {
    // A label without text hides nothing when covered, while a button counts whatever it says.
    const Label* label = widget.object->Get<Label>();
    return (label && !label->text().empty()) || widget.object->Get<Button>();
}

using Notes = WholeGame;

TEST_F(Notes, SeveralComeOneAfterAnotherEachForAWhileAndWhereTheyHideNothing) {
    // Its start earns a few achievements at once.
    StartFrom("middle");
    ServiceScreens::showNote("SERVICES/shared", "Ave!");

    struct Shown {
        std::string text;
        float seconds = 0;
    };
    List<Shown> shown;
    constexpr float kStep = 0.1f;
    for (int step = 0; step < 300; ++step) {
        const List<WidgetReport> widgets = Inspector::Widgets();
        List<const WidgetReport*> notes;
        for (const WidgetReport& widget : widgets) {
            if (widget.name == "note") notes.push_back(&widget);
        }
        ASSERT_LE(notes.Count(), 1);
        if (!notes.empty()) {
            const WidgetReport& note = *notes.front();
            // A change of text marks the next note, so two equal notes in a row would count as one
            // with their times added.
            if (shown.empty() || shown.back().text != note.text) shown.push_back({note.text});
            shown.back().seconds += kStep;

            Object& strip = *note.object->Parent();
            for (const WidgetReport& widget : widgets) {
                // The strip's own contents are left out, or the note would be found to cover
                // itself.
                if (widget.object->IsWithin(strip) || !IsReadOrPressed(widget)) continue;
                EXPECT_TRUE(Locate(strip).ScreenRect().Intersection(widget.rect).IsEmpty())
                    << '"' << note.text << "\" covers " << widget.name;
            }
        }
        Loop::RunFor(kStep);
    }

    ASSERT_GE(shown.Count(), 3);
    EXPECT_NE(shown.back().text.find("Ave!"), std::string::npos);
    // The first one had begun before the test looked.
    for (int i = 1; i < shown.Count(); ++i) EXPECT_GE(shown[i].seconds, 3) << shown[i].text;
}

}  // namespace
}  // namespace vallum

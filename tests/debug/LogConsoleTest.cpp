/*
 * Opens the debug console, logs a message of over 3000 characters with a line break, and expects
 * the detail view to show it uncut.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "debug/DebugEnableDisable.h"
#include "debug/QuarnReporter.h"
#include "engine/Loop.h"
#include "engine/ui/Label.h"

namespace vallum {
namespace {

TEST(LogConsole, OpensTheWholeOfALongLine) {
    RegisterDebugContent();
    const Handle<Object> console = Instantiate("Debug/Console");
    console->Get<DebugEnableDisable>()->Switch();
    const std::string message = "A long line:" + std::string(3000, 'x') + "\nand its end";
    Log::Write(LogType::Log, message);
    // Gives the console some frames to take in the message before entry 0 is opened.
    Loop::RunFor(0.1f);

    QuarnReporter& reporter = *console->Get<QuarnReporter>();
    reporter.ShowExtraInfo(0);
    EXPECT_EQ(reporter.extraInfoTitle->text(), message);
}

}  // namespace
}  // namespace vallum

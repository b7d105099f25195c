/*
 * Confirms the save prompt and then the load prompt, and writes cloud statuses by hand to see
 * which of them end the wait. Each row of the table holds a prompt, its confirming method, its
 * progress bar, the statuses that must leave the bar up, and the status that ends it with a
 * message.
 */
#include "engine/scene/Template.h"
#include "framework/QuarnInjector.h"
#include "menus/UIWindowCloud.h"
#include "services/QuarnEngineGPG.h"
#include "support/WholeGame.h"

namespace vallum {
namespace {

/// The cloud's prompts, over a cloud that never answers, so that only the test sets the outcome.
class CloudWindow : public WholeGame {
protected:
    void SetUp() override {
        StartFrom("middle");
        Settings::SetString("faults.cloud", "hang");
    }

    static void Become(CloudStatus status) {
        Inject<QuarnEngineGPG>()->statusCloud = status;
        // The window needs running frames to notice a status that was assigned directly.
        Loop::RunFor(0.5f);
    }
};

struct Watch {
    const char* prompt;
    void (UIWindowCloud::*confirm)();
    const char* bar;
    List<CloudStatus> waitsOn;
    CloudStatus endsOn;
    const char* result;
};

TEST_F(CloudWindow, EachWatchEndsOnlyOnTheOutcomesOfItsOperation) {
    // NO_SAVE_GAME appears in both rows: a save goes on waiting through it, while a load ends on
    // it.
    const Watch watches[] = {
        {"Windows/CloudSave/CanvasCloudSave_PromptSave",
         &UIWindowCloud::ConfirmCloudSave,
         "CLOUD/saving",
         {CloudStatus::LOCAL_PREFERED, CloudStatus::NO_SAVE_GAME},
         CloudStatus::SUCCESS,
         "Your progress is safe in the cloud."},
        {"Windows/CloudSave/CanvasCloudSave_PromptLoad",
         &UIWindowCloud::ConfirmCloudLoad,
         "CLOUD/loading",
         {CloudStatus::LOCAL_PREFERED},
         CloudStatus::NO_SAVE_GAME,
         "There is no saved game in the cloud."},
    };
    for (const Watch& watch : watches) {
        SCOPED_TRACE(watch.prompt);
        (*Instantiate(watch.prompt)->Get<UIWindowCloud>().*watch.confirm)();
        Loop::RunFor(0.5f);
        // These come before the final status, since the bar is gone after that.
        for (const CloudStatus status : watch.waitsOn) {
            Become(status);
            EXPECT_TRUE(IsShown(watch.bar)) << static_cast<int>(status);
        }
        Become(watch.endsOn);
        EXPECT_FALSE(IsShown(watch.bar));
        EXPECT_EQ(Text("message"), watch.result);
        // Closed before the next prompt opens, so that its message is not read for the other one.
        Tap("ButtonPressClose");
    }
}

}  // namespace
}  // namespace vallum

#include <gtest/gtest.h>

#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "content/world/Battlefield.h"
#include "engine/Loop.h"

namespace vallum {
namespace {

/// Each frame takes its share of the glide off. A frame longer than a fifth of a second would take more than all of
/// it, and so throw the camera back the other way, harder with every such frame.
TEST(BattleCamera, AGlideRunsDownWithoutEverTurningBackNotEvenAfterAHitch) {
    MainController::worldScreen = WorldScreen::Upgrade;
    Battlefield::AddCameras();
    Touch_Battle& touch = Object::Create("touch").Add<Touch_Battle>();
    Loop::Frame(0.02f);
    const Object& camera = *touch.cameraTransform;
    const float start = camera.Position().x;

    touch.accumulatedMovementX = 0.1f;
    Loop::Frame(0.02f);
    EXPECT_FLOAT_EQ(touch.accumulatedMovementX, 0.1f * (1 - touch.speedResistance * 0.02f));
    EXPECT_FLOAT_EQ(camera.Position().x, start + 0.1f * 0.02f * touch.speedScroll);

    for (const float hitch : {0.25f, 0.5f, 2.0f}) {
        touch.accumulatedMovementX = 0.1f;
        float x = camera.Position().x;
        for (int frame = 0; frame < 10; ++frame) {
            Loop::Frame(frame == 0 ? hitch : 1 / 30.0f);
            EXPECT_GE(camera.Position().x, x) << hitch;
            x = camera.Position().x;
        }
        EXPECT_EQ(touch.accumulatedMovementX, 0) << hitch;
    }
}

}  // namespace
}  // namespace vallum

/*
 * Drives the interface as a player would, by feeding touches, keys and text and running frames in
 * between, then checks which buttons clicked and where things lie. The fixture gives each test a
 * screen canvas and a string to which every button made by AddButton adds its name. Points are in
 * pixels from the bottom left of the screen, whose middle is at 640, 360 until a test resizes it.
 */
#include "engine/ui/Interface.h"

#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "engine/Loop.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Inspector.h"

namespace vallum {
namespace {

class InterfaceTest : public testing::Test {
protected:
    Button& AddButton(Kit::Parent parent, const std::string& name, const Place& place) {
        // Names are appended, so the string shows the order and number of clicks: two on "a" leave
        // "aa".
        return Kit::TextButton(parent, name, Kit::Hue::Green, "", place, [this, name] { clicks += name; });
    }
    // A frame runs after the touch goes down and after each move, so every position is seen in a
    // frame of its own. From 300 to 380 in 5 frames the finger moves 16 at a time, and it lifts
    // exactly at the end point.
    static void Drag(Vec2 from, Vec2 to, int frames = 5) {
        Input::FeedTouchDown(0, from);
        for (int i = 1; i <= frames; ++i) {
            Loop::Frame(0.03f);
            Input::FeedTouchMove(0, from + (to - from) * (1.0f * i / frames));
        }
        Loop::Frame(0.03f);
        Input::FeedTouchUp(0, to);
        Loop::Frame(0.03f);
    }
    // With no frames the loop is skipped, leaving down, a frame, up and a frame.
    static void Tap(Vec2 point) { Drag(point, point, 0); }
    static Rect RectOf(Kit::Parent part) { return part.object.Get<Widget>()->ScreenRect(); }

    Object& display = Kit::ScreenCanvas("display", Kit::Order::kDisplay);
    std::string clicks;
};

TEST_F(InterfaceTest, AWindowTakesTheTouchesOfAButtonUntilThatIsLifted) {
    Button& button = AddButton(display, "a", Place::At(Anchor::kBottomLeft, {10, 10}, {100, 60}));
    Tap({50, 40});
    EXPECT_EQ(clicks, "a");
    EXPECT_FALSE(Interface::IsOver({600, 40}));

    Kit::Window(Object::Create("window"), {});
    Tap({50, 40});
    EXPECT_EQ(clicks, "a");
    // A button that is covered has no point at which it could be tapped.
    EXPECT_FALSE(Inspector::TapPoint("a"));
    EXPECT_TRUE(Interface::IsOver({600, 40}));

    // A canvas of its own with a high order lifts the button above the window, while the window
    // stays open.
    Canvas& lift = button.Owner().Add<Canvas>(1000);
    Tap(Inspector::TapPoint("a").value());
    EXPECT_EQ(clicks, "aa");
    EXPECT_EQ(Interface::ClicksSoFar().count, 2u);
    EXPECT_EQ(Interface::ClicksSoFar().lastName, "a");

    DestroyNow(&lift);
    EXPECT_FALSE(Inspector::TapPoint("a"));
}

TEST_F(InterfaceTest, NoClickWhenDisabledSlidOffOrDestroyedUnderTheFinger) {
    // Lies in the same place under the other button, so a touch that slipped through would show up
    // as a click on "below".
    AddButton(display, "below", Place::Sized(100, 60));
    Button& button = AddButton(display, "top", Place::Sized(100, 60));
    // The button reaches from 330 to 390 in height, so the finger lifts well outside it.
    Drag({640, 360}, {640, 500});
    button.SetInteractable(false);
    Tap({640, 360});

    button.SetInteractable(true);
    Input::FeedTouchDown(0, {640, 360});
    Loop::Frame(0.03f);
    DestroyNow(&button.Owner());
    Input::FeedTouchUp(0, {640, 360});
    Loop::RunFor(0.1f);
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(Interface::ClicksSoFar().count, 0u);
}

TEST_F(InterfaceTest, AnchorsFollowTheScreenAndRowsSkipHiddenChildren) {
    Object& row = Kit::Row(display, "row", Place::At(Anchor::kTopRight, {-10, -10}, {400, 50}), 10, Anchor::kRight);
    Button& first = AddButton(row, "first", Place::Sized(100, 50));
    Button& second = AddButton(row, "second", Place::Sized(100, 50));
    // The row ends 10 from the right edge of a screen 1280 wide. The second button fills 1170 to
    // 1270, and after a gap of 10 the first ends at 1160.
    EXPECT_EQ(RectOf(first), (Rect{{1060, 660}, {1160, 710}}));

    second.Owner().SetActive(false);
    Screen::SetSize(2560, 1920);
    Loop::Frame(0.03f);
    EXPECT_EQ(first.Owner().Position(), Vec3(2440, 1850, 0));
    // The hidden button gives up its place, so the first moves to the right end. The screen is
    // twice as wide and more than twice as high; the smaller ratio counts, so sizes and margins
    // double.
    EXPECT_EQ(RectOf(first), (Rect{{2340, 1800}, {2540, 1900}}));
}

TEST_F(InterfaceTest, AListClipsGlidesAndTakesASwipeFromItsButtons) {
    ScrollView& list = Kit::ScrollList(display, "list", Place::Sized(200, 200), Axis::Vertical, 0);
    for (int i = 0; i < 20; ++i) AddButton(list.content, std::to_string(i), Place::Sized(180, 60));
    // Five buttons of 60 put this one at least 300 down, outside a list 200 high.
    EXPECT_FALSE(Inspector::TapPoint("5"));

    // The swipe starts on a button, which must lose the touch to the list and not click.
    Drag({640, 300}, {640, 380});
    const float released = list.progress();
    Loop::RunFor(3);
    EXPECT_GT(released, 0);
    EXPECT_GT(list.progress(), released);
    EXPECT_EQ(clicks, "");

    Input::FeedWheel(-50);
    Loop::Frame(0.03f);
    Tap(Inspector::TapPoint("19").value());
    EXPECT_EQ(clicks, "19");

    Drag({640, 300}, {640, 700});
    Loop::RunFor(2);
    // Pulled past its end, the content springs back until its lower edge meets that of the list,
    // at 360 - 100.
    EXPECT_NEAR(RectOf(list.content).min.y, 260, 0.1f);
}

TEST_F(InterfaceTest, AWorldButtonIsTappedWhereTheCameraSeesIt) {
    Object& eye = Object::Create("camera");
    eye.SetPosition({0, 0, -10});
    const Camera& camera = eye.Add<Camera>();
    AddButton(Kit::WorldCanvas(Object::Create("tower"), "sign", {3, 2, 0}), "a", Place::Sized(100, 60));

    // The sign stands off the centre of the view, so this tap must miss; one click in total proves
    // both taps.
    Tap({640, 360});
    Tap(Vec2(camera.WorldToScreen({3, 2, 0})));
    EXPECT_EQ(clicks, "a");
}

TEST_F(InterfaceTest, ALabelShrinksBeforeItOverflows) {
    Label& label = Kit::Text(display, "label", Kit::kLight, Place::Sized(130, 30), "Reinforcements");
    EXPECT_FALSE(label.Overflows());
    label.SetText("Reinforcements are on their way from every province of the realm");
    EXPECT_TRUE(label.Overflows());
}

TEST_F(InterfaceTest, AFieldTakesTypingOnlyWhileItHasTheFocus) {
    InputField& field = Kit::TextField(display, "field", Place::Sized(200, 40));
    Tap({640, 360});
    Input::FeedText("aЖ");
    Loop::Frame(0.03f);
    // The second letter takes two bytes in UTF-8, and Backspace must remove both. The frame before
    // it lets the text arrive first.
    Input::FeedKey(Key::Backspace);
    Loop::Frame(0.03f);
    // A tap outside the field takes the focus away, so the "b" is dropped.
    Tap({10, 10});
    Input::FeedText("b");
    Loop::Frame(0.03f);
    EXPECT_EQ(field.text(), "a");
}

}  // namespace
}  // namespace vallum

/*
 * Tests figures in two ways: by calculation on the rig, clips and steps behind them, and by pixels
 * from Renderer::Capture. The pixel tests put a camera in the scene first, give an object an
 * Animator and then a figure, and compare captures around a change. Two helpers reduce captures to
 * numbers: where the middle of the drawing lies, and how far two pictures differ.
 */
#include "content/figures/Figures.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/figures/Look.h"
#include "engine/Loop.h"
#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace vallum {
namespace {

TEST(Figures, EachCanBeDressedAndLooksLikeNoOther) {
    std::map<std::string, std::string> owners;
    for (const std::string& id : FigureIds()) {
        const Figure& figure = AddFigure(Object::Create(id), id);
        // emplace keeps an entry that is already there, so for a duplicate drawing first->second
        // still names the earlier figure.
        const auto [first, isNew] = owners.emplace(figure.sprite.Svg(), id);
        EXPECT_TRUE(isNew) << id << " looks like " << first->second;
    }
    EXPECT_THROW(FigurePicture("roman/sword10"), Error);
}

TEST(Figures, APlantedFootStaysWhereItIsOnTheGround) {
    const std::pair<const char*, const char*> feet[] = {
        {"roman/sword4", "foot"}, {"hero/3", "foot"}, {"horse/bay", "hindHoof"}, {"siege/elephant0", "hindFoot"}};
    for (const auto& [id, foot] : feet) {
        const Look& look = Look::Of(id);
        // Place returns its bones in the order of rig.bones, so this index fits its result. The
        // name must exist, as a missing one gives an index past the end.
        const auto bone = std::ranges::find(look.rig.bones, foot, &Bone::name) - look.rig.bones.begin();
        // The ground covered in one cycle. A planted foot must move back within the figure as fast
        // as the figure moves on: with a stride of 2, progress 0.08 brings the figure 0.16
        // forward, so the foot has to be 0.16 further back for the sum to stay the same.
        const float stride = FigureRunSpeed(id) * std::ranges::find(look.rig.clips, "Run", &Clip::name)->seconds;
        const auto onGround = [&](float progress) {
            const float inFigure = look.rig.Place(look.rig.Sample("Run", progress))[bone].origin.x;
            return inFigure * look.scale / 100 + stride * progress;
        };
        for (const float progress : {0.08f, 0.16f, 0.24f}) EXPECT_NEAR(onGround(progress), onGround(0), 0.02f) << id;
    }
}

/// Where the middle of all that is not background lies, from the centre of the screen, y up.
Vec2 DrawnMiddle() {
    const Picture picture = Renderer::Capture();
    Vec3 sum{0};
    // x and y add up positions and z counts the pixels. Rows count downwards, hence the swapped
    // subtraction for y. An empty picture divides 0 by 0, and the NaN fails the comparisons made
    // with it.
    for (int i = 0; i < picture.width * picture.height; ++i) {
        if (picture.bytes[i * 4] > 0) sum += Vec3(i % picture.width, i / picture.width, 1);
    }
    return {sum.x / sum.z - picture.width / 2, picture.height / 2 - sum.y / sum.z};
}

TEST(Figures, FaceAsTheirParentDoesAndPoseAsTheirAnimatorSays) {
    Object& camera = Object::Create("camera");
    camera.SetPosition({0, 0, -4});
    camera.Add<Camera>();
    Object& soldier = Object::Create("soldier");
    Object& look = soldier.AddChild("look");
    Animator& animator = look.Add<Animator>(AnimationGraph{{{"Idle", 1, true}, {"Die"}}});
    AddFigure(look, "horse/white");
    const Vec2 standing = DrawnMiddle();
    // A middle near 0 would also pass the mirror check below, whose tolerance is 2.
    ASSERT_GT(standing.x, 2) << "its head makes it heavier in front";

    look.SetLocalRotation(Euler(0, 200, 0));
    EXPECT_EQ(DrawnMiddle(), standing);
    soldier.SetRotation(Euler(0, 180, 0));
    EXPECT_NEAR(DrawnMiddle().x, -standing.x, 2);

    animator.SetTrigger("Die");
    Loop::RunFor(2);
    EXPECT_LT(DrawnMiddle().y, standing.y * 0.75f);
}

TEST(Figures, HoldEachPoseOnlyWhileNoPointOfThemMovesFurtherThanHalfAPixel) {
    constexpr float kFrame = 1.0f / 30, kHalfPixel = 0.5f;
    const std::pair<const char*, const char*> clips[] = {
        {"roman/spear3", "Idle"}, {"roman/sword4", "Run"}, {"roman/sword4", "Attack"}, {"horse/bay", "Die"}};
    for (const auto& [id, clip] : clips) {
        const FigureModel& model = AddFigure(Object::Create(id), id).Model();
        const Rig& rig = Look::Of(id).rig;
        const float seconds = std::ranges::find(rig.clips, clip, &Clip::name)->seconds;
        for (const float pixelsPerUnit : {0.42f, 0.71f}) {
            SCOPED_TRACE(fmt::format("{} {} at {}", id, clip, pixelsPerUnit));
            const Figure::Steps& steps = Figure::StepsOf(model, clip, pixelsPerUnit);
            EXPECT_LE(steps.shown.Count(), std::ceil(seconds / kFrame)) << "more than one a frame";
            EXPECT_EQ(steps.Shown(steps.At(1)), 1) << "an ended clip holds its last pose";
            for (float progress = 0; progress < 1; progress += 0.001f) {
                const int step = steps.At(progress);
                // bounds holds just the borders between steps: borders 0.3 and 0.6 make three
                // steps, and progress 0.3 already belongs to the second.
                const float begin = step > 0 ? steps.bounds[step - 1] : 0;
                const float end = steps.bounds.HasIndex(step) ? steps.bounds[step] : 1;
                ASSERT_TRUE(begin <= progress && progress < end) << progress;
                // Where it moves faster, a step lasts a frame.
                if ((end - begin) * seconds <= kFrame * 1.2f) continue;
                // Apart measures in units of the figure. With a tenth of slack the limit is 0.55
                // pixels, which at 0.42 pixels per unit is about 1.31 units.
                EXPECT_LE(Figure::Apart(model, clip, progress, steps.Shown(step)) * pixelsPerUnit, kHalfPixel * 1.1f)
                    << progress;
            }
        }
    }
    // One that stands almost still needs few poses.
    const FigureModel& standing = AddFigure(Object::Create("standing"), "roman/spear3").Model();
    // At one pose a frame, 1.8 seconds would take 54; fewer than half of that, 27, are allowed.
    EXPECT_LT(Figure::StepsOf(standing, "Idle", 0.5f).shown.Count(), 1.8f / kFrame / 2);
}

/// The largest difference of any byte, and how many bytes differ by more than a tenth.
std::pair<int, int> Difference(const Picture& one, const Picture& other) {
    int largest = 0, many = 0;
    for (int i = 0; i < one.bytes.Count(); ++i) {
        const int difference = std::abs(one.bytes[i] - other.bytes[i]);
        largest = std::max(largest, difference);
        many += difference > 25;
    }
    return {largest, many};
}

TEST(Figures, LookTheSameKeptWholeAsDrawnPartByPartAndTakeTheirTint) {
    Object& camera = Object::Create("camera");
    camera.SetPosition({0, 0, -4});
    camera.Add<Camera>();
    // Two in the same pose, which share one picture: neither is missing in the frame that makes it.
    const auto graph = std::make_shared<const AnimationGraph>(AnimationGraph{{{"Idle", 1, true}}});
    Object& look = Object::Create("look");
    look.SetPosition({-0.5f, 0, 0});
    look.Add<Animator>(graph);
    Figure& figure = AddFigure(look, "roman/spear3");
    Object& beside = Object::Create("beside");
    beside.SetPosition({0.5f, 0, 0});
    beside.Add<Animator>(graph);
    AddFigure(beside, "roman/spear3");
    Loop::RunFor(0.5f);

    // Drawn part by part when its pose is first seen; then whole, from the frame in which its picture is made.
    const Picture byParts = Renderer::Capture();
    // The loop does not run between the captures, so the pose stays and a difference comes from
    // the way of drawing alone.
    const Picture whole = Renderer::Capture();
    const auto [largest, many] = Difference(whole, byParts);
    EXPECT_GT(largest, 0) << "it is drawn whole";
    EXPECT_LT(many, byParts.bytes.Count() / 2000);
    EXPECT_EQ(Difference(Renderer::Capture(), whole), std::make_pair(0, 0));

    // The tint lowers green and blue but not red, so no green byte, the second of each four, may
    // rise.
    figure.color = Color(1, 0.2f, 0.2f);
    const Picture tinted = Renderer::Capture();
    int greener = 0;
    for (int i = 0; i < tinted.bytes.Count(); i += 4) greener += tinted.bytes[i + 1] > whole.bytes[i + 1];
    EXPECT_EQ(greener, 0);
    EXPECT_GT(Difference(tinted, whole).second, 1000);
}

}  // namespace
}  // namespace vallum

/*
 * Covers cameras, sprites, text, the renderer, the quad batch and the atlas. The renderer tests
 * build a scene, capture it and look at the colour of pixels found by projecting world points
 * through the camera. The batch and atlas tests draw into a target or texture of their own and
 * read it back, so they first open a hidden window for the graphics calls. Several draw the same
 * content in two ways and compare the results.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/Loop.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace vallum {
namespace {

// Angles are pitch, yaw and roll in degrees; a pitch of 35 looks down by that much.
Camera& AddCamera(Vec3 position, Vec3 degrees) {
    Object& object = Object::Create("camera");
    object.SetPosition(position);
    object.SetRotation(Euler(degrees));
    return object.Add<Camera>();
}

Vec3 PixelAt(const Picture& picture, Vec2 point) {
    // Points count from the bottom and the rows of a picture from the top. In a picture of 320 by
    // 180 the point 10, 10 is in row 169, at byte (169 * 320 + 10) * 4. The point must lie inside
    // the picture.
    const int at = ((picture.height - 1 - ToInt(point.y)) * picture.width + ToInt(point.x)) * 4;
    return Vec3(picture.bytes[at], picture.bytes[at + 1], picture.bytes[at + 2]) / 255.0f;
}

/// The strongest channel: 0 for red, 1 for green, 2 for blue.
int HueAt(const Picture& picture, Vec2 point) {
    const Vec3 pixel = PixelAt(picture, point);
    // A channel must be strictly stronger to win, so grey and black count as 2. A check for 0 or 1
    // therefore cannot pass on an empty picture.
    return pixel.r > pixel.g && pixel.r > pixel.b ? 0 : pixel.g > pixel.b ? 1 : 2;
}

TEST(Camera, RaysPassThroughWhatIsSeenAndNarrowScreensKeepTheWidth) {
    Camera& camera = AddCamera({61, 18.5f, -32.7f}, {28, -20, 0});
    camera.fieldOfView = 19;
    const Vec3 gate(45, 0, 0);
    const float share = camera.WorldToScreen(gate).x / Screen::Width();
    Screen::SetSize(1024, 768);
    // From a wide screen to a narrower one, the point keeps its share of the width; the view gains
    // height instead of losing its sides.
    EXPECT_NEAR(camera.WorldToScreen(gate).x / Screen::Width(), share, 1e-4);

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Ray ray = camera.ScreenRay(camera.WorldToScreen(gate));
        // The gate lies at height 0, so this follows the ray to where it meets the ground. The
        // rays of an orthographic camera differ in origin and not in direction, hence both kinds.
        EXPECT_LT(Distance(ray.At(-ray.origin.y / ray.direction.y), gate), 1e-2);
    }
}

TEST(Sprite, ReadsItsMeasuresFromTheRootElement) {
    const Sprite sprite = Sprite::Define("test", [] {
        // The inner element has a pivot too, which must be ignored.
        return R"(<svg viewBox="10 20 40 60" data-pivot="20 70" data-border="4 6"><g data-pivot="0 0"/></svg>)";
    });
    EXPECT_EQ(sprite, Sprite("test"));
    EXPECT_EQ(sprite.Size(), Vec2(40, 60));
    // Measured from the lower left corner of the view box: 20 - 10 across, and 20 + 60 - 70 up.
    EXPECT_EQ(sprite.Pivot(), Vec2(10, 10));
    // Two numbers stand for four sides, each used twice.
    EXPECT_EQ(sprite.Borders(), (Border{4, 6, 4, 6}));
    // A picture that does not exist has no size, and asking for it must not fail.
    EXPECT_EQ(Sprite("no/such/picture").Size(), Vec2(0));
    EXPECT_FALSE(Sprite::Exists("no/such/picture"));
}

TEST(Text, WrapsAndFindsLinksWithoutAWindow) {
    const float width = MeasureText("Read the policy", {}).x;
    // Wraps at exactly the width of the plain words, so tags that took up any room would force a
    // second line.
    const auto linked = ShapeText("Read the <link=p><color=#2040ff>policy</color></link>", {.wrapWidth = width});
    EXPECT_EQ(linked->lines, 1);
    // Links are numbered from 0, and -1 means that there is none at the point.
    EXPECT_EQ(linked->LinkAt({width - 5, 12}), 0);
    EXPECT_EQ(linked->LinkAt({5, 12}), -1);

    const auto wrapped = ShapeText("Read the policy", {.wrapWidth = width - 5});
    EXPECT_EQ(wrapped->lines, 2);
    // The line broke at a space. A line break in the text does not count as a broken word either,
    // but a long word without spaces has to be cut.
    EXPECT_FALSE(wrapped->brokeWord);
    EXPECT_FALSE(ShapeText("one\ntwo", {})->brokeWord);
    EXPECT_TRUE(ShapeText("Befestigungsanlage", {.wrapWidth = 80})->brokeWord);
    // Tags that mean nothing here are shown as they were typed, all seven characters.
    EXPECT_EQ(ShapeText("<a></b>", {})->glyphs.Count(), 7);
    for (const char* word : {"Стена", "दीवार", "กำแพง", "城壁", "성벽"})
        EXPECT_GE(ShapeText(word, {})->glyphs.Count(), 2);
}

TEST(Renderer, MeshesHideSpritesAndCastShadowsAndTheOverlayCoversAll) {
    Screen::SetSize(320, 180);
    const Camera& camera = AddCamera({0, 6, -8}, {35, 0, 0});
    Object& sun = Object::Create("sun");
    // Turned by 90 degrees, the light travels towards positive x and down at 45 degrees. The block
    // is 2 high, so its shadow runs from its side at x = 1 to x = 3.
    sun.SetRotation(Euler(45, 90, 0));
    sun.Add<Light>().intensity = 0.6f;
    Object& block = Object::Create("block");
    block
        .Add<MeshRenderer>("block",
                           [](MeshBuilder m) {
                               m.On(Mesh::Layer::Ground).Box(-kUp, {30, 1, 30}, Color::Green());
                               m.Box(kZero, Vec3(2), Color::Red());
                           })
        .scenery = true;
    Object& card = Object::Create("card");
    card.SetPosition({-1, 1, 1.5f});
    card.Add<SpriteRenderer>(Sprite::White(), 2).color = {0, 0, 1};
    // Particles are there to tempt the drawing into using random numbers.
    Object::Create("smoke").Add<ParticleEmitter>(ParticleSettings{.burst = 5, .size{0.01f}});
    Renderer::SetOverlay([](Painter& painter) {
        // The clip cuts the fill down to 20 by 20: the pixel at 10 is red, and the one at 30 still
        // shows the green ground.
        painter.SetClip({{0, 0}, {20, 20}});
        painter.Fill({{0, 0}, {40, 40}}, Color::Red());
    });
    Loop::Frame(0.1f);

    // Seeded just before the capture, so the next value must be the first one of a fresh generator
    // with the same seed.
    Random::Seed(7);
    Picture picture = Renderer::Capture();
    EXPECT_EQ(Random::Value(), Generator(7).Value()) << "drawing took a number from the rules";
    // The block covers x from -1 to 1 and stands in front of this part of the card, while the
    // point at -1.7 is seen past its side.
    EXPECT_EQ(HueAt(picture, camera.WorldToScreen({-0.5f, 1, 1.5f})), 0);
    EXPECT_EQ(HueAt(picture, camera.WorldToScreen({-1.7f, 1, 1.5f})), 2);
    // The two points lie on either side of the block, the first in its shadow and the second in
    // the light.
    EXPECT_LT(PixelAt(picture, camera.WorldToScreen({2.3f, 0, 0})).g + 0.2f,
              PixelAt(picture, camera.WorldToScreen({-2.3f, 0, 0})).g);
    EXPECT_EQ(HueAt(picture, {10, 10}), 0);
    EXPECT_EQ(HueAt(picture, {30, 10}), 1);

    // The block is marked as scenery, whose drawing is kept between frames, so a move has to make
    // the renderer draw it again.
    block.SetPosition({3, 0, 0});
    picture = Renderer::Capture();
    EXPECT_EQ(HueAt(picture, camera.WorldToScreen({-0.5f, 1, 1.5f})), 2) << "the kept scenery is out of date";
}

TEST(Renderer, AMeshThatMovesAwayLeavesNoDepthBehind) {
    Screen::SetSize(320, 180);
    const Camera& camera = AddCamera({0, 6, -8}, {35, 0, 0});
    Object::Create("ground")
        .Add<MeshRenderer>("ground",
                           [](MeshBuilder m) {
                               m.On(Mesh::Layer::Ground).Box(-kUp, {30, 1, 30}, Color::Green());
                           })
        .scenery = true;
    Object& tower = Object::Create("tower");
    // Not marked as scenery, unlike the ground, so its depth has to be renewed over what is kept.
    tower.Add<MeshRenderer>("tower", [](MeshBuilder m) { m.Box(kZero, {2, 6, 2}, Color::Red()); });
    const Vec3 card(0, 1, 2);
    Object& cardObject = Object::Create("card");
    cardObject.SetPosition(card);
    cardObject.Add<SpriteRenderer>(Sprite::White(), 2).color = {0, 0, 1};
    Loop::Frame(0.1f);

    // Once the scenery is kept, each frame puts back only the depth that moved.
    for (int round = 0; round < 2; ++round) {
        // Capture draws the scene as it stands, so no frame has to run after a move. The tower
        // first hides the card and then uncovers it, twice, since the second round starts with the
        // scenery already kept.
        tower.SetPosition(kZero);
        EXPECT_EQ(HueAt(Renderer::Capture(), camera.WorldToScreen(card)), 0);
        tower.SetPosition({6, 0, 0});
        EXPECT_EQ(HueAt(Renderer::Capture(), camera.WorldToScreen(card)), 2) << "the tower's depth stayed";
    }
}

/// A long shadow: a row of overlapping soft patches, drawn as one picture or patch by patch.
class Shadows : public Drawable {
public:
    bool asOne = true;

    void Draw(WorldPainter&) override {}
    void DrawOnGround(WorldPainter& painter) override {
        constexpr int kCount = 4;
        constexpr float kRadius = 1, kOpacity = 0.6f;
        // Half the row: the patches are centred from 1.5 on the left to 1.5 on the right.
        const Vec3 along = kRight * 1.5f;
        if (asOne) return painter.DrawShadows(Owner().Position(), along, kCount, kRadius, kOpacity);
        for (int i = 0; i < kCount; ++i) {
            // For four patches the factor runs -1, -1/3, 1/3, 1, giving centres at -1.5, -0.5, 0.5
            // and 1.5. There must be at least two, or this divides by zero.
            painter.DrawShadow(Owner().Position() + along * (2.0f * i / (kCount - 1) - 1), kRadius, kOpacity);
        }
    }
};

TEST(Renderer, ARowOfShadowsDrawnAsOnePictureLooksLikeItsPatches) {
    Screen::SetSize(320, 180);
    Camera& camera = AddCamera({0, 6, -8}, {35, 0, 0});
    // Light enough for a shadow to show clearly as a drop in red.
    camera.background = {0.9f, 0.8f, 0.6f};
    Shadows& shadows = Object::Create("shadows").Add<Shadows>();
    Loop::Frame(0.1f);

    shadows.asOne = false;
    const Picture patches = Renderer::Capture();
    shadows.asOne = true;
    const Picture row = Renderer::Capture();
    float most = 0;
    for (int i = 0; i < patches.bytes.Count(); ++i) {
        // Bytes widen to int before the subtraction, so a negative difference does not wrap
        // around. A limit of 0.03 allows 7 steps out of 255.
        most = std::max(most, std::abs(patches.bytes[i] - row.bytes[i]) / 255.0f);
    }
    EXPECT_LT(most, 0.03f);
    // With a radius of 1 the row ends at 2.5, so 2.2 is still inside it and 4 is well outside.
    // These checks keep two blank pictures from passing as alike.
    const Vec2 middle = camera.WorldToScreen(kZero), end = camera.WorldToScreen(kRight * 2.2f);
    const Vec2 beyond = camera.WorldToScreen(kRight * 4.0f);
    EXPECT_LT(PixelAt(row, middle).r + 0.2f, PixelAt(row, beyond).r) << "no shadow";
    EXPECT_LT(PixelAt(row, end).r + 0.2f, PixelAt(row, beyond).r) << "the row is too short";
}

TEST(QuadBatch, DrawsQuadsOutOfOrderOnlyWhereTheyCoverNoCommonPixel) {
    Window::Open(Window::Mode::Hidden);
    const auto texture = [](std::uint32_t rgba) {
        // The new texture is left bound, which the upload on the next line relies on.
        Gl::Texture made = Gl::MakeTexture(GL_RGBA8, 1, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &rgba);
        return made;
    };
    const Gl::Texture red = texture(0xff0000ff), green = texture(0xff00ff00);
    struct Quad {
        GLuint texture;
        float left, right;
    };
    // Half see-through, so that the order of two quads shows where they overlap. The third must stay above the second,
    // the fourth may join the second and the fifth the third; the last covers both of those.
    const Quad quads[] = {{red, 0, 100},     {green, 50, 150}, {red, 120, 200},
                          {green, 300, 400}, {red, 500, 600},  {green, 350, 550}};
    const Vec2 size(640, 4);
    // Returns the pixels of one run. Target, atlas and batch are made afresh each time, so nothing
    // carries over from one run to the other.
    const auto draw = [&](bool outOfOrder) {
        const Gl::Target target(ToInt(size.x), ToInt(size.y));
        target.Bind();
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Atlas atlas;
        QuadBatch batch(atlas);
        const glm::mat4 toPixels = glm::ortho<float>(0, size.x, 0, size.y);
        // Must come before the quads are added. The batch needs the projection and the size in
        // pixels to tell which quads share a pixel.
        if (outOfOrder) batch.SeeThrough(toPixels, size);
        const PackedColor color = QuadBatch::Premultiplied(Color().WithAlpha(0.5f));
        for (const Quad& quad : quads) {
            batch.Add(quad.texture, {{{quad.left, 0, 0}, {0, 0}, color},
                                     {{quad.left, size.y, 0}, {0, 1}, color},
                                     {{quad.right, size.y, 0}, {1, 1}, color},
                                     {{quad.right, 0, 0}, {1, 0}, color}});
        }
        batch.Submit(toPixels);
        List<std::uint8_t> pixels(ToInt(size.x * size.y * 4));
        // Reads from the target, which is still bound and lives until the function returns.
        glReadPixels(0, 0, ToInt(size.x), ToInt(size.y), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    // Blending half-transparent red over green differs from green over red, so one wrong swap
    // changes the bytes.
    EXPECT_EQ(draw(true), draw(false));
}

TEST(Atlas, DrawsEachPictureOfAFrameIntoItsOwnPlaceWhetherStartedAtOnceOrAtTheFlush) {
    Screen::SetSize(320, 180);
    Window::Open(Window::Mode::Hidden);
    const Vec2 size(100, 4);
    const Gl::Target target(ToInt(size.x), ToInt(size.y));
    target.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Atlas atlas;
    atlas.BeginFrame();
    QuadBatch batch(atlas);
    // More pictures than are drawn while the frame is gathered, in an order that shows any mix-up.
    const char* fills[] = {"#f00", "#0f0", "#00f", "#0f0", "#f00", "#00f", "#00f", "#f00", "#0f0"};
    const PackedColor white = QuadBatch::Premultiplied(Color());
    for (int i = 0; i < std::ssize(fills); ++i) {
        // Each picture has its own name, even where colours repeat, so no two can share one place
        // by being the same sprite.
        const Sprite swatch = Sprite::Define(fmt::format("test/swatch-{}", i), [fill = fills[i]] {
            return fmt::format(R"(<svg viewBox="0 0 8 8" xmlns="http://www.w3.org/2000/svg">
                                  <rect width="8" height="8" fill="{}"/></svg>)",
                               fill);
        });
        // The region is known at once, though its picture may be drawn later.
        const Region region = atlas.Exact(swatch, Vec2(8));
        // Swatches are 8 wide and start every 10, so the last ends at 88 of 100 and a stray one
        // would show.
        const float left = i * 10.0f, right = left + 8;
        batch.Add(region.texture, {{{left, 0, 0}, region.uv.min, white},
                                   {{left, size.y, 0}, {region.uv.min.x, region.uv.max.y}, white},
                                   {{right, size.y, 0}, region.uv.max, white},
                                   {{right, 0, 0}, {region.uv.max.x, region.uv.min.y}, white}});
    }
    // Nothing here calls Flush, so pictures still waiting must be drawn before the quads that use
    // them.
    batch.Submit(glm::ortho<float>(0, size.x, 0, size.y));
    Picture picture{ToInt(size.x), ToInt(size.y)};
    picture.bytes.resize(ToInt(size.x * size.y * 4));
    // These rows run from the bottom up while PixelAt expects them from the top. It makes no
    // difference here, as each swatch looks the same at every height.
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    for (int i = 0; i < std::ssize(fills); ++i) {
        // Reads the expected hue from the colour text: in "#0f0" the f is the second digit, which
        // means green.
        const int hue = fills[i][1] == 'f' ? 0 : fills[i][2] == 'f' ? 1 : 2;
        EXPECT_EQ(HueAt(picture, {i * 10 + 4, 2}), hue) << "picture " << i;
    }
}

TEST(Atlas, TakesOverAPictureDrawnAheadAtTheSizeAskedForAndDrawsOthersAnew) {
    Screen::SetSize(320, 180);
    Window::Open(Window::Mode::Hidden);
    // Large enough for a texture of its own, with detail across the whole of it, and each in its own colour.
    const auto define = [](std::string_view name, std::string_view fill) {
        // The colour is copied into a string of its own, since the function may run after the
        // caller's view has ended.
        return Sprite::Define(name, [fill = std::string(fill)] {
            return fmt::format(R"(<svg viewBox="0 0 70 40" xmlns="http://www.w3.org/2000/svg">
                <rect width="70" height="40" fill="#246"/><circle cx="20" cy="20" r="15" fill="{}"/>
                <path d="M30 5 L68 38 L40 36 Z" fill="#5c8" fill-opacity="0.6"/></svg>)",
                               fill);
        });
    };
    const Vec2 size(700, 400);
    // Reads a region back through a temporary framebuffer. It starts at the corner of the texture,
    // which is right only because each picture here has a texture to itself.
    const auto pixelsOf = [&](const Region& region) {
        EXPECT_EQ(region.pixels, size);
        const Gl::Framebuffer framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, region.texture, 0);
        List<std::uint8_t> pixels(ToInt(size.x * size.y * 4));
        glReadPixels(0, 0, ToInt(size.x), ToInt(size.y), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Unbinds the framebuffer before it is destroyed at the end of the function.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return pixels;
    };
    // The same pictures under other names, drawn when they are asked for.
    const char* fills[] = {"#e83", "#38e", "#8e3"};
    List<List<std::uint8_t>> expected;
    {
        Atlas atlas;
        atlas.BeginFrame();
        List<Region> regions;
        for (const char* fill : fills) regions.push_back(atlas.Exact(define(fmt::format("test/{}", fill), fill), size));
        // Draws whatever is still waiting; the textures must not be read before this.
        atlas.Flush();
        // The regions point to textures of this atlas, so their pixels are copied before it goes
        // out of scope.
        for (const Region& region : regions) expected.push_back(pixelsOf(region));
    }
    // If two pictures looked the same, a mix-up further down would go unnoticed.
    ASSERT_NE(expected[0], expected[1]);

    // The first is asked for at once, the second is drawn ahead at its size and the third at another one.
    const Sprite plain = define("test/plain", fills[0]), ahead = define("test/ahead", fills[1]),
                 missed = define("test/missed", fills[2]);
    // Called before the second atlas exists, so what is drawn ahead must wait for whichever atlas
    // asks for it.
    Atlas::DrawAhead(ahead, size);
    // Ten pixels too wide, so it must be drawn anew and not stretched to fit.
    Atlas::DrawAhead(missed, size + Vec2(10, 0));
    Atlas atlas;
    atlas.BeginFrame();
    const Region regions[] = {atlas.Exact(plain, size), atlas.Exact(ahead, size), atlas.Exact(missed, size)};
    atlas.Flush();
    // Compared byte for byte, so a picture drawn ahead must be identical to one drawn on request.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pixelsOf(regions[i]), expected[i]) << "picture " << i;
}

}  // namespace
}  // namespace vallum

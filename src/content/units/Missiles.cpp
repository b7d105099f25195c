/*
 * Builds each missile as a template: a behaviour that flies it, a small swept trigger that finds
 * what it strikes, and a drawable that reads the behaviour to fade once the missile has stuck.
 * Arrows and bolts share the shaft and the streak, while thrown and showered boulders share `Arm`.
 * The two showers are roots that hold many missiles as children, already placed above the ground
 * that they will strike, and keep them in arrays. The drawables refer to the behaviour on the same
 * object, so it has to be added first.
 */
#include "content/units/Missiles.h"

#include "battle/ArrowBehaviour.h"
#include "battle/ArrowBoulderBehaviour.h"
#include "battle/ArrowVoltBehaviour.h"
#include "battle/ArrowsShower.h"
#include "battle/BattleLayer.h"
#include "battle/BouldersShower.h"
#include "content/units/Effects.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace vallum {
namespace {

constexpr float kFadeSeconds = 0.4f;

// Full until the missile sticks, and after that until the last 0.4 seconds: with 0.1 left it is
// 0.25.
float Opacity(const Missile& missile) {
    return missile.IsStucked() ? Clamp01(missile.timeToDestroy / kFadeSeconds) : 1;
}

/// Draws a shaft along the way that its missile flies, or last flew, and fades it out at the end of its stay.
class Shaft : public Drawable {
public:
    /// `axis` is the direction in the object's own space in which it sets out.
    Shaft(const Missile& missile, Sprite sprite, float length, Vec3 axis)
        : missile_(missile), sprite_(sprite), length_(length), heading_(axis) {
        reach = length;
    }

    // Without this the first step would be measured from the world's origin and give a false
    // heading.
    void OnStart() override { last_ = Owner().Position(); }

    void OnAfterFrame() override {
        // Once stuck, the heading stays fixed in the object's own space, so the shaft turns along
        // with the object.
        if (missile_.IsStucked()) return;
        const Vec3 way = Owner().Position() - std::exchange(last_, Owner().Position());
        // Stored in the object's space, because Draw applies the rotation again. A frame without
        // movement keeps the last heading, as a zero vector has no direction to normalise.
        if (way != kZero) heading_ = Inverse(Owner().Rotation()) * way;
    }

    void Draw(WorldPainter& painter) override {
        const Vec3 position = Owner().Position(), along = Normalized(Owner().Rotation() * heading_);
        const Sheet screen = painter.Facing(position);
        // A quarter turn of `along` as seen on the sheet that faces the viewer: an `along` equal
        // to screen.x gives screen.y. This keeps the flat picture broadside to the camera.
        const Vec3 across = Normalized(screen.y * glm::dot(along, screen.x) - screen.x * glm::dot(along, screen.y));
        painter.Draw(sprite_, Sheet{position, along, across}.Scaled(length_ / sprite_.Size().x),
                     Color().WithAlpha(Opacity(missile_)));
    }

private:
    const Missile& missile_;
    Sprite sprite_;
    float length_;
    Vec3 heading_;
    Vec3 last_{0};
};

/// Draws a boulder that rolls as it flies, and its shadow.
class Rock : public Drawable {
public:
    Rock(const Missile& missile, float diameter) : missile_(missile), diameter_(diameter) { reach = diameter; }

    void Draw(WorldPainter& painter) override {
        static const Sprite sprite("effects/boulder");
        constexpr float kDegreesPerUnit = -40;
        const Vec3 position = Owner().Position();
        // The angle comes from the position alone, so the roll stops when the boulder does. One
        // unit onward and half a unit down turn it by 1.5 * -40 = -60 degrees.
        const Affine rolled = Affine::Place({0, 0}, (position.x - position.y) * kDegreesPerUnit);
        const Sheet sheet = painter.Standing(position + kUp * (diameter_ / 5)) * rolled;
        painter.Draw(sprite, sheet.Scaled(diameter_ / sprite.Size().x), Color().WithAlpha(Opacity(missile_)));
    }

    void DrawOnGround(WorldPainter& painter) override {
        painter.DrawShadow(Owner().Position() * Vec3(1, 0, 1), diameter_ * 0.6f, 0.35f * Opacity(missile_));
    }

private:
    const Missile& missile_;
    float diameter_;
};

void AddTip(Object& missile, float radius, Vec3 center = kZero) {
    Collider& tip = missile.Add<SphereCollider>(radius, center, BattleLayer::kMissile);
    // Swept, since a fast missile can cover more than its small tip's width in one step and would
    // skip past a target.
    tip.isTrigger = tip.swept = true;
}

LineRenderer& AddStreak(Object& missile, float width, float opacity) {
    LineRenderer& line = missile.Add<LineRenderer>();
    line.startWidth = width;
    line.endWidth = width / 3;
    line.startColor = Color::Hex(0xfff8e0, opacity);
    line.endColor = line.startColor.WithAlpha(0);
    return line;
}

void BuildArrow(Object& root, const char* picture, float length) {
    ArrowBehaviour& arrow = root.Add<ArrowBehaviour>();
    arrow.timeToDestroy = 1.6f;
    arrow.trail.line = AddStreak(root, 0.05f, 0.5f);
    AddTip(root, 0.06f);
    root.Add<Shaft>(arrow, Sprite(picture), length, kUp);
}

void BuildBolt(Object& root, float length, float radius) {
    ArrowVoltBehaviour& bolt = root.Add<ArrowVoltBehaviour>();
    bolt.forceMove = 1600;
    bolt.timeToDestroy = 2.5f;
    bolt.timeToDestroyNotStucked = 2;
    bolt.trail.line = AddStreak(root, length * 0.08f, 0.7f);
    root.Add<Body>();
    // Lifted, or a flat shot at a man's feet would graze the ground before him.
    AddTip(root, radius, kUp * radius);
    root.Add<Shaft>(bolt, Sprite("effects/bolt"), length, kRight);
}

void Arm(Boulder& boulder, float diameter, float blastRadius, const char* explosion) {
    Object& object = boulder.Owner();
    boulder.timeToDestroy = 2;
    boulder.prefabExplosion = explosion;
    // The blast volume lies on a layer without meetings and begins disabled, so in flight only the
    // 0.1 tip can strike, whatever the boulder's diameter.
    boulder.mySphereCollider = object.AddChild("blast").Add<SphereCollider>(blastRadius, kZero, BattleLayer::kInert);
    boulder.mySphereCollider->SetEnabled(false);
    AddTip(object, 0.1f);
    object.Add<Rock>(boulder, diameter);
}

void BuildBoulder(Object& root, float diameter, float blastRadius, const char* explosion) {
    root.Add<AudioSource>();
    ArrowBoulderBehaviour& boulder = root.Add<ArrowBoulderBehaviour>();
    boulder.sfxHit = Sound::Variants("battle/boulder_hit");
    Arm(boulder, diameter, blastRadius, explosion);
}

/// The points of a sunflower's seeds, which cover a disc on the ground evenly.
Vec3 Scattered(int index, int count, float radius) {
    constexpr float kGoldenAngle = 137.508f;
    // The square root keeps the density even, as area grows with the square of the distance. Of 48
    // points in a radius of 2.6, the first lies 0.27 out and the last 2.59, so none leaves the
    // disc.
    return AngleAxis(kGoldenAngle * index, kUp) * kRight * (radius * std::sqrt((index + 0.5f) / count));
}

void BuildArrowsShower(Object& root) {
    constexpr int kArrows = 48;
    constexpr float kRadius = 2.6f, kSlantDegrees = 32;
    const Quat slant = Euler(0, 0, 180 + kSlantDegrees);
    ArrowsShower& shower = root.Add<ArrowsShower>();
    shower.timeToDestroy = 4;

    Generator chance;
    for (int i = 0; i < kArrows; ++i) {
        // Each arrow is set back from its landing point against its flight, so all come down in
        // the disc but at different times. Its up axis points at (0.53, -0.85): a distance of 10
        // starts it 8.5 high and 5.3 behind in x.
        Object& object =
            root.AddChild("arrow", Scattered(i, kArrows, kRadius) - slant * kUp * chance.Range(9.0f, 21.0f));
        object.SetLocalRotation(slant);
        object.Add<AudioSource>();
        PowerArrowBehaviour& arrow = object.Add<PowerArrowBehaviour>();
        arrow.timeToDestroy = 2;
        arrow.sfxHitSomething = Sound::Variants("battle/arrow_hit");
        AddTip(object, 0.1f);
        object.Add<Shaft>(arrow, Sprite("effects/arrow"), 1.0f, kUp);
        shower.arrowsArray.push_back(object);
    }
}

void BuildBouldersShower(Object& root) {
    constexpr int kBoulders = 6;
    constexpr float kRadius = 2.2f, kLowest = 10, kStagger = 1.8f;
    // The push drives them this far along x for each unit that they fall.
    constexpr float kDrift = 0.18f;
    root.Add<AudioSource>();
    BouldersShower& shower = root.Add<BouldersShower>();
    shower.timeToDestroy = 1.5f;
    shower.sfxStart = Sound("battle/shower_start");
    shower.sfxHit = Sound("battle/shower_hit");

    for (int i = 0; i < kBoulders; ++i) {
        const float height = kLowest + kStagger * i;
        // Heights run from 10 to 19, so the boulders land one after another. Each starts back in x
        // by 0.18 of its height, 1.8 for the lowest, to make up for the push on the way down.
        Object& object = root.AddChild("boulder", Scattered(i, kBoulders, kRadius) + Vec3(-kDrift, 1, 0) * height);
        Body& body = object.Add<Body>();
        body.useGravity = true;
        shower.bouldersRigidbodyArray.push_back(body);

        PowerBoulderBehaviour& boulder = object.Add<PowerBoulderBehaviour>();
        boulder.boulderShower = shower;
        // Matches the boulder's place in bouldersRigidbodyArray, so both must be filled in the
        // same order.
        boulder.boulderIndex = i;
        boulder.particlesToDestroy = AddFlameTrail(object);
        Arm(boulder, 0.8f, 1.1f, Effects::kFieryImpact);
    }
}

}  // namespace

void RegisterMissiles() {
    using namespace Missiles;
    Template::Register(kArrow, [](Object& root) { BuildArrow(root, "effects/arrow", 0.8f); });
    Template::Register(kJavelin, [](Object& root) { BuildArrow(root, "effects/javelin", 1.15f); });
    Template::Register(kBigBolt, [](Object& root) { BuildBolt(root, 1.5f, 0.2f); });
    Template::Register(kSmallBolt, [](Object& root) { BuildBolt(root, 0.85f, 0.08f); });
    Template::Register(kBigBoulder, [](Object& root) { BuildBoulder(root, 0.7f, 1.4f, Effects::kBigImpact); });
    Template::Register(kSmallBoulder, [](Object& root) { BuildBoulder(root, 0.36f, 0.7f, Effects::kSmallImpact); });
    Template::Register("Powers/ArrowsShower", BuildArrowsShower);
    Template::Register("Powers/BouldersShower", BuildBouldersShower);
}

}  // namespace vallum

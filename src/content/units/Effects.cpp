/*
 * Makes the particle effects of the battle, partly as templates and partly as parts added to an
 * existing object. Small functions return ParticleSettings for a common look, others such as Lying
 * and Rising take settings by value and return a changed copy, and Emit turns the result into an
 * emitter on an object. One object may carry several emitters, which is how an impact is put
 * together from crater, ring, dust and chips. RegisterEffects must run before any of the template
 * names is instantiated.
 */
#include "content/units/Effects.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace vallum {
namespace {

// Emit uses order 0 unless told otherwise; these two lie below and above that.
constexpr int kUnderFeet = -2;
constexpr int kAboveFigures = 5;
/// An alpha beyond opaque, with which a particle holds a while before it fades.
constexpr float kHeld = 2.5f;

constexpr Color kDust = Color::Hex(0xe6d2a4);
constexpr Color kStone = Color::Hex(0x9a8f80);
constexpr Color kGold = Color::Hex(0xffd45e);
constexpr Color kFlame = Color::Hex(0xff9a2e);
constexpr Color kBlood = Color::Hex(0xe8402c);
/// The ring under the escorts of the commander, the gladiator, the arcani and the barbarian.
constexpr Array<Color, 4> kHeroColors{{kGold, Color::Hex(0xff6a4a), Color::Hex(0xc08cff), Color::Hex(0x6fd8ff)}};

// Returns the emitter so that a caller can still set what is not in the settings, such as
// sortingBias.
ParticleEmitter& Emit(Object& object, ParticleSettings settings, int sortingOrder = 0) {
    ParticleEmitter& emitter = object.Add<ParticleEmitter>(std::move(settings));
    emitter.sortingOrder = sortingOrder;
    return emitter;
}

// Dust that follows the animation: it starts when the animator enters the state named "Run" and
// stops when it leaves it. The check is made in Draw, so it needs no call from the soldier's code,
// but a renamed state would silence it.
class RunningDust : public ParticleEmitter {
public:
    RunningDust(ParticleSettings particleSettings, Animator& animator)
        : ParticleEmitter(std::move(particleSettings)), animator_(animator) {
        // Matches wasRunning_, which starts as false: nothing is emitted until the first change to
        // running.
        playOnEnable = false;
        sortingBias = -1;
    }

    void Draw(WorldPainter& painter) override {
        const bool running = animator_->State().name == "Run";
        // Acts only on a change, since Play or Stop would otherwise be called on every draw.
        if (std::exchange(wasRunning_, running) != running) running ? Play() : Stop();
        // Drawn even after Stop, so that puffs already in the air can finish.
        ParticleEmitter::Draw(painter);
    }

private:
    Handle<Animator> animator_;
    bool wasRunning_ = false;
};

/// One picture that appears, grows and fades.
ParticleSettings Flourish(const char* picture, float seconds, float size, float growth, Color color) {
    return {.sprite = Sprite(picture),
            .burst = 1,
            .lifetime = {seconds},
            .size = {size},
            .growth = growth,
            .startColor = color,
            .endColor = color.WithAlpha(0)};
}

ParticleSettings Lying(ParticleSettings settings) {
    settings.flat = true;
    return settings;
}

ParticleSettings Rising(ParticleSettings settings, float speed) {
    settings.speed = {speed};
    settings.drag = 2;
    settings.fadeIn = 0.08f;
    settings.follow = true;

    // Replaces the alpha from Flourish but leaves the end colour at 0. If alpha falls evenly from
    // 2.5, it passes 1 after 60 percent of the life, so a sword of 1.8 seconds begins to fade
    // after about 1.1.
    settings.startColor.a = kHeld;
    return settings;
}

// Speeds range from half of the given one up to all of it, and the sparks still have some alpha
// when they end.
ParticleSettings Sparks(int count, float speed, Color color) {
    return {.sprite = Sprite("effects/spark"),
            .burst = count,
            .lifetime = {0.35f, 0.7f},
            .spread = 100,
            .speed = {speed / 2, speed},
            .gravity = 3,
            .drag = 2,
            .size = {0.2f, 0.36f},
            .growth = 0.3f,
            .spin = {-200, 200},
            .startColor = color,
            .endColor = color.WithAlpha(0.3f)};
}

// Sets neither burst nor rate, so the caller has to choose: the fiery impact adds a burst of 8,
// the trail a steady 60 a second.
ParticleSettings Flames(float size) {
    return {.sprite = Sprite("effects/puff"),
            .lifetime = {0.25f, 0.5f},
            .area = Vec3(size / 5),
            .spread = 70,
            .size = {size * 0.7f, size},
            .growth = 0.4f,
            .angle = {0, 360},
            .startColor = Color::Hex(0xffb638),
            .endColor = Color::Hex(0xc8281a, 0.15f)};
}

void BuildImpact(Object& root, float size) {
    // The crater lasts 1.9 seconds, longer than the dust and chips of AddCrash, which are gone
    // after 1.1 at most. The ring is brief, at 0.35.
    Emit(root, Lying(Flourish("effects/crater", 1.9f, size * 1.5f, 1, Color().WithAlpha(kHeld))), kUnderFeet);
    Emit(root, Lying(Flourish("effects/ring", 0.35f, size * 0.6f, 4, kDust)), kUnderFeet);
    AddCrash(root, size, kStone);
}

void BuildFieryImpact(Object& root) {
    BuildImpact(root, 1.1f);
    ParticleSettings fire = Flames(1.1f);
    fire.burst = 8;
    fire.speed = {1.5f, 4};
    // The flames go above the figures, while the crater and ring of the same impact stay under
    // their feet.
    Emit(root, fire, kAboveFigures);
}

void BuildWarCry(Object& root) {
    Emit(root, Flourish("effects/ring", 0.7f, 0.5f, 9, kGold), kAboveFigures);
    Emit(root, Sparks(16, 5, kGold), kAboveFigures);
    Emit(root, Rising(Flourish("effects/sword", 1.8f, 1.1f, 1.3f, Color()), 1.6f), kAboveFigures);
}

void BuildFury(Object& root) {
    Emit(root, {.sprite = Sprite("effects/flame"),
                .rate = 7,
                .loop = true,
                .lifetime = {0.5f, 0.8f},
                .area = {0.3f, 0.3f, 0.2f},
                .speed = {0.9f, 1.4f},
                .size = {0.22f, 0.34f},
                .growth = 0.5f,
                .startColor = kGold,
                .endColor = kBlood.WithAlpha(0.2f),
                .fadeIn = 0.15f,
                .follow = true})
        .sortingBias = 0.3f;
}

void BuildEscortRing(Object& root, Color color) {
    // The burst gives the first ring at once instead of after the first interval. With 1.2 rings a
    // second, each living 1.7, about two are visible at a time.
    Emit(root,
         {.sprite = Sprite("effects/ring"),
          .burst = 1,
          .rate = 1.2f,
          .loop = true,
          .lifetime = {1.7f},
          .size = {0.75f},
          .growth = 1.35f,
          .startColor = color,
          .endColor = color.WithAlpha(0),
          .fadeIn = 0.25f,
          .flat = true,
          .follow = true},
         kUnderFeet);
}

void BuildCriticalHit(Object& root) {
    Emit(root, Rising(Flourish("effects/critical", 0.8f, 0.55f, 1.4f, Color()), 1.2f), kAboveFigures);
    Emit(root, Sparks(5, 2.5f, kFlame), kAboveFigures);
}

void BuildSurrender(Object& root) {
    // The flag has its own object, so the drops start from it and not from the root.
    Object& flag = root.AddChild("flag", kForward * 0.7f);
    flag.Add<SpriteRenderer>(Sprite("effects/white_flag"), 0.6f).billboard = true;
    Emit(flag, {.sprite = Sprite("effects/drop"),
                .rate = 6,
                .loop = true,
                .lifetime = {0.5f},
                .spread = 60,
                .speed = {1.2f, 1.8f},
                .gravity = 6,
                .size = {0.11f}});
}

void BuildTarget(Object& root) {
    // The pulse scales this child, which leaves the root's own scale to whoever places the target.
    Object& mark = root.AddChild("mark");
    mark.Add<SpriteRenderer>(Sprite("effects/target"), 4.0f).sortingOrder = kUnderFeet;
    // Grows by 8 percent in 0.4 seconds and shrinks back in the same time, independent of the
    // game's time scale.
    Tweens::Scale(mark, Vec3(1.08f), 0.4f).With(Ease::InOutSine).PingPong().Unscaled();
}

}  // namespace

void AddRunningDust(Object& soldier, Animator& animator, float size) {
    const ParticleSettings dust{.sprite = Sprite("effects/puff"),
                                .rate = 5,
                                .loop = true,
                                .lifetime = {0.5f, 0.8f},
                                .area = {size / 2, 0, 0.15f},
                                .spread = 40,
                                .speed = {0.2f, 0.5f},
                                .size = {size * 0.5f, size * 0.7f},
                                .growth = 1.8f,
                                .angle = {0, 360},
                                .startColor = kDust.WithAlpha(0.6f),
                                .endColor = kDust.WithAlpha(0),
                                .fadeIn = 0.15f};
    // The puffs start a distance of size behind the soldier and just above the ground; being a
    // child, the emitter moves and turns with him.
    soldier.AddChild("dust", {-size, 0.15f, 0}).Add<RunningDust>(dust, animator);
}

// Size scales the spread, speed and size of the puffs, but not their number. BuildImpact uses this
// too, so a change here shows in each impact.
void AddCrash(Object& object, float size, Color chips) {
    Emit(object, {.sprite = Sprite("effects/puff"),
                  .burst = 9,
                  .lifetime = {0.6f, 1.1f},
                  .area = Vec3(0.3f, 0.05f, 0.3f) * size,
                  .spread = 80,
                  .speed = {1.5f * size, 3.2f * size},
                  .gravity = -0.6f,
                  .drag = 3.5f,
                  .size = {0.5f * size, 0.8f * size},
                  .growth = 1.8f,
                  .angle = {0, 360},
                  .spin = {-40, 40},
                  .startColor = kDust.WithAlpha(0.9f),
                  .endColor = kDust.WithAlpha(0)})
        .sortingBias = size;
    // At size 1.3 the chips fly at 3 to 6.25. Their start and end colours are equal, so they do
    // not fade but vanish at the end of their life.
    Emit(object, {.sprite = Sprite("effects/chip"),
                  .burst = 8,
                  .lifetime = {0.6f, 0.9f},
                  .spread = 45,
                  .speed = {3, 3 + 2.5f * size},
                  .gravity = 13,
                  .size = {0.1f, 0.1f + 0.12f * size},
                  .angle = {0, 360},
                  .spin = {-500, 500},
                  .startColor = chips,
                  .endColor = chips})
        .sortingBias = size;
}

Object& AddFlameTrail(Object& boulder) {
    ParticleSettings fire = Flames(1);
    // At 60 a second and lives of 0.25 to 0.5 seconds, some 22 flames burn at a time. Unlike
    // Rising, this does not set follow.
    fire.rate = 60;
    fire.loop = true;
    Object& trail = boulder.AddChild("flames", kUp * 0.2f);
    Emit(trail, fire).sortingBias = -0.5f;
    return trail;
}

void RegisterEffects() {
    Template::Register(Effects::kSmallImpact, [](Object& root) { BuildImpact(root, 0.65f); });
    Template::Register(Effects::kBigImpact, [](Object& root) { BuildImpact(root, 1.3f); });
    Template::Register(Effects::kFieryImpact, BuildFieryImpact);
    Template::Register("NewParticles/WarCryGeneralSword", BuildWarCry);
    Template::Register("NewParticles/WarCryOnWarrior", BuildFury);
    Template::Register("NewParticles/CriticalHit", BuildCriticalHit);
    Template::Register("NewParticles/Surrender", BuildSurrender);
    Template::Register("Powers/Target", BuildTarget);
    // The number in the path is the index into kHeroColors, so the order of the colours decides
    // which hero gets which ring; a fifth colour would register a fifth path.
    for (int hero = 0; hero < kHeroColors.Count(); ++hero) {
        Template::Register(fmt::format("NewParticles/ParticlesHero_{}", hero),
                           [hero](Object& root) { BuildEscortRing(root, kHeroColors[hero]); });
    }
}

}  // namespace vallum

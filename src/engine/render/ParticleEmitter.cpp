/*
 * Emits particles along a timeline and draws them. Nothing advances between draws: `Draw` first
 * calls `CatchUp`, which makes the particles due since the last call and drops the expired ones,
 * then works out each place directly from the particle's age. Long or uneven frames therefore do
 * not change the paths.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Time.h"

namespace vallum {

ParticleEmitter::ParticleEmitter(ParticleSettings particleSettings)
    : settings(std::move(particleSettings)), chance_(Serial() + 1) {}

double ParticleEmitter::Clock() const {
    return settings.unscaledTime ? Time::UnscaledNow() : Time::Now();
}

void ParticleEmitter::OnEnable() {
    particles_.clear();
    if (playOnEnable) Play();
}

// With a delay the start lies in the future, and `CatchUp` does nothing until then, though
// `IsPlaying` is already true. Particles still alive from an earlier run stay.
void ParticleEmitter::Play() {
    lastTime_ = startTime_ = Clock() + settings.delay;
    stopTime_ = settings.loop ? std::numeric_limits<double>::infinity() : startTime_ + settings.duration;
    lastPosition_ = Owner().Position();
    burstDue_ = true;
    emitted_ = 0;
}

// Can only bring the end forward. Living particles finish their lifetime, and a stop during the
// delay also cancels the burst.
void ParticleEmitter::Stop() {
    stopTime_ = std::min(stopTime_, Clock());
}

bool ParticleEmitter::IsPlaying() const {
    return Clock() < stopTime_;
}

void ParticleEmitter::Emit(double birth, Vec3 origin) {
    const auto pick = [&](ParticleSettings::Range range) { return chance_.Range(range.low, range.high); };
    const auto signedShare = [&] { return chance_.Range(-1.0f, 1.0f); };
    const Vec3 offset = Vec3{signedShare(), signedShare(), signedShare()} * settings.area;

    // Picking the cosine evenly, not the angle, spreads directions evenly over the cone; `spread`
    // is its half angle in degrees.
    const float along = chance_.Range(std::cos(settings.spread * kDegToRad), 1.0f);
    const float around = chance_.Range(0.0f, 2 * kPi), away = std::sqrt(std::max(0.0f, 1 - along * along));
    const Vec3 axis = Normalized(settings.direction);
    // A nearly vertical axis is crossed with `kRight`, as its product with `kUp` would be close to
    // zero.
    const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.y) > 0.9f ? kRight : kUp));
    const Vec3 direction = axis * along + (side * std::cos(around) + glm::cross(axis, side) * std::sin(around)) * away;

    // With `follow` the start is relative to the owner, whose position `Draw` adds later.
    particles_.push_back({birth, pick(settings.lifetime), pick(settings.size), pick(settings.angle),
                          pick(settings.spin), settings.follow ? offset : origin + offset,
                          direction * pick(settings.speed)});
}

void ParticleEmitter::CatchUp(double now) {
    if (now < startTime_) return;
    const Vec3 position = Owner().Position();
    if (std::exchange(burstDue_, false) && startTime_ <= stopTime_) {
        for (int i = 0; i < settings.burst; ++i) Emit(startTime_, position);
    }
    if (settings.rate > 0) {
        // Counts births before `time`: at a rate of 10, 0.25 seconds after the start gives 3, born
        // at 0, 0.1 and 0.2.
        const auto bornBy = [&](double time) {
            return ToInt<std::int64_t>(std::ceil((time - startTime_) * settings.rate));
        };
        // Those that would be gone by now are never made.
        emitted_ = std::max(emitted_, bornBy(now - settings.lifetime.high));
        for (const std::int64_t due = bornBy(std::min(now, stopTime_)); emitted_ < due; ++emitted_) {
            const double birth = startTime_ + emitted_ / static_cast<double>(settings.rate);
            // The origin is taken where the owner was at that birth, so a fast one leaves an even
            // trail instead of clumps.
            Emit(birth, Lerp(lastPosition_, position, InverseLerp(0, now - lastTime_, birth - lastTime_)));
        }
    }
    lastTime_ = now;
    lastPosition_ = position;
    // Runs before drawing, so `life` stays below 1 and no lifetime of zero is divided by.
    std::erase_if(particles_, [&](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
}

void ParticleEmitter::Draw(WorldPainter& painter) {
    const double now = Clock();
    CatchUp(now);

    const Sprite sprite = settings.sprite ? settings.sprite : Sprite::Glow();
    const Vec3 carried = settings.follow ? Owner().Position() : kZero;
    painter.additive = settings.additive;
    for (const Particle& particle : particles_) {
        const float age = now - particle.birth, life = age / particle.lifetime;
        // Distance under a speed that decays exponentially: with a drag of 2, one second carries
        // as far as 0.43 without drag. Gravity is not slowed by it.
        const float coasted = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
        const Vec3 position =
            carried + particle.start + particle.velocity * coasted - kUp * (settings.gravity * age * age / 2);
        Color color = Mix(settings.startColor, settings.endColor, life);
        if (life < settings.fadeIn) color.a *= life / settings.fadeIn;

        const Sheet sheet = settings.flat ? Sheet{position, kRight, kForward} : painter.Standing(position);
        // `size` is the width in world units; the height follows the sprite's proportions.
        const float scale = particle.size * Lerp(1, settings.growth, life) / sprite.Size().x;
        painter.Draw(sprite, sheet * Affine::Place({0, 0}, particle.angle + particle.spin * age, Vec2(scale)), color);
    }
}

}  // namespace vallum

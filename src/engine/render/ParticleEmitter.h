#pragma once

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"

namespace vallum {

/// What an emitter throws out. Directions are the world's, however the emitter is turned; lengths are world units.
struct ParticleSettings {
    /// Each particle takes a value between the two.
    struct Range {
        float low = 0, high = low;
    };

    /// A soft glow when none.
    Sprite sprite;
    /// So many at the start, and then `rate` a second for `duration` seconds, or for ever when it loops.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    float delay = 0;
    Range lifetime{1};

    /// They start within this distance of the emitter along each axis.
    Vec3 area{0};
    Vec3 direction{0, 1, 0};
    /// Degrees away from the direction at most; 180 is every way.
    float spread = 0;
    Range speed{0};
    /// Downwards; below 0 they rise.
    float gravity = 0;
    /// How quickly the starting speed is lost, per second.
    float drag = 0;

    Range size{0.3f};
    /// The size at the end of life, as a multiple.
    float growth = 1;
    Range angle{0};
    /// Degrees a second.
    Range spin{0};
    Color startColor;
    Color endColor{1, 1, 1, 0};
    /// The share of life over which a particle appears.
    float fadeIn = 0;
    float additive = 0;

    /// They lie level, like a ring on the ground, instead of facing the camera.
    bool flat = false;
    /// They move along with the emitter.
    bool follow = false;
    bool unscaledTime = false;
};

/// Dust, sparks, smoke. It plays whenever it is shown, costs nothing in frames that are not drawn and has its own
/// source of chance.
class ParticleEmitter : public Drawable {
public:
    explicit ParticleEmitter(ParticleSettings particleSettings = {});

    ParticleSettings settings;
    bool playOnEnable = true;

    /// From the start.
    void Play();
    /// No more are thrown out; those in the air live on.
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void Draw(WorldPainter& painter) override;

private:
    struct Particle {
        double birth;
        float lifetime, size, angle, spin;
        Vec3 start, velocity;
    };

    double Clock() const;
    void CatchUp(double now);
    void Emit(double birth, Vec3 origin);

    Generator chance_;
    List<Particle> particles_;
    double startTime_ = 0;
    double stopTime_ = 0;
    double lastTime_ = 0;
    Vec3 lastPosition_{0};
    bool burstDue_ = false;
    std::int64_t emitted_ = 0;
};

}  // namespace vallum

#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/AnimationGraph.h"
#include "engine/scene/Behaviour.h"

namespace vallum {

/// Plays an `AnimationGraph`: it keeps the state and its time and fires the events, whether or not anything is drawn.
/// Whoever draws reads `State` and `Progress`, or gives the states a pose function.
///
/// A trigger takes effect later in the same frame, and replaces one that is still waiting. The trigger of the state
/// that is playing starts it again only when that does not loop and is past its first event, or has none.
/// A hidden animator rests, and begins anew in the first state when it is shown.
class Animator : public Behaviour {
public:
    explicit Animator(std::shared_ptr<const AnimationGraph> graph) : graph_(std::move(graph)) {}
    explicit Animator(AnimationGraph graph) : Animator(std::make_shared<const AnimationGraph>(std::move(graph))) {}

    float speed = 1;
    /// Runs on while the game clock is stopped.
    bool unscaled = false;
    /// Runs its pose functions in every frame, drawn or not: for parts whose place the rules read.
    bool posesUndrawn = false;

    void SetGraph(std::shared_ptr<const AnimationGraph> graph);

    /// A trigger that the graph does not know is ignored.
    void SetTrigger(std::string_view name);
    /// Enters a state at once. An unknown name throws.
    void Play(std::string_view state, float progress = 0);
    void SetFloat(std::string_view name, float value);
    /// 0 until it is set.
    float Float(std::string_view name) const;
    /// Adds a listener for the events of that name.
    void On(std::string event, Callback<> call);

    const AnimationState& State() const { return graph_->states[current_.state]; }
    /// How far into the clip it is, from 0 to 1.
    float Progress() const { return current_.progress; }
    /// Where the state before was left, and how long ago; for blending one pose into the next.
    const AnimationState& PreviousState() const { return graph_->states[previous_.state]; }
    float PreviousProgress() const { return previous_.progress; }
    float SecondsInState() const { return secondsInState_; }

    void OnCreate() override;
    void OnDisable() override;

    /// For the loop.
    static void AdvanceAll();
    /// For the drawing, before each frame that it draws.
    static void PoseAll();

private:
    static constexpr int kNone = -1;
    struct Place {
        int state = 0;
        float progress = 0;
    };

    int IndexOf(std::string_view state) const;
    void Enter(int state);
    void TakeTrigger();
    void Advance(float seconds);
    void Pose(float progress) const;
    void Fire(const std::string& event);

    std::shared_ptr<const AnimationGraph> graph_;
    Place current_;
    Place previous_;
    float secondsInState_ = 0;
    int triggered_ = kNone;
    bool begun_ = false;
    /// Counts entries into states, so that a clip notices when a listener has left it.
    unsigned entries_ = 0;
    List<std::pair<std::string, float>> floats_;
    List<std::pair<std::string, Callback<>>> listeners_;
};

}  // namespace vallum

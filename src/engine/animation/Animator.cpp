/*
 * Steps state machines through their clips and fires the events that are passed on the way.
 * `AdvanceAll` gives each running animator its share of the frame: `Advance` first takes a waiting
 * trigger, then spends the time clip by clip. `PoseAll` only applies pose functions and moves no
 * state. Listeners may call back into the animator that fires, so `entries_` is compared around
 * them to notice that the state was left.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace vallum {
namespace {

List<Handle<Animator>> animators;

}  // namespace

void Animator::OnCreate() {
    animators.push_back(this);
}

// Raising `entries_` makes an `Advance` that is under way return if a listener hid the animator.
// Floats and listeners survive; state, progress and a waiting trigger do not.
void Animator::OnDisable() {
    current_ = previous_ = {};
    triggered_ = kNone;
    begun_ = false;
    ++entries_;
}

void Animator::SetGraph(std::shared_ptr<const AnimationGraph> graph) {
    graph_ = std::move(graph);
    // State indices mean nothing in another graph, so they are reset together with the trigger.
    OnDisable();
}

int Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(graph_->states, state, &AnimationState::name);
    return found == graph_->states.end() ? kNone : static_cast<int>(found - graph_->states.begin());
}

void Animator::SetTrigger(std::string_view name) {
    if (const int state = IndexOf(name); state != kNone) triggered_ = state;
}

void Animator::Play(std::string_view state, float progress) {
    const int index = IndexOf(state);
    if (index == kNone) throw Error("\"{}\" has no animation \"{}\"", Owner().name, state);
    Enter(index);
    // A progress of 0 leaves the start that `Enter` took from the state's offset parameter.
    if (progress > 0) current_.progress = Clamp01(progress);
}

void Animator::SetFloat(std::string_view name, float value) {
    std::erase_if(floats_, [&](const auto& parameter) { return parameter.first == name; });
    floats_.emplace_back(name, value);
}

float Animator::Float(std::string_view name) const {
    for (const auto& [parameter, value] : floats_) {
        if (parameter == name) return value;
    }
    return 0;
}

void Animator::On(std::string event, Callback<> call) {
    listeners_.emplace_back(std::move(event), std::move(call));
}

void Animator::Enter(int state) {
    const Place entered{state, Clamp01(Float(graph_->states[state].offsetParameter))};
    // On the first entry there is no earlier pose, so the new place also serves as the previous
    // one.
    previous_ = begun_ ? current_ : entered;
    current_ = entered;
    secondsInState_ = 0;
    begun_ = true;
    ++entries_;
}

// Needs a waiting trigger, since `triggered_` is used as an index.
void Animator::TakeTrigger() {
    const AnimationState& state = State();
    const bool windingUp = !state.events.empty() && current_.progress < state.events.front().at;
    const bool followingThrough = !state.loops && !state.events.empty() && !windingUp && current_.progress < 1;
    // The trigger is not cleared here, so a patient one is tried again at the next advance. With a
    // first event at 0.4, it waits from progress 0.4 until the clip reaches 1.
    if (followingThrough && graph_->states[triggered_].patient) return;

    // Cleared before the decision, so a trigger that is refused below is dropped and not tried
    // again.
    const int wanted = std::exchange(triggered_, kNone);
    if (state.terminal || (wanted == current_.state && (state.loops || windingUp))) return;
    Enter(wanted);
}

void Animator::Advance(float seconds) {
    if (!begun_) Enter(0);
    if (triggered_ != kNone) TakeTrigger();
    secondsInState_ += seconds;

    // A long frame may cover several turns of a loop, or a clip and the one after it.
    constexpr float kShortestClip = 0.001f;
    while (seconds > 0) {
        const AnimationState& state = State();
        const float length = std::max(state.seconds, kShortestClip);
        const float from = current_.progress, to = from + seconds / length;
        // Set before the events fire, so that listeners read the new progress.
        current_.progress = std::min(to, 1.0f);

        const unsigned entry = entries_;
        for (const AnimationEvent& event : state.events) {
            // The start is excluded and the end included, so an event on a frame boundary fires
            // once, and a clip held at 1 repeats none.
            if (event.at <= from || event.at > to) continue;
            // Puts the parts where they are at the event itself, not at the end of the frame.
            if (posesUndrawn) Pose(event.at);
            Fire(event.name);
            if (entries_ != entry) return;
        }
        if (to < 1) return;

        // The time left after the end. A loop of 0.5 s at 0.8 given 0.3 s reaches 1.4, which
        // leaves 0.2 s and ends the next turn at 0.4.
        seconds = (to - 1) * length;
        if (state.loops) {
            current_.progress = 0;
        } else if (!state.next.empty()) {
            Play(state.next);
        } else {
            return;
        }
    }
}

void Animator::Pose(float progress) const {
    if (State().pose) Guarded([&] { State().pose(Owner(), progress); });
}

void Animator::Fire(const std::string& event) {
    const auto keepAlive = graph_;
    for (int i = 0; i < listeners_.Count(); ++i) {
        // The callback is copied, since a listener that calls `On` may move the list while it
        // runs.
        if (listeners_[i].first == event) Guarded(Callback<>(listeners_[i].second));
    }
}

void Animator::AdvanceAll() {
    const float scaled = Time::Delta(), unscaled = Time::UnscaledDelta();
    std::erase_if(animators, [](const auto& animator) { return !animator; });
    // By index, since events create animators.
    for (int i = 0; i < animators.Count(); ++i) {
        Animator* animator = animators[i];
        if (!animator || !animator->Running()) continue;
        Guarded([&] { animator->Advance((animator->unscaled ? unscaled : scaled) * animator->speed); });
        if (animator->posesUndrawn) animator->Pose(animator->Progress());
    }
}

void Animator::PoseAll() {
    for (const Animator* animator : animators) {
        if (animator && animator->Running()) animator->Pose(animator->Progress());
    }
}

}  // namespace vallum

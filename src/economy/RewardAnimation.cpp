/*
 * Pops up a reward's text, which grows, fades and then destroys itself, so that callers have
 * nothing to clean up. The static methods create the object from a template and hand the text to
 * SetData, which starts both tweens from the small scale set in OnCreate.
 */
#include "economy/RewardAnimation.h"

#include "data/ResourcesConstants.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace vallum {
namespace {

constexpr float kGrowSeconds = 1.5f;
constexpr float kFadeSeconds = 0.75f;

}  // namespace

void RewardAnimation::ShowGold(int amount) {
    Instantiate(ResourcesConstants::CANVAS_MONEY_REWARD)->Get<RewardAnimation>()->SetData(amount);
}

void RewardAnimation::Show(const char* templatePath, std::string_view text) {
    Instantiate(templatePath)->Get<RewardAnimation>()->SetData(text);
}

void RewardAnimation::OnCreate() {
    myTransform->Owner().SetLocalScale({0.5f, 0.5f, 0.05f});
}

void RewardAnimation::SetData(int moneyReward) {
    SetData(FormatNumber(moneyReward));
}

void RewardAnimation::SetData(std::string_view reward) {
    textReward->SetText(reward);
    Tweens::Scale(myTransform->Owner(), kOne, kGrowSeconds).With(Ease::InOutQuad).Unscaled();
    // The fade waits for the growth to end, so the object lives for 1.5 + 0.75 = 2.25 seconds.
    // Unscaled time keeps it moving while the game is paused.
    Tweens::Value(Owner(), 1, 0, kFadeSeconds, {this, [this](float alpha) { myTransform->alpha = alpha; }})
        .After(kGrowSeconds)
        .Unscaled()
        .Then({this, [this] { Destroy(Owner()); }});
}

}  // namespace vallum

#pragma once

#include <string_view>

#include "economy/EconomyWidgets.h"

namespace vallum {

/// A reward's amount that grows in the middle of the screen and fades.
class RewardAnimation : public Behaviour {
public:
    Handle<Label> textReward;
    Handle<Widget> myTransform;

    static void ShowGold(int amount);
    /// The template is one of the three kinds of reward.
    static void Show(const char* templatePath, std::string_view text);

    void SetData(int moneyReward);
    void SetData(std::string_view reward);

    void OnCreate() override;
};

}  // namespace vallum

#pragma once

#include <functional>
#include <string>

#include "engine/core/List.h"

namespace vallum {

/// Finds a player's way through the screens. Whatever stands between it and the widget it wants, it acknowledges or
/// closes; it takes what is free and never accepts an offer. It throws, naming what is on the screen, when that leads
/// nowhere.
class Navigator {
public:
    /// The bank's button, which an errand has to swipe into view.
    static constexpr const char* kBank = "ButtonPressUpgradeBank";

    /// Closes things until the condition holds. `goal` names it for the error.
    void ClearUntil(const std::function<bool()>& condition, std::string_view goal);
    /// The same until the widget can be tapped.
    void Reach(const std::string& widget);
    void Press(const std::string& widget);
    /// From the home screen, taps one widget after the other, and comes back. "list/widget" scrolls to it first.
    void Errand(const List<std::string>& widgets);
    /// Ends with the field before the wall in view.
    void GoHome();
    /// Closes the topmost popup or window, if there is one.
    bool CloseSomething();

    [[noreturn]] static void ThrowStuck(std::string_view goal);

    /// The ads that it has sat through.
    int interstitials = 0;

private:
    /// The free hero and the first level of the bank.
    static bool TakeGift();
    static void LookAt(float cameraX);
    static void ScrollTo(const std::string& list, const std::string& widget);
};

}  // namespace vallum

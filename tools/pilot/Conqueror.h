#pragma once

#include <optional>

namespace vallum {

class Navigator;

/// A sensible player on the map. It marches on the cities in the order of their numbers with every card it owns, lets
/// some waves pass before the next march, and more after a defeat. It builds up the colonies that pay back soon.
class Conqueror {
public:
    explicit Conqueror(Navigator& navigator) : navigator_(navigator) {}

    /// While it is, the player saves up for the army.
    bool IsMarchDue() const;
    bool CanPayArmy() const;
    /// From the home screen and back to it. Returns whether the city fell.
    bool March();
    /// The same; it leaves home only if there is something to buy. Returns how many levels it bought.
    int BuildColonies();

private:
    void AwaitMap();
    void OpenCity(int city);
    void FormArmy();
    void GoHome();

    Navigator& navigator_;
    int nextMarch_ = 0;
};

}  // namespace vallum

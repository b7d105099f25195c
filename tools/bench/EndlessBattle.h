#pragma once

namespace vallum {

/// A defence wave that never ends: both sides are kept at full strength, and every defence fires all the time.
class EndlessBattle {
public:
    /// Starts it from the home screen.
    EndlessBattle();

    int soldiersASide = 144;

    void Frame();
    static int Soldiers();

private:
    void Reinforce() const;
    static void Volley();

    int frames_ = 0;
};

}  // namespace vallum

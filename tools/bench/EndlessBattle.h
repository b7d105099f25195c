#pragma once

namespace vallum {

/// A defence wave that never ends: both sides are reinforced, and every defence fires all the time.
class EndlessBattle {
public:
    /// Starts it from the home screen.
    EndlessBattle();

    int soldiersASide = 144;
    /// Defenders come out once a second, which is far more often than a player can afford; when crowded, as fast as the
    /// attackers.
    bool crowded = false;

    void Frame();
    static int Soldiers();

private:
    void Reinforce() const;
    static void Volley();

    int frames_ = 0;
};

}  // namespace vallum

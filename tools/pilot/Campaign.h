#pragma once

#include "pilot/Chronicle.h"
#include "pilot/Conqueror.h"
#include "pilot/Navigator.h"

namespace vallum {

/// Plays the game as a sensible player would, from wherever it stands, an empty data folder included. It reads the
/// game's state as a player reads the screen, but acts by touches alone, and it never pays or watches a video.
/// It throws when it is stuck or the game logs an exception.
class Campaign {
public:
    /// A miser buys only what the tutorial makes him, and gives up at his first defeat.
    enum class Temper { Sensible, Miser };

    explicit Campaign(Temper temper = Temper::Sensible) : temper_(temper) {}

    /// Until that wave is won. Ends on the home screen.
    void PlayThrough(int lastWave);
    /// One try at the next wave, and what there is to do after it. Returns whether it was won.
    bool PlayTry();

    const Chronicle& chronicle() const { return chronicle_; }

private:
    void FollowTutorial();
    void FightWave();
    void Govern(WaveRecord& record);
    void TakeBreak();

    Temper temper_;
    Navigator navigator_;
    Conqueror conqueror_{navigator_};
    Chronicle chronicle_;
};

}  // namespace vallum

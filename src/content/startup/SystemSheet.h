#pragma once

#include "content/kit/Kit.h"

namespace vallum {

/// A screen that lies over the game as another app's would. It outlives scene loads, takes the back key, which
/// answers no, and holds the game clock for as long as it is up.
class SystemSheet : public Behaviour {
public:
    /// Makes a new object with a sheet, and lets `build` give it its looks.
    static void Open(std::string name, Callback<bool> onAnswer, const std::function<void(SystemSheet&)>& build);

    Callback<bool> onAnswer;

    /// Both close it.
    Callback<> Yes() {
        return {this, [this] { Answer(true); }};
    }
    Callback<> No() {
        return {this, [this] { Answer(false); }};
    }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Answer(bool yes);
};

}  // namespace vallum

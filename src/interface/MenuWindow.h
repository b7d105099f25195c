#pragma once

#include "data/Enums.h"
#include "engine/scene/Object.h"

namespace vallum {

/// What the windows of the battle scene have in common: they make interface sounds and heed the back key.
class MenuWindow : public Behaviour {
public:
    void OnEnable() override;
    void OnFrame() override;

protected:
    /// Not called for the press that closed another window and so brought this one back.
    virtual void OnBackKey() = 0;

    static void PlaySound(SfxUI sound);
    /// "LEVEL 7"
    static std::string LevelLine(int level);
    static std::string MaximumText();

private:
    std::int64_t shownInFrame_ = -1;
};

}  // namespace vallum

#pragma once

#include "engine/scene/Object.h"

namespace vallum {

/// The last window of the bank's tutorial. Closing it records that the tutorial was seen.
class UIBankTutorialDone : public Behaviour {
public:
    void CloseWindow();

    void OnStart() override;
};

}  // namespace vallum

#pragma once

#include "content/Content.h"
#include "engine/core/Application.h"
#include "pilot/PreparedSave.h"
#include "support/Platform.h"

namespace vallum {

/// The real game in this process, for tests that must look inside it. The others use `Play`.
class WholeGame : public Platform {
protected:
    WholeGame() { RegisterContent(); }

    /// From a save of tests/play/saves, until the home screen takes touches.
    void StartFrom(const std::string& save) {
        ApplyPreparedSave(Application::AssetFolder() / "../tests/play/saves" / (save + ".json"));
        Start();
        Loop::RunFor(2);
    }
};

}  // namespace vallum

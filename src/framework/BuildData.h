#pragma once

#include "engine/core/Application.h"
#include "engine/text/Strings.h"
#include "framework/SharedAsset.h"

namespace vallum {

struct GeneratedRuntimeBuildData {
    static constexpr int BUNDLE_VERSION_CODE = 2;
};

/// The base of a named list of steps for build tooling.
class AbstractBuildTaskList : public SharedAsset {
public:
    std::string taskListName = "AbstractBuildTaskList";

    virtual void Init() = 0;

    static List<std::string> GetVersionNumbers() { return Split(Application::Version(), '.'); }
};

}  // namespace vallum

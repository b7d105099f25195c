#pragma once

#include <map>
#include <string>

#include "engine/core/List.h"
#include "engine/scene/Callback.h"
#include "host/Service.h"

namespace vallum {

/// Values by key that the maker can change without shipping a new version. Fetched values count once activated.
class RemoteConfig : public Service<RemoteConfig> {
public:
    using Values = std::map<std::string, std::string>;

    static std::unique_ptr<RemoteConfig> MakeStandIn();

    virtual void SetDefaults(Values defaults) = 0;
    virtual void Fetch(double cacheSeconds, Callback<bool> done) = 0;
    virtual void Activate(Callback<> done) = 0;

    /// The activated value, else the default, else the empty text.
    virtual std::string Text(const std::string& key) const = 0;
    virtual bool Flag(const std::string& key) const = 0;
    virtual List<std::string> KeysWithPrefix(const std::string& prefix) const = 0;
};

}  // namespace vallum

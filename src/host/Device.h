#pragma once

#include <string>

#include "engine/core/List.h"
#include "host/Service.h"

namespace vallum {

enum class RuntimePlatform { Android, IPhonePlayer, Other };

/// The phone around the game: what it is, and the ways out of the game.
class Device : public Service<Device> {
public:
    static std::unique_ptr<Device> MakeStandIn();

    virtual RuntimePlatform Platform() const = 0;
    virtual int SdkLevel() const = 0;
    /// A code of two letters, such as "de".
    virtual std::string Language() const = 0;
    virtual std::string UniqueIdentifier() = 0;
    virtual List<std::string> InstalledPackages() const = 0;
    virtual bool HasPlayServices() const = 0;
    virtual bool IsInternetReachable() const = 0;

    virtual void OpenAddress(const std::string& address) = 0;
    virtual void ShareText(const std::string& subject, const std::string& title, const std::string& text) = 0;
};

}  // namespace vallum

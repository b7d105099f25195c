/*
 * Hashes text through Md5Hex and looks a package up in the list that the current Device reports.
 */
#include "framework/Utilities.h"

#include "engine/text/Strings.h"
#include "host/Device.h"

namespace vallum {

std::string MD5Utils::GetMD5StringHash(std::string_view input) {
    return Md5Hex(input);
}

bool AndroidUtils::CheckPackageAppIsPresent(const std::string& package) {
    return Device::Get().InstalledPackages().Contains(package);
}

}  // namespace vallum

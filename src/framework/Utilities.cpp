#include "framework/Utilities.h"

#include "engine/text/Strings.h"

namespace vallum {

std::string MD5Utils::GetMD5StringHash(std::string_view input) {
    return Md5Hex(input);
}

bool AndroidUtils::CheckPackageAppIsPresent([[maybe_unused]] const std::string& package) {
    return false;  // PENDING(Device): whether the device's installed packages contain it
}

}  // namespace vallum

/*
 * Builds request addresses from a configured host and escapes text for use in them.
 */
#include "host/WebClient.h"

#include <fmt/core.h>

#include "engine/storage/Settings.h"

namespace vallum {

std::string WebAddress(std::string_view scheme, const std::string& hostSetting, std::string_view path) {
    const std::string host = Settings::GetString(hostSetting);
    // A host with its own scheme is kept as it is, and the given scheme is ignored.
    if (host.empty() || host.find("://") != std::string::npos) return host + std::string(path);
    return fmt::format("{}://{}{}", scheme, host, path);
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char letter : text) {
        const bool plain = kUnreserved.find(letter) != std::string_view::npos;
        // Works byte by byte: a space becomes %20 and a UTF-8 é becomes %C3%A9. The cast keeps
        // bytes above 127 from turning negative where char is signed.
        encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return encoded;
}

}  // namespace vallum

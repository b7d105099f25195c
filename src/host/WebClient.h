#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Callback.h"
#include "host/Service.h"

namespace vallum {

struct WebResponse {
    /// Empty on success.
    std::string error;
    std::string text;
};

/// GET requests. An address without a host, which is only a path, is answered inside the process.
class WebClient : public Service<WebClient> {
public:
    using Answer = Callback<const WebResponse&>;

    static std::unique_ptr<WebClient> MakeStandIn();

    virtual void Request(const std::string& address, Answer done) = 0;
};

/// The address of `path` on the host that the setting names. The setting may bring a scheme of its own; when it is
/// empty the result is the bare path.
std::string WebAddress(std::string_view scheme, const std::string& hostSetting, std::string_view path);

std::string PercentEncode(std::string_view text);

}  // namespace vallum

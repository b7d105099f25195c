#include "engine/core/Error.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace vallum {

Error::Error(const std::string& message) : std::runtime_error(message), trace_(StackTrace()) {}

std::string StackTrace() {
    constexpr int kDepth = 24;
    void* frames[kDepth];
    const int count = backtrace(frames, kDepth);

    std::string trace;
    for (int i = 1; i < count; ++i) {
        Dl_info info{};
        if (!dladdr(frames[i], &info) || !info.dli_sname) continue;
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
        if (!name) continue;
        const std::string_view function = name.get();
        if (function.starts_with("vallum::Log::") || function.starts_with("vallum::Error::")) continue;
        trace.append(function.substr(0, function.find('('))).push_back('\n');
    }
    return trace;
}

}  // namespace vallum

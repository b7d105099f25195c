/*
 * Turns mangled symbols into readable names, for single types and for the call trace. An `Error`
 * takes its trace while it is constructed, since the frames are gone once the stack has unwound to
 * a handler.
 */
#include "engine/core/Error.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace vallum {
namespace {

std::string Demangle(const char* symbol) {
    // The demangler allocates with malloc, so free has to release the text. It gives null for a
    // name it cannot read, which becomes an empty string.
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string name = text ? text.get() : "";
    constexpr std::string_view kNamespace = "vallum::";
    for (std::size_t at; (at = name.find(kNamespace)) != name.npos;) name.erase(at, kNamespace.size());
    return name;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    return Demangle(type.name());
}

Error::Error(const std::string& message) : std::runtime_error(message), trace_(StackTrace()) {}

std::string StackTrace() {
    constexpr int kDepth = 24;
    void* frames[kDepth];
    const int count = backtrace(frames, kDepth);

    std::string trace;
    // Frame 0 is this function itself.
    for (int i = 1; i < count; ++i) {
        Dl_info info{};
        if (!dladdr(frames[i], &info) || !info.dli_sname) continue;
        const std::string function = Demangle(info.dli_sname);
        if (function.empty() || function.starts_with("Log::") || function.starts_with("Error::")) continue;
        // Drops the parameter list: `Body::Show(float)` becomes `Body::Show`.
        trace.append(function.substr(0, function.find('('))).push_back('\n');
    }
    return trace;
}

}  // namespace vallum

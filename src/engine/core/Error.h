#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace vallum {

/// The game's exception. It remembers where it was thrown, for the exception line of the log.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}

    const std::string& Trace() const { return trace_; }

private:
    std::string trace_;
};

/// The calling functions, innermost first, a line each.
std::string StackTrace();

/// The name of a type as the source spells it, without the namespace.
std::string TypeName(const std::type_info& type);

}  // namespace vallum

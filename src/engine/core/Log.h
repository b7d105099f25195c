#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace vallum {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The log. Lines go to standard error and to every listener. Main thread only.
/// Each writer takes a plain text, or a format and its arguments: `Log::Info("wave {}", wave)`.
namespace Log {

using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

void Write(LogType type, std::string_view message);
void Exception(const std::exception& exception);

/// Returns the number by which the listener is removed again.
int AddListener(Listener listener);
void RemoveListener(int id);
/// A listener for exception lines alone.
void SetCrashReporter(Listener reporter);

/// How many exception lines this process has logged.
int ExceptionCount();

template <LogType Type>
struct Writer {
    void operator()(std::string_view message) const { Write(Type, message); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
        Write(Type, fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }
};

inline constexpr Writer<LogType::Log> Info;
inline constexpr Writer<LogType::Warning> Warning;
inline constexpr Writer<LogType::Error> Error;

}  // namespace Log

/// Runs one callback of the game. What it throws becomes an exception line: the player loses the callback, not the
/// game.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

}  // namespace vallum

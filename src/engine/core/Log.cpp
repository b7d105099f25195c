/*
 * Formats log lines, writes them to standard error and passes them on to the listeners. `Write`
 * and `Exception` both end in `Emit`, which prints first, so a line is out before a listener can
 * fail. The counters, the flag and the listeners are unguarded globals.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

#include "engine/core/Error.h"

namespace vallum::Log {
namespace {

int exceptionCount = 0;
int nextListener = 0;
bool notifying = false;
Listener crashReporter;

std::map<int, Listener>& Listeners() {
    // Built on first use, so a listener may be added while other static objects are still being
    // set up.
    static std::map<int, Listener> listeners;
    return listeners;
}

const char* Label(LogType type) {
    switch (type) {
        case LogType::Error: return "error: ";
        case LogType::Assert: return "assertion: ";
        case LogType::Warning: return "warning: ";
        case LogType::Exception: return "exception: ";
        case LogType::Log: break;
    }
    return "";
}

void Emit(LogType type, const std::string& message, const std::string& trace) {
    std::fprintf(stderr, "%s%s\n", Label(type), message.c_str());
    if (type == LogType::Exception) {
        ++exceptionCount;
        std::fputs(trace.c_str(), stderr);
    }

    // A listener that logs is not told of its own lines.
    if (notifying) return;
    notifying = true;
    // Walks a copy of the map, so a listener may add or remove listeners while it runs. If one
    // throws, `Guarded` calls back into `Emit`, where the line is printed and counted but goes no
    // further because `notifying` is set.
    for (const auto& [id, listener] : std::map(Listeners())) Guarded([&] { listener(message, trace, type); });
    if (type == LogType::Exception && crashReporter) Guarded([&] { crashReporter(message, trace, type); });
    notifying = false;
}

}  // namespace

void Write(LogType type, std::string_view message) {
    // Walking the stack is costly, so it is done only when a listener is there to read the trace.
    Emit(type, std::string(message), Listeners().empty() ? std::string() : StackTrace());
}

void Exception(const std::exception& exception) {
    const auto* error = dynamic_cast<const vallum::Error*>(&exception);
    Emit(LogType::Exception, exception.what(), error ? error->Trace() : StackTrace());
}

int AddListener(Listener listener) {
    Listeners().emplace(++nextListener, std::move(listener));
    return nextListener;
}

void RemoveListener(int id) {
    Listeners().erase(id);
}

void SetCrashReporter(Listener reporter) {
    crashReporter = std::move(reporter);
}

int ExceptionCount() {
    return exceptionCount;
}

}  // namespace vallum::Log

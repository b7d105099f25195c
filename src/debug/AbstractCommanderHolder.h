#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "engine/core/List.h"
#include "framework/SharedAsset.h"

namespace vallum {

/// What the input of a parameter of that type starts with, and how it is read. `Read` throws on a text it cannot read.
template <class T>
struct MethodInput {
    static constexpr auto kInitialText = "foo";
    static T Read(const std::string& text) { return text; }
};
template <>
struct MethodInput<int> {
    static constexpr auto kInitialText = "0";
    static int Read(const std::string& text);
};
template <>
struct MethodInput<float> {
    static constexpr auto kInitialText = "0.0";
    static float Read(const std::string& text);
};
template <>
struct MethodInput<bool> {
    static constexpr auto kInitialText = "true";
    static bool Read(const std::string& text);
};

/// One button of the command panel.
struct DebugCommand {
    std::string name;
    /// The initial text of each parameter's input.
    List<std::string> inputs;
    /// Reads every input before it calls the method.
    std::function<void(const List<std::string>& texts)> invoke;
    /// Stands beside the command before it instead of below.
    bool appendRight = false;
};

/// One tab of the command panel: a set of `CMD_` methods.
class AbstractCommanderHolder : public SharedAsset {
public:
    std::string tabName = "AbstractCommandHolder";
    bool enabled = true;

    virtual void Init() {}
    /// In the order of their buttons.
    virtual List<DebugCommand> Commands() = 0;
    /// Under this name the console's file lists it.
    std::string ClassName() const;

protected:
    template <class Holder, class... Parameters>
    DebugCommand Command(std::string name, void (Holder::*method)(Parameters...)) {
        const auto invoke = [holder = static_cast<Holder*>(this), method](const List<std::string>& texts) {
            [[maybe_unused]] auto text = texts.begin();
            // Braces keep the order of the reads.
            std::apply(method, std::tuple{holder, MethodInput<std::decay_t<Parameters>>::Read(*text++)...});
        };
        return {std::move(name), {MethodInput<std::decay_t<Parameters>>::kInitialText...}, invoke};
    }
};

}  // namespace vallum

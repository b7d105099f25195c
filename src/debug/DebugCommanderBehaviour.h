#pragma once

#include "debug/AbstractCommanderHolder.h"
#include "engine/scene/Template.h"

namespace vallum {

class Button;
class InputField;
class ScrollView;

/// The command panel of the debug console: a tab for each enabled holder, with a button for each of its commands and
/// an input for each parameter.
class DebugCommanderBehaviour : public Behaviour {
public:
    static inline Handle<DebugCommanderBehaviour> the;

    Handle<Object> window;
    Handle<Object> tabsTransform;
    Handle<ScrollView> commandsView;
    /// All three are anchored and pivoted at the top left.
    Template tabButtonPrefab, buttonPrefab, inputPrefab;
    List<std::shared_ptr<AbstractCommanderHolder>> commandHolders;
    /// From a command to its inputs, and from one row to the next.
    Vec2 elementOffsets{200, -40};

    /// Enables the holders that the console's file names.
    void SetCommands();
    void RefreshTabs();
    /// -1 hides every tab's panel.
    void ChangeTab(int index);
    void InvokeCommand(int index);
    void CloseWindow() { window->SetActive(false); }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    struct DebugTab {
        Handle<Button> button;
        Handle<Object> panel;
        /// Where its next command goes.
        Vec2 offset{0};
    };
    struct MethodCallback {
        DebugCommand method;
        List<Handle<InputField>> methodInputs;
    };

    DebugTab& CreateDebugTab(const AbstractCommanderHolder& holder);
    void CreateCommandButton(DebugTab& tab, const DebugCommand& method);
    Handle<InputField> CreateParameterInput(DebugTab& tab, const std::string& name, const std::string& text);

    List<DebugTab> tabs;
    List<MethodCallback> methodCallbacks;
    bool lastTabsTransformActive = false;
    float lastOffsetX = 0;
};

}  // namespace vallum

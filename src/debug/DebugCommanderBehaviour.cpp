/*
 * Builds the command panel from the holders and carries a button press to a holder's method. At
 * the start every holder gets a tab, with a button and inputs for each of its commands; a press
 * arrives as an index into `methodCallbacks`, whose input texts go to the command. `tabs` and
 * `commandHolders` run in the same order, so one index serves both. Tabs of disabled holders are
 * built too and merely hidden, so enabling one later needs no rebuild.
 */
#include "debug/DebugCommanderBehaviour.h"

#include "debug/QuarnReporter.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

constexpr float kMargin = 10;
/// From one tab button to the next, in widths.
constexpr float kTabPitch = 1.1f;

Object& PlaceCopy(const Template& look, Object* parent, std::string name, Vec2 position) {
    Object& copy = *Instantiate(look, parent);
    copy.name = std::move(name);
    copy.Get<Widget>()->SetAnchoredPosition(position);
    return copy;
}

}  // namespace

void DebugCommanderBehaviour::OnCreate() {
    // Once an instance has started, a later one leaves the injector's entry alone, since it will
    // destroy itself in `OnStart`.
    if (!the) QuarnInjector::the().SetObject<DebugCommanderBehaviour>(this);
}

void DebugCommanderBehaviour::OnStart() {
    if (the) return Destroy(Owner());
    the = this;
    SetCommands();
    for (const auto& holder : commandHolders) {
        holder->Init();
        DebugTab& tab = CreateDebugTab(*holder);
        for (const DebugCommand& command : holder->Commands()) CreateCommandButton(tab, command);
    }
    ChangeTab(-1);
}

void DebugCommanderBehaviour::OnFrame() {
    // Refreshes only on the frame where the tab list appears or disappears. The remembered state
    // starts as false, so the first visible frame lays out the buttons, which were all created at
    // the same spot.
    if (std::exchange(lastTabsTransformActive, tabsTransform->Active()) != tabsTransform->Active()) RefreshTabs();
}

void DebugCommanderBehaviour::SetCommands() {
    CommanderConfiguration& configuration = QuarnReporter::commanderConfiguration;
    // Until a file has been found each refresh looks for it again; after that it is not read here
    // any more.
    if (!configuration.loaded) configuration.LoadCommanderConfiguration();
    for (const auto& holder : commandHolders)
        holder->enabled = configuration.enabledDebugCommands.Contains(holder->ClassName());
}

void DebugCommanderBehaviour::RefreshTabs() {
    SetCommands();
    // Counts only the enabled tabs, so hidden ones leave no gap: buttons 100 wide stand at x = 10,
    // 120, 230.
    int shown = 0;
    for (int i = 0; i < tabs.Count(); ++i) {
        Widget& button = *tabs[i].button->Sibling<Widget>();
        button.Owner().SetActive(commandHolders[i]->enabled);
        if (commandHolders[i]->enabled)
            button.SetAnchoredPosition({button.SizeDelta().x * kTabPitch * shown++ + kMargin, -kMargin});
    }
}

DebugCommanderBehaviour::DebugTab& DebugCommanderBehaviour::CreateDebugTab(const AbstractCommanderHolder& holder) {
    Button& button = *PlaceCopy(tabButtonPrefab, tabsTransform, "tab" + holder.tabName, {}).Get<Button>();
    button.label->SetText(holder.tabName);
    // The count is taken before the tab is added, so it is this tab's own index.
    button.onClick = {this, [this, index = tabs.Count()] { ChangeTab(index); }};
    return tabs.emplace_back(
        DebugTab{button, Widget::Create(commandsView->content->Owner(), holder.tabName, Place::Fill()).Owner()});
}

void DebugCommanderBehaviour::CreateCommandButton(DebugTab& tab, const DebugCommand& method) {
    // The row step is taken back to reach the previous command's last row. With the default
    // offsets, a command without inputs at (0, 0) leaves (0, -40), and one appended to it stands
    // at (200, 0).
    tab.offset = method.appendRight ? Vec2(lastOffsetX + elementOffsets.x, tab.offset.y - elementOffsets.y)
                                    : Vec2(0, tab.offset.y);
    Button& button =
        *PlaceCopy(buttonPrefab, tab.panel, "CMD_" + method.name, tab.offset + Vec2(kMargin, -kMargin)).Get<Button>();
    button.label->SetText(method.name);
    button.onClick = {this, [this, index = methodCallbacks.Count()] { InvokeCommand(index); }};

    MethodCallback& callback = methodCallbacks.emplace_back(MethodCallback{method});
    for (int i = 0; i < method.inputs.Count(); ++i) {
        // The first input shares the button's row and each further one takes a new row: two inputs
        // at 0 and -40 put the next command at -80.
        if (i > 0) tab.offset.y += elementOffsets.y;
        callback.methodInputs.push_back(
            CreateParameterInput(tab, fmt::format("CMD_{}_{}", method.name, i), method.inputs[i]));
    }
    lastOffsetX = tab.offset.x;
    tab.offset.y += elementOffsets.y;
}

Handle<InputField> DebugCommanderBehaviour::CreateParameterInput(DebugTab& tab, const std::string& name,
                                                                 const std::string& text) {
    tab.offset.x += elementOffsets.x;
    const auto input =
        PlaceCopy(inputPrefab, tab.panel, name, {elementOffsets.x, tab.offset.y - kMargin}).Get<InputField>();
    input->SetText(text);
    return input;
}

void DebugCommanderBehaviour::ChangeTab(int index) {
    for (int i = 0; i < tabs.Count(); ++i) tabs[i].panel->SetActive(i == index);
    commandsView->Owner().SetActive(tabs.HasIndex(index));
    if (!tabs.HasIndex(index)) return;
    // Offsets grow downwards as negative numbers: three rows of 40 end at -120 and give a height
    // of 140.
    commandsView->content->SetSizeDelta({0, 2 * kMargin - tabs[index].offset.y});
    commandsView->SetProgress(0);
}

void DebugCommanderBehaviour::InvokeCommand(int index) {
    const MethodCallback& callback = methodCallbacks[index];
    List<std::string> texts;
    for (const auto& input : callback.methodInputs) texts.push_back(input->text());
    // Reading a text may throw. That happens before the method is called, so a bad input changes
    // nothing.
    Guarded([&] { callback.method.invoke(texts); });
}

}  // namespace vallum

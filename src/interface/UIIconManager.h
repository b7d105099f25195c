#pragma once

#include <memory>

#include "engine/scene/Object.h"

namespace vallum {

class UIIconManager;

/// Whether a side icon may show while a battle runs, and while an invasion is being prepared.
struct UIIconConfig {
    bool battleIcon = false;
    bool invasionIcon = false;
};

/// One icon of the side panel, through which its owner asks for it to be shown or hidden.
class UIIconHandle {
public:
    Handle<UIIconManager> manager;
    Handle<Object> gameObject;
    UIIconConfig config;
    int priority = 0;
    bool active = true;

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    void SetActive(bool wanted);
};

/// The side panel of small icons on the battle display. It decides which of the icons that want to be shown really are.
/// An icon's root is a widget about 84 units square.
class UIIconManager : public Behaviour {
public:
    Handle<Object> iconPanel;

    /// Follow it with `Show` or `Hide`.
    std::shared_ptr<UIIconHandle> NewIconFromObject(Object& gameObject, UIIconConfig config, int priority = 0);
    void RemoveIcon(const std::shared_ptr<UIIconHandle>& handle) { std::erase(iconHandlers, handle); }

    /// The switch for all icons.
    bool active() const { return _active; }
    void SetActive(bool active);
    /// Hides the panel itself, and leaves every icon's state alone.
    void SetHidden(bool hidden) { iconPanel->SetActive(!hidden); }

    void BattleStart(bool refresh) { SetInBattle(true, refresh); }
    void BattleEnd(bool refresh) { SetInBattle(false, refresh); }
    void RefreshIcons();
    bool CheckIconActive(const UIIconHandle& handle) const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetInBattle(bool battle, bool refresh);

    bool _active = true;
    bool inBattle = false;
    bool inInvasion = false;
    List<std::shared_ptr<UIIconHandle>> iconHandlers;
};

}  // namespace vallum

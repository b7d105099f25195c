/*
 * Decides which side icons are visible by combining each owner's wish with the panel's switch and
 * the state of the game. A change made through a handle or the manager ends in RefreshIcons, which
 * works out every icon afresh, though the battle setters can leave that to a later call.
 */
#include "interface/UIIconManager.h"

#include "battle/MainController.h"
#include "framework/QuarnInjector.h"

namespace vallum {

void UIIconHandle::SetActive(bool wanted) {
    active = wanted;
    if (manager) manager->RefreshIcons();
}

void UIIconManager::OnCreate() {
    RefreshIcons();
    QuarnInjector::the().SetObject<UIIconManager>(this);
}

void UIIconManager::OnDestroy() {
    QuarnInjector::the().RemoveObject<UIIconManager>();
}

std::shared_ptr<UIIconHandle> UIIconManager::NewIconFromObject(Object& gameObject, UIIconConfig config, int priority) {
    gameObject.SetParent(iconPanel, false);
    return iconHandlers.emplace_back(std::make_shared<UIIconHandle>(UIIconHandle{this, gameObject, config, priority}));
}

void UIIconManager::SetActive(bool active) {
    _active = active;
    RefreshIcons();
}

void UIIconManager::SetInBattle(bool battle, bool refresh) {
    inBattle = battle;
    if (refresh) RefreshIcons();
}

void UIIconManager::RefreshIcons() {
    // Read only here, so a change of world screen shows on the icons at the next refresh.
    inInvasion = MainController::worldScreen == WorldScreen::Attack;
    // Goes through a copy, so the list may change while icons are switched.
    for (const auto& handle : List(iconHandlers)) {
        if (handle->gameObject) handle->gameObject->SetActive(CheckIconActive(*handle));
    }
}

bool UIIconManager::CheckIconActive(const UIIconHandle& handle) const {
    // An icon with only `battleIcon` set stays visible in battle but is hidden on the Attack
    // screen.
    return _active && handle.active && (!inBattle || handle.config.battleIcon) &&
           (!inInvasion || handle.config.invasionIcon);
}

}  // namespace vallum

/*
 * Locks the unit tree against closing from its creation until its own close button or the back
 * key, both of which release the tree before telling onPopupClose.
 */
#include "menus/UIWindowBonus.h"

#include "framework/QuarnInjector.h"
#include "interface/UIUnitsTechnology.h"

namespace vallum {

void UIWindowBonus::OnCreate() {
    Inject<UIUnitsTechnology>()->SetCloseAvailable(false);
    QuarnInjector::the().SetObject<UIWindowBonus>(this);
}

void UIWindowBonus::OnDestroy() {
    QuarnInjector::the().RemoveObject<UIWindowBonus>();
}

void UIWindowBonus::ButtonPressCloseWindow() {
    PlaySound(SfxUI::ClickClose);
    Inject<UIUnitsTechnology>()->SetCloseAvailable(true);
    onPopupClose.Dispatch();
    Destroy(Owner());
}

}  // namespace vallum

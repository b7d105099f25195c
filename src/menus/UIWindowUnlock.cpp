/*
 * Keeps the battle's small-window flag raised from the announcement's creation until it is closed.
 */
#include "menus/UIWindowUnlock.h"

#include "battle/Touch_Battle.h"

namespace vallum {

void UIWindowUnlock::OnCreate() {
    Touch_Battle::IsWindowSmallOpen = true;
}

void UIWindowUnlock::CloseWindow() {
    // Lowered before the dispatch, so a window opened by a listener can raise it again.
    Touch_Battle::IsWindowSmallOpen = false;
    PlaySound(SfxUI::ClickClose);
    Destroy(Owner());
    onClose.Dispatch();
}

}  // namespace vallum

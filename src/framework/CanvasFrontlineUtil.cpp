/*
 * Swaps a canvas's sorting order for `kFrontOrder` and remembers the old one for the return.
 */
#include "framework/CanvasFrontlineUtil.h"

#include "engine/ui/Canvas.h"

namespace vallum {

void CanvasFrontlineUtil::SendUIInstanceToFront(Object& instance, bool returnLastInstance) {
    // Returning first matters when the same canvas is lifted twice: otherwise 1000 would be saved
    // as its old order.
    if (lastInstanceInFront && returnLastInstance) ReturnFrontInstance();
    lastCanvas = instance.Get<Canvas>();
    lastSortingOrder = std::exchange(lastCanvas->sortingOrder, kFrontOrder);
    lastInstanceInFront = instance;
}

void CanvasFrontlineUtil::ReturnFrontInstance() {
    if (!lastCanvas) return;
    lastCanvas->sortingOrder = lastSortingOrder;
    lastCanvas = nullptr;
    lastInstanceInFront = nullptr;
}

}  // namespace vallum

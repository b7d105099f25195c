#pragma once

#include "engine/scene/Object.h"

namespace vallum {

class Canvas;

/// Lifts one canvas at a time above the others, while a tutorial or a hint points at it.
class CanvasFrontlineUtil {
public:
    static constexpr int kFrontOrder = 1000;

    /// Without `returnLastInstance` a canvas that is already lifted stays so for good.
    static void SendUIInstanceToFront(Object& instance, bool returnLastInstance = true);
    static void ReturnFrontInstance();

private:
    static inline int lastSortingOrder = 0;
    static inline Handle<Object> lastInstanceInFront;
    static inline Handle<Canvas> lastCanvas;
};

}  // namespace vallum

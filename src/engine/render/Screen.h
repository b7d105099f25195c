#pragma once

#include "engine/core/Math.h"

/// The size of the picture in pixels, with or without a window. Screen positions count from the bottom left, y up.
namespace vallum::Screen {

/// 1280 by 720 until it is set.
int Width();
int Height();
Vec2 Size();
float Aspect();
void SetSize(int width, int height);

}  // namespace vallum::Screen

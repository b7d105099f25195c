/*
 * Keeps one picture size for the whole program, which stays until `SetSize` replaces it.
 */
#include "engine/render/Screen.h"

namespace vallum::Screen {
namespace {

int screenWidth = 1280;
int screenHeight = 720;

}  // namespace

int Width() {
    return screenWidth;
}
int Height() {
    return screenHeight;
}
Vec2 Size() {
    return {screenWidth, screenHeight};
}
float Aspect() {
    return static_cast<float>(screenWidth) / screenHeight;
}

void SetSize(int width, int height) {
    // At least 1 each, so that `Aspect` never divides by 0.
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

}  // namespace vallum::Screen

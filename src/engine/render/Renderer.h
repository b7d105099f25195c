#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/core/List.h"

namespace vallum {

class Painter;

/// Rows of red, green, blue and alpha bytes, from the top down.
struct Picture {
    int width = 0, height = 0;
    List<std::uint8_t> bytes;

    /// As a PNG. Throws when the file cannot be written.
    void Save(const std::filesystem::path& file) const;
};

/// Draws the world as the main camera sees it, and the interface over it. Where no window is open yet, it opens a
/// hidden one.
namespace Renderer {

/// Sets what draws the interface.
void SetOverlay(std::function<void(Painter&)> overlay);

/// Gathers a frame and hands it over to be drawn. The frame before is shown in between, unless `Show` has shown it: a
/// game that cannot keep up thus gathers each frame while the pixels of the one before are still being filled, and
/// shows it only a few milliseconds later.
void DrawFrame();
/// Shows the frame that was drawn last, once its pixels are done, unless it is shown already.
void Show();
/// Waits until all that was handed over has really been drawn.
void Finish();

/// Draws a frame, as it looks once the camera has come to rest.
Picture Capture();
inline void SaveScreenshot(const std::filesystem::path& file) {
    Capture().Save(file);
}

}  // namespace Renderer
}  // namespace vallum

#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"

namespace vallum::Kit {

/// The sorting orders of all canvases. A tutorial lifts what it points at to 1000.
namespace Order {
inline constexpr int kWorld = 0;         ///< buttons and marks that stand in the scene
inline constexpr int kDisplay = 100;     ///< the bars and buttons of a screen
inline constexpr int kBanner = 150;      ///< victory and defeat, hints
inline constexpr int kWindow = 200;      ///< castle, trees, store
inline constexpr int kPopup = 300;       ///< what opens over a window
inline constexpr int kTutorial = 400;    ///< step popups
inline constexpr int kPause = 1100;      ///< the pause window
inline constexpr int kOverPause = 1200;  ///< what that opens
inline constexpr int kLoading = 1500;    ///< loading screens
inline constexpr int kSystem = 2000;     ///< consent, the store's sheet, achievements, notes
inline constexpr int kAds = 3000;
inline constexpr int kConsole = 4000;
}  // namespace Order

inline constexpr Color kInk = Color::Hex(0x2e1d14);
inline constexpr Color kBrown = Color::Hex(0x4d2f1a);
inline constexpr Color kSepia = Color::Hex(0x7d5a2e);
inline constexpr Color kCrimson = Color::Hex(0xb8322a);
inline constexpr Color kGold = Color::Hex(0xf0bb45);
inline constexpr Color kParchment = Color::Hex(0xf8edd0);
inline constexpr Color kCream = Color::Hex(0xfff6dc);
inline constexpr Color kStone = Color::Hex(0xdcc9a0);
inline constexpr Color kLeaf = Color::Hex(0x3c7d24);
inline constexpr Color kShade = Color::Hex(0x140b06, 0.62f);

// Dark letters, for parchment.
inline const TextStyle kHeading{.size = 28, .color = kBrown, .upperCase = true};
inline const TextStyle kBody{.size = 24, .color = kBrown, .wraps = true};
inline const TextStyle kNote{.size = 19, .color = kSepia, .wraps = true};
// Light letters with an outline, for everything else.
inline const TextStyle kTitle{.size = 34, .color = kCream, .outline = 0.08f, .upperCase = true};
inline const TextStyle kLight{.size = 26, .color = kCream, .outline = 0.09f};

/// Green buys and accepts, red declines and destroys, blue does the rest, gold invites.
enum class Hue { Green, Red, Blue, Gold, Purple, Grey, Brown };

/// `Light` and `Paper` lie on parchment and `Inset` is sunk into it; `Dark` and `Crimson` have a gold rim; `Glass` lies
/// over the scene; `Plain` is white, for tinting.
enum class Surface { Light, Paper, Inset, Dark, Crimson, Glass, Plain };

// The faces, for rules that swap them.
Sprite ButtonSprite(Hue hue);
Sprite RoundSprite(Hue hue);
Sprite CardSprite(Hue hue);
/// There are no grey and brown bars.
Sprite BarSprite(Hue hue);
Sprite PanelSprite(Surface surface);
Sprite TabSprite(bool selected);
/// The same picture without its colours.
Sprite Greyed(Sprite sprite);

}  // namespace vallum::Kit

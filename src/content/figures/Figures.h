#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/render/Figure.h"
#include "engine/render/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

/// Every figure of the game, by its id in assets/figures.json:
///
///   roman/sword0..9  roman/spear0..6  roman/ranged0..4  roman/mounted0..3  roman/archer0..4 (on the wall)
///   italian/ gaul/ iberian/ carthaginian/ + sword0..1 spear0..1 ranged0..1 mounted0..1 archer0..1
///                                           (0 is plain; 1 is advanced, and what the mercenaries wear)
///   hero/0..3 (mounted commander, gladiator, arcani, barbarian commander)   general/0..3
///   siege/ram0..3 (with crew)   siege/elephant0..1   siege/archer0..1 (for the howdah)
///   horse/bay  horse/black  horse/dun  horse/grey  horse/white
///
/// A figure stands with its feet on its object's origin; a rider is drawn at saddle height, so his object and his
/// horse's lie in the same place. An unknown id throws.
namespace vallum {

class Object;

/// One animation of a figure. The state of the same name on the object's `Animator` plays it.
struct FigureClipInfo {
    std::string name;  ///< "Idle", "Run", "Attack", "Javaline", "Die" or "Order"
    float seconds = 1;
    bool loops = false;
    float moment = -1;  ///< when the blow lands or the missile leaves, from 0 to 1; negative for none
};

Figure& AddFigure(Object& object, std::string_view id);

/// A horse that wears whichever of `HorseCoats()` is made its sprite.
Figure& AddHorse(Object& object);
std::vector<Sprite> HorseCoats();

std::vector<std::string> FigureIds();
std::vector<FigureClipInfo> FigureClips(std::string_view id);

/// The units a second at which the feet of "Run" do not slide.
float FigureRunSpeed(std::string_view id);

/// Where an archer's feet go in an elephant's howdah: this high, and within a third of a unit of the middle.
constexpr float kHowdahFloor = 2.85f;

/// Head and shoulders, square, on a clear ground.
Sprite FigurePortrait(std::string_view id);
/// The whole figure with its mount, square, on a clear ground.
Sprite FigurePicture(std::string_view id);

/// The figures of the nine bands of mercenaries, by their index.
inline constexpr Array<const char*, 9> kMercenaryFigures{
    "italian/ranged1", "italian/mounted1", "italian/sword1",      "gaul/spear1",         "gaul/sword1",
    "iberian/ranged1", "iberian/mounted1", "carthaginian/sword1", "carthaginian/ranged1"};

}  // namespace vallum

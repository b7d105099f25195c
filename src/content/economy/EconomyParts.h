#pragma once

#include "content/kit/Kit.h"
#include "framework/LayoutState.h"

// What the economy's templates share.

namespace vallum {

namespace EconomyParts {

/// Gives the object a layout state that shows, for each name, the parts listed and hides those of the other names.
using States = std::vector<std::pair<std::string, List<Handle<Object>>>>;
LayoutState& AddStates(Object& object, const States& states);

/// A dark plate with a gold rim and a soft light, on which the goods' light letters can be read.
Image& Showcase(Kit::Parent parent, std::string name, const Place& place, Kit::Hue hue = Kit::Hue::Brown);
/// A picture before turning rays. Returns the picture.
Image& Prize(Kit::Parent parent, std::string name, Kit::Art art, Vec2 offset, float size);
/// A price that is struck through.
Label& OldPrice(Kit::Parent parent, std::string name, const TextStyle& style, const Place& place);
/// A red seal for a discount or a short word, set at an angle.
Label& Seal(Kit::Parent parent, std::string name, const Place& place);
/// A small dark plate under a side icon, for a time.
Label& IconTimer(Kit::Parent icon, std::string name);
Toggle& ReminderToggle(Kit::Parent parent, std::string name, const char* key, const Place& place,
                       Callback<bool> change);

/// A popup that shows goods on a showcase, over a row for buttons.
struct GoodsPopup {
    Kit::WindowParts window;
    Object& stage;
    Object& buttons;
};
GoodsPopup BuildGoodsPopup(Object& root, std::string titleKey, float width = 480, Callback<> onClose = {});
inline const Place kPopupButton = Place::Sized(230, 66);
/// The line under a popup's picture.
Label& StageLine(Object& stage, std::string name, float size = 40);

void RegisterStore();
void RegisterOffer();
void RegisterEmperorGifts();
void RegisterBank();
void RegisterRoulette();
void RegisterRewards();

void AddOfferIcon(Object& homeIcons);
void AddEmperorIcon(Object& homeIcons, Object& gameController);
void AddBank(Object& gameController);
void AddRoulette(Object& gameController);

}  // namespace EconomyParts

}  // namespace vallum

/*
 * Collects the interface's fixed colours as red, green and blue from 0 to 1, so 0.529 is 135 of
 * 255. Equal colours keep separate constants, which lets one use change without the others.
 */
#pragma once

#include "engine/core/Color.h"

/// The colours of the store, the offers and the gifts.
namespace vallum::ColorConstants {

inline constexpr Color STORE_BORDER_UNIT_HERO{0.529f, 0.839f, 1};
inline constexpr Color STORE_BORDER_UNIT_MERC{1, 0.259f, 0};
inline constexpr Color STORE_BORDER_UNIT_MERC_TITLE{1, 0.357f, 0.027f};
// The same gold as `STORE_BUFF_SKILLS` and `FREE_TRIAL_SUBSCRIPTION_DESCRIPTION_COLOR`; a change
// of that gold has to be made in all three.
inline constexpr Color STORE_BORDER_UNIT_NEW{1, 0.796f, 0.019f};
inline constexpr Color STORE_BORDER_UNIT_ACQ{0.388f, 0.462f, 0.56f};
// White, as are the gems and the boost description.
inline constexpr Color STORE_GOLD = Color::White();
inline constexpr Color STORE_GEMS = Color::White();
inline constexpr Color STORE_BUFF_SKILLS{1, 0.796f, 0.019f};
inline constexpr Color STORE_BUFF_UNITS{0.694f, 0.843f, 0.964f};
inline constexpr Color STORE_BOOST_DESCRIPTION = Color::White();
inline constexpr Color SPECIAL_OFFER_COLOR{1, 0.784f, 0};
inline constexpr Color WEEKEND_COLOR{0.023f, 0.643f, 0.933f};
inline constexpr Color FREE_TRIAL_SUBSCRIPTION_DESCRIPTION_COLOR{1, 0.796f, 0.019f};
inline constexpr Color SUBSCRIPTION_DESCRIPTION_COLOR{0.396f, 0.823f, 0.152f};
inline constexpr Color EMPEROR_GIFT_TAB_TEXT_ON_COLOR{0.023f, 0.215f, 0.333f};
inline constexpr Color OUT_OF_MONEY{1, 0.023f, 0.039f};

}  // namespace vallum::ColorConstants

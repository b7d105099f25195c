#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "host/AdNetworks.h"
#include "host/Store.h"

namespace vallum {

class Object;

/// The screens that outside services would bring with them. The stand-ins ask for them here, and the content, which
/// knows what they look like, fills them in.
namespace ServiceScreens {

/// A line that goes away by itself: a translation key and what goes into its placeholder.
inline Callback<const std::string&, const std::string&> showNote;

inline Callback<const std::string&> announceAchievement;
inline Callback<const std::set<std::string>&> showAchievements;
/// The player's best scores, highest first.
inline Callback<const List<std::int64_t>&> showLeaderboard;

/// Answers whether the player buys.
inline Callback<const Product&, Callback<bool>> showStoreSheet;
/// Answers whether the player consents.
inline Callback<Callback<bool>> showConsentForm;
/// Answers, once the card is closed, whether it was watched to its end.
inline Callback<AdFormat, Callback<bool>> showAdCard;
/// Returns the strip, which is destroyed to hide it.
inline std::function<Handle<Object>(AdEdge)> showBanner;

}  // namespace ServiceScreens
}  // namespace vallum

#pragma once

#include "engine/scene/Callback.h"

namespace vallum {

/// Refreshes the consent information and shows the consent form where one is required. Then calls `gathered`, unless
/// a step failed, which is logged.
void GatherAdConsent(Callback<> gathered);

/// The player's acceptance, as far as the consent service lets it count.
bool MayPersonalizeAds(bool acceptance);

}  // namespace vallum

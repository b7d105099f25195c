// PENDING(BuildingIcon): delete this file when the real bodies exist.
#include "economy/BuildingIcon.h"
#include "economy/VideoPopups.h"
#include "engine/ui/Image.h"
namespace vallum {
void BuildingIcon::SetIconGlow(bool on) {
    imageIconGlow->Owner().SetActive(on);
}
void BuildingIcon::ShowState(bool, bool, float) {}
bool VideoWait::Begin(AnalyticsAdsPosition) {
    return false;
}
std::optional<bool> VideoWait::Poll() {
    return {};
}
void PopupRewardPotion::Initialize(const std::string&, int, Callback<>) {}
void PopupRewardPotion::OnFrame() {}
}  // namespace vallum

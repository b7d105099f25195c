#pragma once

#include "host/AdNetworks.h"

namespace vallum {

/// A place for one full-screen ad of Google Mobile Ads. It loads one on request, keeps it once it has come, and says
/// what becomes of it in the service's usual lines.
class MobileAdSlot : public Entity {
public:
    using Writer = Callback<const std::string&>;

    MobileAdSlot(AdFormat format, Writer writeLine, Writer writeError);

    std::string adUnitId;
    Callback<> onOpened;
    Callback<> onEarnedReward;
    Callback<> onClosed;
    Callback<> onFailedToShow;

    /// The ad that it holds stays until the new one has come.
    void Request();
    /// Returns whether it held an ad.
    bool DestroyAd() { return std::exchange(ad_, nullptr) != nullptr; }
    bool HasAd() const { return ad_ != nullptr; }
    bool CanShow() const { return ad_ && ad_->IsReady(); }
    void Show() { ad_->Show(); }

private:
    void OnAdLoad();
    void Tell(std::string_view news) const;

    AdFormat format_;
    Writer writeLine_;
    Writer writeError_;
    std::unique_ptr<Ad> loading_;
    std::unique_ptr<Ad> ad_;
};

}  // namespace vallum

#pragma once

#include <optional>

#include "data/Definitions.h"
#include "engine/scene/Callback.h"

namespace vallum {

class PopupGift;
class PopupItemInfo;

/// The one place where bought or gifted goods reach the progress, and from where they are shown to the player.
class StoreHelper {
public:
    using Items = List<StoreItemDefinition>;
    using ItemsShownCallback = Callback<>;

    static StoreHelper& Instance();

    void GivePurchasedItems(const Items& items);
    void GivePurchasedItem(const StoreItemDefinition& item) { GivePurchasedItems({item}); }
    /// Grants the offer's items and, the first time, its bonus. Returns them.
    Items GiveOffer(const OfferDefinition& offer);
    static bool IsBonusDue(const OfferDefinition& offer);
    /// Grants what a consumable of the store's catalogue stands for: a gem pack, on sale or not, an offer pack or a
    /// timed offer, and records the purchase. Returns the goods; none when the balance knows no such product, which
    /// then is neither granted nor recorded.
    Items GiveProduct(int index);
    static void CheckIAPBuyedAnalitic();

    bool CanBePurchased(const StorePackDefinition& packData, int finalPrice) const;
    /// Takes the price from the pack's currency.
    void Pay(const StorePackDefinition& packData, int finalPrice);
    /// What a GOLD item is worth: that many times the gold of the current wave.
    static int GoldOf(float amount);

    /// One popup after another.
    void ShowPurchasedItems(const Items& items, ItemsShownCallback callback = {});
    /// The same, with the first item in the gift popup.
    void ShowGiftedItems(int day, const Items& items, ItemsShownCallback callback = {});
    void ShowPurchasedItem(const StoreItemDefinition& item) { ShowItem(item, {}); }
    void Destroy();

private:
    /// Where the progress notes that this kind of offer still has its bonus; null for no kind.
    static bool* BonusFlag(OfferType type);
    /// Keeps the record of a paid product and reports a player's first purchase.
    void RecordPurchase(int index);
    void GivePurchasedItem(ItemType itemType, const std::string& itemId, float amount);
    void BeginChain(const Items& items, ItemsShownCallback callback);
    void ShowItem(const StoreItemDefinition& item, Callback<> onClose);
    void ShowNextItem();
    void DestroyItemPopup();

    Handle<PopupItemInfo> itemPopup_;
    Handle<PopupGift> giftPopup_;
    Items itemsToShow_;
    int itemShowIndex_ = 0;
    ItemsShownCallback itemsShownCallback_;
};

}  // namespace vallum

#pragma once

#include "data/Definitions.h"
#include "economy/EconomyWidgets.h"

namespace vallum {

/// The store's offers tab: a pack just above the player's largest purchase, and one that is drawn anew twice a day.
class OfferPacksController : public Behaviour {
public:
    struct PackView {
        Handle<Object> root;
        Handle<Image> header;
        Handle<Label> nameText, price, oldPrice;
        /// Each image lies in a slot of its own, which is hidden when the pack has fewer items.
        List<Handle<Image>> items;
        List<Handle<Label>> itemsTexts;
    };

    /// By the pack's index.
    List<Sprite> headers;
    PackView offer1, offer2;
    Handle<Object> offer1LimitedTimeGO;

    void Initialize();
    int GetFixedOffer() const;
    int GetSecondOffer();
    void ShowFixedOffer();
    void ShowSecondOffer() { ShowPack(offer2, currentSecondOfferId); }
    void BuyFixedOffer() { BuyPack(currentFixedOfferId); }
    void BuySecondOffer() { BuyPack(currentSecondOfferId); }
    void ResetSecondOffer();

private:
    void ShowPack(const PackView& view, int index) const;
    static void BuyPack(int index);

    int currentFixedOfferId = 0;
    int currentSecondOfferId = 1;
    int secondOfferIdTemp = -1;
};

}  // namespace vallum

#pragma once

#include "data/Definitions.h"
#include "economy/EconomyWidgets.h"
#include "framework/LayoutState.h"

namespace vallum {

/// A cell of the store: one pack with its goods, its price and its sale.
class StoreItem : public Behaviour {
public:
    /// With the pack, its final price and the name of its product.
    using BuyCallback = Callback<const StorePackDefinition&, int, const std::string&>;

    Handle<LayoutState> layoutState;
    Handle<Label> txtAmount, txtOldIAPPrice, txtIAPPrice, txtOldPrice, txtPrice, txtTitleText, txtSoon;
    Handle<Image> imgBorder, imgIcon;
    Handle<Button> btnBuy, btnFree;
    BuyCallback buyHandler;

    void Initialize(const StorePackDefinition& pack, DateTime serverTime);
    void Buy();
    int GetPrice() const { return packData.price; }
    /// Shows a unit that the player owns as acquired.
    void UpdateDataView();

private:
    void ShowPrices(DateTime serverTime);
    std::string LayoutName() const;
    void ShowGoods();
    void ShowUnit(const std::string& name, Color border, Color title);
    const StoreItemDefinition& Goods() const { return packData.items[0]; }
    /// -1 for what is not a hero, and for the placeholder of one.
    int HeroLevel() const;
    bool IsOwnedMercenary() const;
    bool IsLockedFreeHero() const;

    StorePackDefinition packData;
    std::string iapName;
    bool isOnSale = false;
    int finalPrice = 0;
};

}  // namespace vallum

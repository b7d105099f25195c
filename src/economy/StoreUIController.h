#pragma once

#include "data/Definitions.h"
#include "economy/BigWindow.h"
#include "economy/EconomyWidgets.h"
#include "engine/scene/Template.h"

namespace vallum {

class OfferPacksController;
class StoreItem;

/// The store window, with its tabs of gems, potions, heroes and offers. Its cells are built anew at every opening.
class StoreUIController : public BigWindow {
public:
    static constexpr int GEMS_TAB_INDEX = 0;
    static constexpr int POTION_TAB_INDEX = 1;
    static constexpr int HERO_TAB_INDEX = 2;
    static constexpr int OFFERS_TAB_INDEX = 3;

    struct Shelf {
        Handle<Object> content;
        Template storeItem;
    };

    Handle<Label> rubyText;
    Sprite tabNormalSprite, tabHighlightedSprite;
    Handle<Object> tabsBehindParent, tabsFrontParent;
    List<Handle<Object>> tabsMenu;
    List<Handle<Button>> tabsButtons;
    /// By tab, the offers aside.
    List<Shelf> shelves;
    Handle<OfferPacksController> offerPacksController;
    int currentMenuIndex = 0;

    /// -1 is the offers tab.
    void Initialize(int showMenuTab);
    void SetMenu(int menuIndex);
    void BuyGemsHandler(const StorePackDefinition& packData, int finalPrice, const std::string& iapName);
    void OnIAPConsumed(int index);
    void UpdateWindow();
    void CloseStore() override;
    void RestorePurchases() {}
    void OrderUnitsByPrice();

    void OnDisable() override { Release(); }

private:
    using Cells = List<Handle<StoreItem>>;

    /// Stops listening to the store and removes what an opening has made.
    void Release();
    Cells BuildCells(const List<StorePackDefinition>& packs, int tab);
    void CallbackHandler(const StorePackDefinition& packData, int finalPrice);

    Cells gemStoreItems, potionStoreItems, unitsStoreItems;
    Handle<Object> tutorialHeroPopup;
};

}  // namespace vallum

/*
 * Runs the store window: it builds a cell for each pack, chooses the opening tab and routes
 * purchases. A cell's press arrives in BuyGemsHandler, which turns to the platform, the gems tab,
 * a confirmation popup or, for a free hero, straight to CallbackHandler. Purchases in game
 * currency end in CallbackHandler, those for real money later in OnIAPConsumed. Both grant the
 * goods and then call UpdateWindow, which reads ownership and rubies anew.
 */
#include "economy/StoreUIController.h"

#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/EconomyTools.h"
#include "economy/OfferPacksController.h"
#include "economy/StoreHelper.h"
#include "economy/StoreItem.h"
#include "economy/StorePopups.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/CanvasFrontlineUtil.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "menus/PopupHeroeConfirmation.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineIAP.h"

namespace vallum {
namespace {

using namespace Economy;
using ConfigPrefsController::gameBalance;
namespace Progress = PlayerPrefsController;

// The wave must be past the limit, not just at it: with heroUnlockWave at 10, the hero is first
// due at wave 11. Level 0 means that it has not been taken yet.
bool IsFreeHeroDue() {
    return Progress::playerWave() > gameBalance.heroUnlockWave && Progress::HeroeLvl[gameBalance.heroUnlockId] == 0;
}

}  // namespace

void StoreUIController::Initialize(int showMenuTab) {
    // Clears an earlier opening first; otherwise a second call would leave its cells behind and
    // add the callback again.
    Release();
    Purchases().onIAPConsumed.AddCallback({this, &StoreUIController::OnIAPConsumed});
    Touch_Battle::IsWindowBigOpen = true;
    gemStoreItems = BuildCells(gameBalance.gemsPacks, GEMS_TAB_INDEX);
    potionStoreItems = BuildCells(gameBalance.potionPacks, POTION_TAB_INDEX);
    unitsStoreItems = BuildCells(gameBalance.heroesPacks, HERO_TAB_INDEX);
    offerPacksController->Initialize();

    const bool atHome = MainController::IsAtHome();
    Show(*tabsButtons[HERO_TAB_INDEX], atHome && (Progress::HasAnyHero() || IsFreeHeroDue()));
    // A free hero that is due overrides the requested tab. The check for an empty list guards the
    // index 0 below.
    if (atHome && IsFreeHeroDue() && !unitsStoreItems.empty()) {
        SetMenu(HERO_TAB_INDEX);
        tutorialHeroPopup = Instantiate("Canvas/Tutorial/CanvasTutorial_Hero");
        // Takes the first hero cell for the free hero's, so the order of heroesPacks in the
        // balance matters.
        CanvasFrontlineUtil::SendUIInstanceToFront(unitsStoreItems[0]->btnFree->Owner(), true);
    } else {
        SetMenu(showMenuTab == -1 ? OFFERS_TAB_INDEX : showMenuTab);
    }
}

StoreUIController::Cells StoreUIController::BuildCells(const List<StorePackDefinition>& packs, int tab) {
    Object& content = *shelves[tab].content;
    // Read once, so that all cells of the shelf judge their sales by the same moment.
    const DateTime serverTime = Platform().GetServerTime();
    Cells cells;
    for (const StorePackDefinition& pack : packs) {
        const Handle<StoreItem> cell = Instantiate(shelves[tab].storeItem, &content)->Get<StoreItem>();
        cell->Initialize(pack, serverTime);
        cell->buyHandler = {this, &StoreUIController::BuyGemsHandler};
        // Counted before the cell is added, so the names end in 0, 1, 2 and so on.
        cell->btnBuy->Owner().name += ToText(cells.Count());
        cells.push_back(cell);
    }
    if (const auto view = content.GetAbove<ScrollView>()) view->SetProgress(0);
    return cells;
}

void StoreUIController::SetMenu(int menuIndex) {
    currentMenuIndex = menuIndex;
    Tabs{tabsButtons, tabsMenu, *tabsBehindParent, *tabsFrontParent, tabNormalSprite, tabHighlightedSprite}.Select(
        menuIndex);
    UpdateWindow();
}

void StoreUIController::BuyGemsHandler(const StorePackDefinition& packData, int finalPrice,
                                       const std::string& iapName) {
    PlaySound(SfxUI::ClickClose);
    // Real money is sorted out first, because its finalPrice is the largest int and no amount to
    // compare with the player's funds.
    if (packData.moneyType == MoneyType::IAP) {
        Platform().PurchaseByName(iapName);
    } else if (!StoreHelper::Instance().CanBePurchased(packData, finalPrice)) {
        PlaySound(SfxUI::ClickDefault);
        // A refused purchase leads to the gems tab, also when the price was in gold.
        SetMenu(GEMS_TAB_INDEX);
    } else if (packData.items[0].itemType() != ItemType::HERO) {
        Instantiate("Canvas/Store/PopupItemConfirmation")
            ->Get<PopupItemConfirmation>()
            ->Initialize(packData, finalPrice, {this, &StoreUIController::CallbackHandler});
    } else if (packData.price != 0) {
        // The regular price decides here, so a hero whose sale price is 0 would still ask for
        // confirmation.
        Instantiate("Canvas/Store/PopupHeroeConfirmation")
            ->Get<PopupHeroeConfirmation>()
            ->Initialize(packData, finalPrice, {this, &StoreUIController::CallbackHandler});
    } else {
        CallbackHandler(packData, finalPrice);
    }
    Display().UpdateUIUpgrade();
    // A confirmation popup may still be waiting at this point; CallbackHandler refreshes the
    // window again once the purchase is made.
    UpdateWindow();
}

void StoreUIController::CallbackHandler(const StorePackDefinition& packData, int finalPrice) {
    StoreHelper& helper = StoreHelper::Instance();
    helper.Pay(packData, finalPrice);
    helper.GivePurchasedItems(packData.items);
    helper.ShowPurchasedItems(packData.items);
    PlaySound(SfxUI::ClickBuy);
    UpdateWindow();
    // Any purchase in game currency ends the hero tutorial, not just that of the free hero.
    Destroy(tutorialHeroPopup);
}

// Nothing is paid here, since the platform has handled the money. The second offer is reset before
// the offers are set up again, and the cloud save comes last so that it includes the goods.
void StoreUIController::OnIAPConsumed(int index) {
    StoreHelper& helper = StoreHelper::Instance();
    helper.ShowPurchasedItems(helper.GiveProduct(index));
    offerPacksController->ResetSecondOffer();
    offerPacksController->Initialize();
    UpdateWindow();
    Platform().CloudSaveGame();
}

// Gem cells are left out because they have no acquired state.
void StoreUIController::UpdateWindow() {
    for (const Cells* cells : {&potionStoreItems, &unitsStoreItems}) {
        for (const auto& cell : *cells) cell->UpdateDataView();
    }
    rubyText->SetText(ToText(Progress::playerRubies()));
}

void StoreUIController::CloseStore() {
    Hide();
}

// Sorts by regular price: a pack of 500 on sale for 300 still comes after one of 400. Equal prices
// keep their order. Only the list changes, not the cells' places in the scene.
void StoreUIController::OrderUnitsByPrice() {
    std::ranges::stable_sort(unitsStoreItems, {}, [](const auto& cell) { return cell->GetPrice(); });
}

void StoreUIController::Release() {
    // Runs from OnDisable too, when the service may be absent, hence the test.
    if (const auto purchases = Inject<QuarnEngineIAP>()) {
        purchases->onIAPConsumed.RemoveCallback({this, &StoreUIController::OnIAPConsumed});
    }
    for (Cells* cells : {&gemStoreItems, &potionStoreItems, &unitsStoreItems}) {
        // The member list is emptied before its cells are destroyed, so a repeated Release finds
        // nothing to destroy twice.
        for (const auto& cell : std::exchange(*cells, {})) {
            if (cell) Destroy(cell->Owner());
        }
    }
    Destroy(tutorialHeroPopup);
}

}  // namespace vallum

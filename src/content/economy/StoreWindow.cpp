/*
 * Builds the store window and its popups out of Kit parts and connects them to the controller
 * components that run them. Each builder adds its controller to the root first, because the
 * buttons made afterwards are bound to that controller's methods. RegisterStore ties the builders
 * to template names; BuildStore in turn gives every shelf a builder for its cells and fills the
 * last page with two offer packs. No price or amount is written here: the labels and pictures for
 * them are stored in fields of the controllers.
 */
#include "content/economy/EconomyParts.h"
#include "data/ResourcesConstants.h"
#include "economy/OfferPacksController.h"
#include "economy/StoreItem.h"
#include "economy/StorePopups.h"
#include "economy/StoreUIController.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"

namespace vallum {

namespace EconomyParts {
namespace {

using Kit::Hue;

constexpr int kPackHeaders = 8;
constexpr int kPackSlots = 4;

// One kind of cell serves all three shelves. It is built with the parts for every case at once,
// and the layout states at the end list which of them belong together. Some parts therefore share
// a place, such as btnBuy and btnFree at the foot, and must not be listed in the same state.
void BuildCell(Object& root, float width) {
    Widget::Put(root, Place::Sized(width, 228));
    auto& cell = root.Add<StoreItem>();
    cell.imgBorder = Kit::Picture(root, "imgBorder", Kit::PanelSprite(Kit::Surface::Plain), Place::Fill(-2, -2, -2, 1));
    Showcase(root, "plate", Place::Fill());
    cell.imgIcon = Kit::Picture(root, "imgIcon", {}, Place::Centered({0, 5}, {118, 118}));
    const Place heading = Place::Top(9, 42, 9);
    Kit::Picture(root, "band", {}, heading).color = Kit::kShade.WithAlpha(0.92f);
    // Of the three shelf widths only 348 gets the larger size; 170 and 146 get 16.
    cell.txtTitleText =
        Kit::Text(root, "txtTitleText", Kit::kLight.Sized(width > 200 ? 23 : 16).Wrapped(), Place::Top(9, 42, 12));
    cell.txtAmount = Kit::Text(root, "txtAmount", Kit::kLight.Sized(30), Place::Centered({0, 84}, {140, 40}));

    // Leaves 13 on each side of a narrow cell and stops growing at 160: a cell of 146 gets a foot
    // of 120, one of 170 gets 144 and one of 348 gets 160.
    const Place foot = Place::At(Anchor::kBottom, {0, 13}, {std::min(width - 26, 160.0f), 48});
    Button& buy = Kit::PriceButton(root, "btnBuy", Kit::Currency::Gems, foot, {&cell, &StoreItem::Buy});
    cell.btnBuy = buy;
    cell.txtPrice = buy.label;
    // A second label inside the button, beside the button's own label in txtPrice, so that a state
    // can show the button with either of them.
    cell.txtIAPPrice = Kit::Text(buy, "txtIAPPrice", Kit::kLight.Sized(22), Place::Fill(10, 4, 10, 10));
    Object& coin = Kit::Picture(buy, "coin", "icons/coin", Place::At(Anchor::kLeft, {11, 3}, {30, 30})).Owner();
    cell.btnFree = Kit::TextButton(root, "btnFree", Hue::Gold, "STORE/free", foot, {&cell, &StoreItem::Buy});
    // The store lifts the free hero's button over the adviser.
    cell.btnFree->Owner().Add<Canvas>(Kit::Order::kWindow);
    cell.txtSoon = Kit::Counter(root, "txtSoon", "icons/lock", Place::Bottom(22, 34, 22));
    Label& owned = Kit::Counter(root, "owned", "ui/tick", Place::Bottom(22, 34, 14));
    owned.SetKey("STORE/owned");

    const Place corner = Place::At(Anchor::kRight, {-8, 44}, {76, 26});
    // Both old prices lie in the same corner, so a state may list only one of them.
    cell.txtOldPrice = OldPrice(root, "txtOldPrice", Kit::kLight.Sized(20), corner);
    cell.txtOldIAPPrice = OldPrice(root, "txtOldIAPPrice", Kit::kLight.Sized(20), corner);
    Label& sale = Seal(root, "sale", Place::On(Anchor::kLeft, {30, 40}, {58, 58}));
    sale.SetKey("STORE/sale");

    const Handle<Object> button = buy.Owner(), gem = buy.icon->Owner(), price = cell.txtPrice->Owner();
    const Handle<Object> title = cell.txtTitleText->Owner(), amount = cell.txtAmount->Owner();
    // Each entry is a state's name and the objects that belong to it. Coin and gem are both inside
    // the buy button, and no state lists the two together. The sale badge and the old prices are
    // left out, because the loop below adds them.
    States states = {
        {"IAP", {amount, button, cell.txtIAPPrice->Owner()}},
        {"", {amount, button, coin, price}},
        {"GEMS", {amount, button, gem, price}},
        {"BOOST", {title, amount, button, gem, price}},
        {"UNIT", {title, button, gem, price}},
        {"UNIT_SOON", {title, cell.btnFree->Owner()}},
        {"UNIT_LOCKED", {title, cell.txtSoon->Owner().Parent()}},
    };
    // Walks a copy, since the body appends to the list itself and growing it could invalidate the
    // iteration. The bindings are copies too, so the additions to shown reach only the new state
    // and leave the plain one as it was.
    for (auto [name, shown] : States(states)) {
        // Only a state with the buy button gets the badge and an old price. GEMS_DISCOUNT is GEMS
        // with the badge and txtOldPrice, IAP_DISCOUNT takes txtOldIAPPrice instead, and
        // UNIT_LOCKED_DISCOUNT lists the same objects as UNIT_LOCKED.
        if (shown.Contains(button)) {
            shown.push_back(sale.Owner().Parent());
            shown.push_back((name == "IAP" ? cell.txtOldIAPPrice : cell.txtOldPrice)->Owner());
        }
        states.emplace_back(name + "_DISCOUNT", shown);
    }
    // Added after the loop, so it has no discount twin: seven states, their seven twins and this
    // one make fifteen.
    states.push_back({"UNIT_ACQUIRED", {title, owned.Owner().Parent()}});
    cell.layoutState = AddStates(root, states);
    // The amount, the first of the parts, makes way for a potion's name.
    for (LayoutObject& state : cell.layoutState->layouts) {
        // The prefix matches BOOST_DISCOUNT as well, so both share the shifted position. This has
        // to come after AddStates, which creates the layouts being changed.
        if (state.stateName.starts_with("BOOST")) state.positions = {{88, -22, 0}};
    }
}

// Builds one pack and returns its widgets as a view, leaving it to the caller to store that view
// in the controller. The name is the prefix of the pack's own texts and header, so two packs on a
// page need different names.
OfferPacksController::PackView BuildPack(Object& page, const std::string& name, Hue hue, const char* buttonName,
                                         Callback<> buy) {
    OfferPacksController::PackView view;
    view.root = Showcase(page, name, Place::Sized(526, 464), hue).Owner();
    view.nameText = Kit::Text(view.root, name + "NameText", Kit::kTitle, Place::Top(16, 44, 90));
    view.header = Kit::Picture(view.root, name + "Header", {}, Place::Top(62, 190, 20));
    Object& slots = Kit::Row(view.root, "items", Place::Top(258, 112), 8);
    for (int i = 0; i < kPackSlots; ++i) {
        Image& slot = Kit::Panel(slots, "slot", Kit::Surface::Glass, Place::Sized(114, 112));
        // One picture and one text are added per slot, so items[i] and itemsTexts[i] always belong
        // to the same slot.
        view.items.push_back(Kit::Picture(slot, "item", {}, Place::Fill(8, 4, 8, 30)));
        view.itemsTexts.push_back(
            Kit::Text(slot, name + "ItemsTexts" + ToText(i), Kit::kLight.Sized(24), Place::Bottom(4, 30, 6)));
    }
    Object& foot = Kit::Row(view.root, "foot", Place::Bottom(20, 66), 20);
    view.oldPrice = OldPrice(foot, name + "OldPrice", Kit::kLight.Sized(24), Place::Sized(140, 36));
    view.price = Kit::TextButton(foot, buttonName, Hue::Green, "", Place::Sized(220, 66), std::move(buy)).label;
    return view;
}

OfferPacksController& BuildOffers(Object& page) {
    auto& offers = page.Add<OfferPacksController>();
    // The pictures count from 1 and the list from 0, so headers[0] is goods/offer_pack1 and
    // headers[7] is goods/offer_pack8.
    for (int i = 1; i <= kPackHeaders; ++i) offers.headers.emplace_back("goods/offer_pack" + ToText(i));
    offers.offer1 =
        BuildPack(page, "offer1", Hue::Red, "BuyFixedOffer", {&offers, &OfferPacksController::BuyFixedOffer});
    offers.offer2 =
        BuildPack(page, "offer2", Hue::Blue, "BuySecondOffer", {&offers, &OfferPacksController::BuySecondOffer});
    Label& limited = Seal(offers.offer1.root, "limited", Place::On(Anchor::kTopLeft, {56, -104}, {96, 96}));
    limited.SetKey("STORE/limited");
    // Keeps the whole seal, which is the parent of its label, so that text and backing can be
    // switched together.
    offers.offer1LimitedTimeGO = limited.Owner().Parent();
    return offers;
}

void BuildStore(Object& root) {
    auto& store = root.Add<StoreUIController>();
    const auto window = Kit::Window(root, {.title = "STORE/title",
                                           .size{1180, 640},
                                           .onClose{&store, &StoreUIController::CloseStore},
                                           .closeName = "CloseStore"});
    // One box is made before the pages panel and one after it, which gives the controller a parent
    // on either side of the panel. The tabs all start in the first.
    store.tabsBehindParent = Kit::Box(window.body, "tabsBehind");
    Image& pages = Kit::Panel(window.body, "pages", Kit::Surface::Inset, Place::Fill(0, 56, 0, 2));
    store.tabsFrontParent = Kit::Box(window.body, "tabsFront");
    store.tabNormalSprite = Kit::TabSprite(false);
    store.tabHighlightedSprite = Kit::TabSprite(true);
    store.rubyText =
        Kit::Counter(window.body, "rubyText", "icons/gem", Place::At(Anchor::kTopRight, {-6, -6}, {170, 40}));

    // The heroes' tab stands last, since it is not always there.
    const std::tuple<const char*, const char*, int> tabs[] = {{"STORE/gems", "icons/gem", 1},
                                                              {"STORE/potions", "goods/hp_potion", 2},
                                                              {"STORE/heroes", "icons/heroes", 3},
                                                              {"STORE/offers", "icons/offer", 0}};
    for (const auto& [key, icon, column] : tabs) {
        // The index is the tab's place in tabsButtons and the column its place on screen. Offers
        // has index 3 but column 0, so it stands at x 14, with gems at 228, potions at 442 and
        // heroes at 656.
        const int index = store.tabsButtons.Count();
        store.tabsButtons.push_back(Kit::Tab(store.tabsBehindParent, "tabsButtons" + ToText(index), key,
                                             Place::At(Anchor::kTopLeft, {14 + 214 * column, -4}, {208, 56}),
                                             {&store, [&store, index] { store.SetMenu(index); }}, icon));
    }
    // In the order of the tabs above: gems, potions, heroes. Columns and width go together, as a
    // row takes 1020, 1044 or 1022 of the window's 1180; changing one calls for changing the
    // other.
    const std::pair<int, float> shelves[] = {{6, 170}, {3, 348}, {7, 146}};
    for (const auto& [columns, cellWidth] : shelves) {
        ScrollView& list = Kit::ScrollList(pages, "cells", Place::Fill(6), Axis::Vertical, 8, columns);
        // The width is copied into the cell builder, which is stored in the shelf and so outlives
        // this loop.
        store.shelves.push_back(
            {list.content->Owner(), {"StoreItem", [width = cellWidth](Object& cell) { BuildCell(cell, width); }}});
        store.tabsMenu.push_back(list.Owner());
    }
    // Must be the fourth page, because tabsMenu follows the order of tabsButtons and offers is the
    // fourth tab.
    store.tabsMenu.push_back(Kit::Row(pages, "offers", Place::Fill(), 20));
    store.offerPacksController = BuildOffers(*store.tabsMenu.back());
}

void BuildItemObtained(Object& root) {
    auto& popup = root.Add<PopupItemInfo>();
    const GoodsPopup parts = BuildGoodsPopup(root, "STORE/obtained");
    popup.imgItem = Prize(parts.stage, "imgItem", {}, {0, 36}, 190);
    popup.txtTitle = StageLine(parts.stage, "txtTitle");
    Kit::TextButton(parts.buttons, "CloseWindow", Hue::Green, "NORMAL/ok", kPopupButton,
                    {&popup, &PopupItemInfo::CloseWindow});
}

// Unlike the popup above, this one passes its CloseWindow to BuildGoodsPopup, and its only button
// here is the one that buys.
void BuildConfirmation(Object& root) {
    auto& popup = root.Add<PopupItemConfirmation>();
    const GoodsPopup parts = BuildGoodsPopup(root, "STORE/confirm", 480, {&popup, &PopupItemConfirmation::CloseWindow});
    popup.imgBorder = Kit::Picture(parts.stage, "imgBorder", Sprite::Glow(), Place::Centered({0, 30}, {260, 240}));
    popup.imgItem = Kit::Picture(parts.stage, "imgItem", "goods/gift", Place::Centered({0, 36}, {190, 190}));
    popup.txtTitle = StageLine(parts.stage, "txtTitle", 30);
    popup.txtAmount =
        Kit::Text(parts.stage, "txtAmount", Kit::kLight.Sized(40), Place::Centered({124, -20}, {100, 50}));
    // The amount belongs to BOOST alone; MERCENARY lists no objects.
    popup.layoutState = AddStates(root, {{"BOOST", {popup.txtAmount->Owner()}}, {"MERCENARY", {}}});
    popup.txtPrice =
        Kit::PriceButton(parts.buttons, "Buy", Kit::Currency::Gems, kPopupButton, {&popup, &PopupItemConfirmation::Buy})
            .label;
}

// The texts and the picture are fixed, so the controller keeps no widgets and is needed only for
// the two buttons.
void BuildOutOfGems(Object& root) {
    auto& window = root.Add<NoRubiesUiController>();
    Kit::Dialog(root, {"STORE/out_of_gems_title",
                       "STORE/out_of_gems",
                       "goods/gems5",
                       {{"CloseWindow", Hue::Red, "STORE/not_now", {&window, &NoRubiesUiController::CloseWindow}},
                        {"GoToStore", Hue::Green, "STORE/title", {&window, &NoRubiesUiController::GoToStore}}}});
}

}  // namespace

void RegisterStore() {
    Template::Register(ResourcesConstants::CANVAS_STORE, BuildStore);
    Template::Register(ResourcesConstants::POPUP_ITEM_OBTAINED, BuildItemObtained);
    Template::Register("Canvas/Store/PopupItemConfirmation", BuildConfirmation);
    Template::Register(ResourcesConstants::CANVAS_OUT_OF_RUBIES, BuildOutOfGems);
}

}  // namespace EconomyParts

}  // namespace vallum

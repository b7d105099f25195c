#pragma once

#include "data/Definitions.h"
#include "economy/EconomyWidgets.h"
#include "framework/LayoutState.h"
#include "interface/MenuWindow.h"

// The small windows of the store.

namespace vallum {

class UIController;

/// Shows one granted item. It hides when closed and is used again for the next; it also serves as a cell.
class PopupItemInfo : public MenuWindow {
public:
    Handle<Label> txtTitle;
    Handle<Image> imgItem;

    void Initialize(const StoreItemDefinition& item, Callback<> callback = {});
    void Initialize(ItemType itemType, const std::string& itemId, float amount, Callback<> callback = {});
    void CloseWindow();

    /// A cell leaves the back key to its window.
    bool isCell = false;

private:
    void OnBackKey() override;

    Callback<> closeCallback;
};

/// Shows a subscription's gift with the number of its day.
class PopupGift : public MenuWindow {
public:
    Handle<Label> dayText, amountText, descriptionText;
    Handle<Image> icon;

    void Initialize(int day, const StoreItemDefinition& item, Callback<> onClose);
    void CloseWindow();
    void OnCreate() override;

private:
    void OnBackKey() override { CloseWindow(); }

    Callback<> callback;
};

/// Asks before a pack is bought for gems or gold.
class PopupItemConfirmation : public MenuWindow {
public:
    using CallbackFunction = Callback<const StorePackDefinition&, int>;

    Handle<LayoutState> layoutState;
    Handle<Label> txtTitle, txtAmount, txtPrice;
    Handle<Image> imgItem, imgBorder;

    void Initialize(const StorePackDefinition& pack, int price, CallbackFunction onBuy);
    /// Pays, and then closes.
    void Buy();
    void CloseWindow();

private:
    void OnBackKey() override { CloseWindow(); }

    CallbackFunction callback;
    StorePackDefinition packData;
    int finalPrice = 0;
};

/// Says that the gems do not suffice, and leads to the store.
class NoRubiesUiController : public MenuWindow {
public:
    void GoToStore();
    void CloseWindow();
    void Show(bool /*atStore*/) {}
    void OnCreate() override;

private:
    void OnBackKey() override { CloseWindow(); }
};

/// A cell that gives some waves of the gold boost for nothing.
class FreeItemController : public Behaviour {
public:
    Handle<Label> durationText;

    void Initialize(UIController* display);
    void GetFreeItem();

private:
    Handle<UIController> uiController;
};

}  // namespace vallum

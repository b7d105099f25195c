/*
 * Runs the choice of an army and its launch. The army lives in army_, one card per slot, and
 * UpdateScrollView derives the rest from it: open rows, shown tab, list of unplaced cards and
 * total cost. A card reaches a slot through ReleaseCard, TargetSlot and AddCardToArmy, whether
 * dropped or loaded from the stored formation. Code that changes army_ has to call
 * UpdateScrollView and then UpdateJustAttackButton, because the button reads the total that the
 * former computes. ButtonStartAttack takes the money and hands the army over.
 */
#include "map/UIWindowAttack.h"

#include "battle/MainController.h"
#include "data/ColorConstants.h"
#include "data/PlayerPrefsController.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Interface.h"
#include "framework/QuarnInjector.h"
#include "interface/SfxUIController.h"
#include "map/UISlotArmy.h"
#include "map/UIUnitCard.h"

namespace vallum {
namespace {

constexpr int kColumns = WaveRoman::kColumns, kSlots = WaveRoman::kSlots;
constexpr float kCardGap = 5;
constexpr Color kEmptyTab = Color::Bytes(255, 255, 255, 76);
/// In the order in which an empty tab gives way to the next.
constexpr Array<ArmyType, 3> kTabs{ArmyType::Heroe, ArmyType::Soldier, ArmyType::Mercenary};

void Click() {
    PlayInterfaceSound(SfxUI::ClickDefault);
}

}  // namespace

void UIWindowAttack::OnCreate() {
    QuarnInjector::the().SetObject<UIWindowAttack>(this);
}

void UIWindowAttack::OnFrame() {
    // Nothing here sets the handle to null after a drag, so this test counts on a handle reading
    // as false once its object is destroyed.
    if (cardMovingObject) cardMovingObject->SetPosition({Input::PointerPosition(), 0});
}

void UIWindowAttack::OnDestroy() {
    QuarnInjector::the().RemoveObject<UIWindowAttack>();
}

void UIWindowAttack::StartWindow() {
    // LoadFormation finds only cards that are in the list, so each type has to be shown before its
    // slots are filled. The soldiers come last and are therefore the tab asked for at the end.
    for (const ArmyType type : {ArmyType::Mercenary, ArmyType::Heroe, ArmyType::Soldier}) {
        scrollViewSelected = type;
        UpdateScrollView();
        LoadFormation();
    }
    UpdateJustAttackButton();
}

void UIWindowAttack::ResetWindow() {
    DestroyNow(cardMovingObject);
    for (int slot = 0; slot < kSlots; ++slot) EmptySlot(slot);
    DestroyCards();
    totalUnitsCost = 0;
}

void UIWindowAttack::LoadFormation() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const ArmyCard stored{.type = static_cast<ArmyType>(PlayerPrefsController::LoadAttackFormation(0, slot)),
                              .indexFormation = PlayerPrefsController::LoadAttackFormation(1, slot)};
        // The search starts afresh for each slot, because a hit rebuilds unitCardsArray through
        // ReleaseCard and leaves the old iterator dangling. A stored unit that is not in the list
        // is passed over.
        const auto shown = std::ranges::find_if(
            unitCardsArray, [&](const UIUnitCard* listed) { return listed->card().IsSameUnit(stored); });
        if (shown != unitCardsArray.end()) ReleaseCard((*shown)->card(), slot);
    }
}

void UIWindowAttack::ChooseTab(ArmyType type) {
    Click();
    scrollViewSelected = type;
    contentUnitsTransform->SetAnchoredPosition(Vec2(0));
    UpdateScrollView();
}

void UIWindowAttack::UpdateScrollView() {
    // The rows go first: closing one empties its slots, which puts cards back on offer and lowers
    // the total.
    UpdateRows();
    UpdateTabs();
    ShowCards();
    totalUnitsCost = 0;
    for (const ArmyCard& card : army_) totalUnitsCost = SaturatingAdd(totalUnitsCost, card.cost);
    textTotalCost->SetText(FormatNumber(totalUnitsCost));
}

void UIWindowAttack::UpdateRows() {
    // Starts at the second row, since the first has none before it. With six columns, slot 7 is in
    // row 1 and asks about row 0. Going upwards matters: if row 0 loses its last unit, slots 6 to
    // 11 are emptied first, so slot 12 already finds row 1 empty and the third row closes in the
    // same pass.
    for (int slot = kColumns; slot < kSlots; ++slot) {
        const bool open = RowHoldsUnit(slot / kColumns - 1);
        if (!open && army_[slot]) {
            Click();
            EmptySlot(slot);
        }
        slotArmyArray[slot]->Owner().SetActive(open);
        rowLocked[slot / kColumns]->SetActive(!open);
    }
}

void UIWindowAttack::UpdateTabs() {
    // Takes the enum's values to run in the order of kTabs, starting from 1. From wanted 1 the
    // loop visits the tabs 1, 2 and 0, that is soldiers, mercenaries and heroes, and the first
    // with a free card is shown. If none has one, the selection stays None.
    const int wanted = std::max(static_cast<int>(scrollViewSelected) - 1, 0);
    scrollViewSelected = ArmyType::None;
    for (int i = 0; i < kTabs.Count(); ++i) {
        const ArmyType type = kTabs[(wanted + i) % kTabs.Count()];
        const bool hasCards = !FreeCards(type).empty();
        if (hasCards && scrollViewSelected == ArmyType::None) scrollViewSelected = type;
        UpdateButton(TabOf(type), hasCards);
        TabOf(type).glow->SetActive(type == scrollViewSelected);
    }
    // The shown tab lies over the edge of the list, and the others under it.
    constexpr int kLast = std::numeric_limits<int>::max();
    scrollBackground->SetSiblingIndex(kLast);
    if (scrollViewSelected != ArmyType::None) TabOf(scrollViewSelected).button->Owner().SetSiblingIndex(kLast);
}

void UIWindowAttack::UpdateButton(const Tab& tab, bool isInteractable) {
    tab.button->SetInteractable(isInteractable);
    tab.icon->color = tab.background->color = isInteractable ? Color::White() : kEmptyTab;
}

void UIWindowAttack::ShowCards() {
    DestroyCards();
    // Example with two cards 100 high: they lie at -5 and -110, and the content ends up 215 high,
    // with a gap above, between and below.
    float height = kCardGap;
    for (const ArmyCard& card : FreeCards(scrollViewSelected)) {
        const Handle<Object> object = Instantiate("UI/Unit_item", &contentUnitsTransform->Owner());
        object->name = "unitCardsArray" + ToText(unitCardsArray.Count());
        object->Get<Widget>()->SetAnchoredPosition({0, -height});
        height += object->Get<Widget>()->Size().y + kCardGap;
        unitCardsArray.push_back(object->Get<UIUnitCard>());
        unitCardsArray.back()->SetData(card);
    }
    contentUnitsTransform->SetSizeDelta({0, height});
}

void UIWindowAttack::DestroyCards() {
    DestroyNow(cardMovingObject);
    for (const UIUnitCard* card : std::exchange(unitCardsArray, {})) DestroyNow(&card->Owner());
}

const UIWindowAttack::Tab& UIWindowAttack::TabOf(ArmyType type) const {
    return type == ArmyType::Heroe ? heroesTab : type == ArmyType::Soldier ? soldiersTab : mercenariesTab;
}

List<ArmyCard> UIWindowAttack::FreeCards(ArmyType type) const {
    List<ArmyCard> cards = catalogue.Cards(type);
    // Matching against army_ is what brings a card back: once its slot is emptied or overwritten,
    // the next rebuild lists it again.
    for (const ArmyCard& placed : army_) std::erase_if(cards, std::bind_front(&ArmyCard::IsSameUnit, &placed));
    return cards;
}

bool UIWindowAttack::RowHoldsUnit(int row) const {
    const ArmyCard* first = &army_[row * kColumns];
    return std::any_of(first, first + kColumns, [](const ArmyCard& card) { return bool(card); });
}

void UIWindowAttack::StartDragCard(const ArmyCard& card) {
    DestroyNow(cardMovingObject);
    cardMovingObject = Instantiate("UI/Unit_Item_Move", &Owner());
    cardMovingObject->SetPosition({Input::PointerPosition(), 0});
    cardMovingObject->Get<UIUnitCardMove>()->SetData(card);
}

// The card is a copy, so it outlives the listed UIUnitCard it may come from, which
// UpdateScrollView destroys during the call.
void UIWindowAttack::ReleaseCard(ArmyCard card, int autoAddIndex) {
    DestroyNow(cardMovingObject);
    if (autoAddIndex < 0) Click();
    if (const Handle<UISlotArmy> slot = TargetSlot(autoAddIndex)) AddCardToArmy(*slot, card);
}

Handle<UISlotArmy> UIWindowAttack::TargetSlot(int autoAddIndex) const {
    if (autoAddIndex >= 0) return slotArmyArray[autoAddIndex];
    if (autoAddIndex == kSlotUnderPointer) {
        for (const Object* hit : Interface::HitAll(Input::PointerPosition())) {
            if (hit->HasTag(UISlotArmy::kTag)) return hit->Get<UISlotArmy>();
        }
        return nullptr;
    }
    // Reached with kFirstFreeSlot. The lowest free slot lies in an open row, since every slot
    // before it is taken. With a full army there is no target, and the card stays in the list.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!army_[slot]) return slotArmyArray[slot];
    }
    return nullptr;
}

void UIWindowAttack::AddCardToArmy(UISlotArmy& slot, const ArmyCard& card) {
    army_[slot.slotIndex] = card;
    slot.AddUnit(card.sprite, FormatNumber(card.cost));
    UpdateScrollView();
    onUnitAdd.Dispatch();
    UpdateJustAttackButton();
}

void UIWindowAttack::ClickSlotRemove(int slotIndex) {
    Click();
    EmptySlot(slotIndex);
    UpdateScrollView();
    UpdateJustAttackButton();
}

void UIWindowAttack::EmptySlot(int slotIndex) {
    army_[slotIndex] = {};
    slotArmyArray[slotIndex]->RemoveUnit();
}

void UIWindowAttack::ScrollingList() {
    for (UIUnitCard* card : unitCardsArray) card->isDragging = card->isPointerDown = false;
}

void UIWindowAttack::UpdateJustAttackButton() {
    const bool ready = totalUnitsCost > 0 && PlayerPrefsController::playerMoney() >= totalUnitsCost && RowHoldsUnit(0);
    buttonAttack->SetInteractable(ready && !launched_);
    textTotalCost->color = ready ? Color::White() : ColorConstants::OUT_OF_MONEY;
}

template <class T>
WaveRoman::Slots<T> UIWindowAttack::OfEachSlot(T ArmyCard::*field) const {
    WaveRoman::Slots<T> values;
    // The member pointer is applied to each card in slot order, so arrays made from different
    // fields line up: index 7 is the same slot in all of them.
    std::ranges::transform(army_, values.begin(), field);
    return values;
}

void UIWindowAttack::ButtonStartAttack() {
    // Set on the first press, so a second one before the screen changes cannot charge for the army
    // again.
    if (std::exchange(launched_, true)) return;
    Click();
    // The army is paid for, so there is no way back.
    SetBackAvailable(false);
    PlayerPrefsController::playerMoney -= totalUnitsCost;
    waveRoman->SetData(OfEachSlot(&ArmyCard::faction), OfEachSlot(&ArmyCard::type), OfEachSlot(&ArmyCard::unitIndex),
                       OfEachSlot(&ArmyCard::level));
    PlayerPrefsController::SaveStartInvasion(OfEachSlot(&ArmyCard::type), OfEachSlot(&ArmyCard::indexFormation));
    MainController::worldScreen = WorldScreen::Attack;
    Instantiate("Canvas/CanvasLoadingInvasionNew");
    onAttackStart.Dispatch();
}

}  // namespace vallum

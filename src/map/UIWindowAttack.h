#pragma once

#include "battle/WaveRoman.h"
#include "engine/ui/Button.h"
#include "framework/QuarnSignal.h"
#include "map/ArmyCard.h"

namespace vallum {

class UISlotArmy;
class UIUnitCard;

/// The attack window. The player puts cards from three lists into three rows of six slots, pays for them and launches
/// the invasion. A row opens once the one before it holds a unit, and the formation is remembered for the next time.
class UIWindowAttack : public Behaviour {
public:
    // Where `ReleaseCard` puts a card, beside a slot's index.
    static constexpr int kSlotUnderPointer = -1;
    static constexpr int kFirstFreeSlot = -2;

    struct Tab {
        Handle<Button> button;
        Handle<Image> icon, background;
        /// Marks it as the one that is shown.
        Handle<Object> glow;
    };

    Handle<WaveRoman> waveRoman;
    ArmyCatalogue catalogue;
    Tab heroesTab, soldiersTab, mercenariesTab;
    Handle<Object> scrollBackground;
    Handle<Widget> contentUnitsTransform;
    WaveRoman::Slots<Handle<UISlotArmy>> slotArmyArray;
    /// What stands in for the slots of a row that is not open yet.
    Array<Handle<Object>, 3> rowLocked;
    Handle<Label> textTotalCost;
    Handle<Button> buttonAttack, buttonBack;
    /// What the map's tutorial lifts.
    Handle<Object> windowDescription;

    QuarnSignal onUnitAdd, onAttackStart;

    bool backAvailable() const { return buttonBack->interactable(); }
    void SetBackAvailable(bool available) { buttonBack->SetInteractable(available); }

    void StartWindow();
    void ResetWindow();
    /// Brings the rows, the tabs, the list and the total into line with the army.
    void UpdateScrollView();
    /// Puts the cards of the shown list into the slots that they had in the last invasion.
    void LoadFormation();

    void ButtonUnitsHeroes() { ChooseTab(ArmyType::Heroe); }
    void ButtonUnitsSoldiers() { ChooseTab(ArmyType::Soldier); }
    void ButtonUnitsMercenaries() { ChooseTab(ArmyType::Mercenary); }
    void ClickSlotRemove(int slotIndex);
    void ButtonStartAttack();
    void UpdateJustAttackButton();

    void StartDragCard(const ArmyCard& card);
    void ReleaseCard(ArmyCard card, int autoAddIndex);
    void AddCardToArmy(UISlotArmy& slot, const ArmyCard& card);
    /// A list that moves lets go of every card that is being held.
    void ScrollingList();
    bool isDragging() const { return cardMovingObject; }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ChooseTab(ArmyType type);
    void UpdateRows();
    void UpdateTabs();
    void ShowCards();
    void DestroyCards();
    void EmptySlot(int slotIndex);
    static void UpdateButton(const Tab& tab, bool isInteractable);
    const Tab& TabOf(ArmyType type) const;
    /// Those that are in no slot.
    List<ArmyCard> FreeCards(ArmyType type) const;
    bool RowHoldsUnit(int row) const;
    Handle<UISlotArmy> TargetSlot(int autoAddIndex) const;
    template <class T>
    WaveRoman::Slots<T> OfEachSlot(T ArmyCard::*field) const;

    WaveRoman::Slots<ArmyCard> army_;
    int totalUnitsCost = 0;
    ArmyType scrollViewSelected = ArmyType::None;
    List<Handle<UIUnitCard>> unitCardsArray;
    Handle<Object> cardMovingObject;
    bool launched_ = false;
};

}  // namespace vallum

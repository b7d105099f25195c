#pragma once

#include <span>

#include "data/UnitLine.h"
#include "data/UpgradeSignals.h"
#include "engine/ui/Button.h"
#include "framework/QuarnSignal.h"
#include "interface/MenuWindow.h"

namespace vallum {

/// The pips that show the level of one node of the unit tree.
class UpgradeBar : public Behaviour {
public:
    Array<Handle<Object>, 3> slots;

    void TurnUnitSlots(int unitLevel);
};

/// The window in which the player buys the technologies of the five lines of soldiers with gold. Completing a node
/// opens the next one of its line, and some nodes open a whole new line.
class UIUnitsTechnology : public MenuWindow {
public:
    struct Card {
        Handle<Object> anchor;
        /// Its `icon` is the card's image.
        Handle<Button> button;
        Sprite sprite;
        Handle<UpgradeBar> upgradeBar;
        /// Leads into this card.
        Handle<Object> progressArrow;
        Handle<Object> completedMark;
    };

    /// By `UnitType`, then by node.
    Array<List<Card>, 5> cards;
    Color colorCardCompleted, colorCardUnavailable;

    Handle<Object> windowDescription, coinObject, completedNote;
    Handle<Label> textTitle, textPrice, textSpecialA, textSpecialB;
    Handle<Label> textStatsHP_Old, textStatsATK_Old, textStatsDEF_Old;
    Handle<Image> attackStat, defenceStat, healthStat, descriptionImage, descriptionMachineImage;
    Handle<Button> buttonUpgrade, buttonClose, buttonInfo;
    Handle<Object> buffDescriptionGo, powerBuff;
    Handle<Label> buffDescriptionText;
    Handle<Image> tutorialGlowUpgrade, tutorialGlowClose;

    QuarnTypedSignal<UnitUpgrade> onUnitUpgrade;
    QuarnSignal onClosePopup;

    /// At every opening.
    void Initialize();
    void UpdateWindow();
    void UpdateDescription();

    void ButtonCardMelee(int cardIndex) { ButtonCardClick(cardIndex, UnitType::Sword); }
    void ButtonCardSpear(int cardIndex) { ButtonCardClick(cardIndex, UnitType::Spear); }
    void ButtonCardRanged(int cardIndex) { ButtonCardClick(cardIndex, UnitType::Archer); }
    void ButtonCardMounted(int cardIndex) { ButtonCardClick(cardIndex, UnitType::Mounted); }
    void ButtonCardSiege(int cardIndex) { ButtonCardClick(cardIndex, UnitType::Siege); }
    void ButtonCardClick(int cardIndex, UnitType type);
    void ButtonUpgrade();
    void ButtonClose();
    void ButtonInfo();

    bool closeAvailable() const { return buttonClose->interactable(); }
    /// The info button goes with it.
    void SetCloseAvailable(bool available);

    /// The levels bought in a line, short of its very last.
    static int GetUnitRealLevel(std::span<const int> line);
    static std::string FormatString(const std::string& value, int index);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnBackKey() override;

    void SetDefaultUnit();
    void UpdateUnitTree(const UnitLine& line);
    void UpdateUnitsBars();
    int SelectedPrice() const;

    UnitType unitTypeSelected = UnitType::Sword;
    int cardSelected = -1;
    Handle<Object> selectedObject;
};

}  // namespace vallum

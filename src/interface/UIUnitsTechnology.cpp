/*
 * Shows the unit technology tree, describes the selected node and sells its next level for gold. A
 * card click stores the line and node in `unitTypeSelected` and `cardSelected`; the price, the
 * description, the stat bars and the purchase all read these two. `UpdateWindow` redraws the tree
 * and the damage buff, `UpdateDescription` the selected node, and a purchase needs both because it
 * can complete a node and open others. `Initialize` raises `Touch_Battle::IsWindowBigOpen` and
 * `ButtonClose` lowers it again.
 */
#include "interface/UIUnitsTechnology.h"

#include "battle/Touch_Battle.h"
#include "data/AnaliticConstants.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/UnitKinds.h"
#include "engine/text/Translation.h"
#include "framework/QuarnInjector.h"
#include "interface/SimpleAnimations.h"
#include "interface/UIController.h"
#include "map/AchievementsController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;
namespace Config = ConfigPrefsController;
namespace Events = AnaliticConstants;

bool IsComplete(UnitType line, int node) {
    return UnitLine::Branch{line, node}.IsComplete();
}

bool IsAvailable(UnitType line, int node) {
    // The first node depends only on its line being open; a later one also needs the node before
    // it in the same line to be complete.
    return UnitLine::Of(line).IsOpen() && (node == 0 || IsComplete(line, node - 1));
}

/// Whether the node before this one is being worked on.
bool IsNextUp(UnitType line, int node) {
    // The predecessor carries its own line, which can differ from this one, so availability is
    // checked on that line. A node that already has a level of its own does not count as next up.
    const auto before = UnitLine::Of(line).Predecessor(node);
    if (!before || before->IsComplete()) return false;
    return IsAvailable(before->line, before->node) && Player::UnitsTech(line)[node] == 0;
}

}  // namespace

void UpgradeBar::TurnUnitSlots(int unitLevel) {
    for (int i = 0; i < slots.Count(); ++i) slots[i]->SetActive(i < unitLevel);
}

void UIUnitsTechnology::OnCreate() {
    QuarnInjector::the().SetObject<UIUnitsTechnology>(this);
    buttonUpgrade->SetInteractable(false);
    SetDefaultUnit();
}

void UIUnitsTechnology::OnDestroy() {
    QuarnInjector::the().RemoveObject<UIUnitsTechnology>();
}

void UIUnitsTechnology::OnBackKey() {
    if (closeAvailable()) ButtonClose();
}

void UIUnitsTechnology::Initialize() {
    Touch_Battle::IsWindowBigOpen = true;
    // Until the first sword node is complete, every opening selects it. The click handler already
    // plays the sound and refreshes both parts, hence the early return. Later openings keep the
    // last selection and only redraw it.
    if (!IsComplete(UnitType::Sword, 0)) return ButtonCardMelee(0);
    PlaySound(SfxUI::ClickDefault);
    UpdateWindow();
    UpdateDescription();
}

int UIUnitsTechnology::GetUnitRealLevel(std::span<const int> line) {
    int total = 0;
    for (const int level : line) {
        // The first incomplete node ends the sum. With 3 levels per node, the levels 3, 2, 0 give
        // 5, and 5 / 3 selects card 1.
        if (level < kLevelsPerUnit) return total + level;
        total += kLevelsPerUnit;
    }
    // A finished line stays one short of its total so that dividing by the levels per node still
    // gives a valid card: 3, 3, 3 gives 8 and card 2, where 9 would give card 3, past the end.
    return total - 1;
}

void UIUnitsTechnology::SetDefaultUnit() {
    const auto realLevel = [](const UnitLine& line) { return GetUnitRealLevel(Player::UnitsTech(line.type)); };
    // The weight counts only for lines with a level bought, so an untouched line cannot win
    // through its weight. If no line has any, all tie at 0 and `max_element` returns the first of
    // `kAll`, which selects its card 0.
    const auto sortLevel = [&](const UnitLine& line) {
        return realLevel(line) == 0 ? 0 : realLevel(line) + kLevelsPerUnit * line.sortWeight;
    };
    const UnitLine& best = *std::ranges::max_element(UnitLine::kAll, {}, sortLevel);
    ButtonCardClick(realLevel(best) / kLevelsPerUnit, best.type);
}

void UIUnitsTechnology::ButtonCardClick(int cardIndex, UnitType type) {
    const Card& card = cards[static_cast<int>(type)][cardIndex];
    PlaySound(SfxUI::ClickDefault);
    // The selection must be stored before the two updates, as `UpdateDescription` and the price
    // work from these fields and not from the arguments.
    cardSelected = cardIndex;
    unitTypeSelected = type;
    UpdateWindow();
    UpdateDescription();

    const bool machine = type == UnitType::Siege;
    (machine ? descriptionMachineImage : descriptionImage)->sprite = card.sprite;
    descriptionMachineImage->SetEnabled(machine);
    descriptionImage->SetEnabled(!machine);

    Destroy(selectedObject);
    selectedObject = Instantiate("UI/WindowUnits/SelectorUnits", card.anchor);
    selectedObject->SetSiblingIndex(0);
    selectedObject->Get<Widget>()->SetSizeDelta({6, 6});
}

void UIUnitsTechnology::UpdateWindow() {
    if (ProgressArrowAnimation::instance) ProgressArrowAnimation::RefeshAnimation();
    for (const UnitLine& line : UnitLine::kAll) UpdateUnitTree(line);

    // The buff is a factor, so 1.25 becomes 25 percent extra. A factor that rounds to 100 percent
    // or less hides the note and the marker.
    const int extraPercent = RoundToInt(Player::GetBuff(BuffType::UNITSDAMAGE) * 100) - 100;
    buffDescriptionGo->SetActive(extraPercent > 0);
    powerBuff->SetActive(extraPercent > 0);
    if (extraPercent > 0) buffDescriptionText->SetText(Translate("UNITS/buff_damage_description", extraPercent));
}

void UIUnitsTechnology::UpdateUnitTree(const UnitLine& line) {
    const List<Card>& row = cards[static_cast<int>(line.type)];
    for (int node = 0; node < row.Count(); ++node) {
        const Card& card = row[node];
        const bool available = IsAvailable(line.type, node), complete = IsComplete(line.type, node);
        card.button->SetInteractable(available);
        // Completion is tested first, so a complete card keeps its own colour even though it is
        // normally available too.
        card.button->face->color = card.button->icon->color = complete    ? colorCardCompleted
                                                              : available ? Color::White()
                                                                          : colorCardUnavailable;
        card.completedMark->SetActive(complete);
        // Indexes the saved levels by card position, so a row must not hold more cards than its
        // line has nodes.
        card.upgradeBar->TurnUnitSlots(Player::UnitsTech(line.type)[node]);
        card.upgradeBar->Owner().SetActive(available && !complete);
        if (card.progressArrow) card.progressArrow->SetActive(IsNextUp(line.type, node));
    }
}

int UIUnitsTechnology::SelectedPrice() const {
    const auto [type, subType] = CohortKindOf(unitTypeSelected);
    return Config::GetUpgradeUnitPrice(type, subType, cardSelected);
}

void UIUnitsTechnology::UpdateDescription() {
    coinObject->SetActive(cardSelected >= 0);
    if (cardSelected < 0) {
        for (Label* text : {textTitle, textStatsHP_Old, textStatsATK_Old, textStatsDEF_Old}) text->SetText("");
        return buttonUpgrade->SetInteractable(false);
    }

    const UnitLine& line = UnitLine::Of(unitTypeSelected);
    textTitle->SetKey(line.TitleKey(cardSelected));
    textSpecialA->SetKey(FormatText("UNITS/{0}strong", line.name));
    textSpecialB->SetKey(line.weakKey);

    const bool complete = IsComplete(line.type, cardSelected);
    // A complete node has no further level to sell, so its price is neither shown nor looked up;
    // the `!complete` test below likewise comes before the price lookup.
    textPrice->SetText(complete ? "" : FormatNumber(SelectedPrice()));
    completedNote->SetActive(complete);
    buttonUpgrade->SetInteractable(!complete && Player::playerMoney() >= SelectedPrice());

    const CohortKind kind = CohortKindOf(line.type);
    const auto stat = [&](auto formula) {
        return ToText(
            ToInt(formula(kind.type, kind.subType, cardSelected, Player::UnitsTech(line.type)[cardSelected])));
    };
    textStatsHP_Old->SetText(stat(Config::GetUnitsRomanHealth));
    textStatsATK_Old->SetText(stat(Config::GetUnitsRomanAttack));
    textStatsDEF_Old->SetText(stat(Config::GetUnitsRomanDefence));
    UpdateUnitsBars();
}

void UIUnitsTechnology::UpdateUnitsBars() {
    const std::span<const int> levels = Player::UnitsTech(unitTypeSelected);
    const int nodes = static_cast<int>(levels.size());
    int reached = 0;
    for (const int level : levels.first(cardSelected + 1)) {
        // Adds the nodes up to the selected one. With 3 levels per node and levels 3, 2, 0, card 1
        // fills 5 of 9, while card 0 sums to 3 and drops to 2 because it is complete and not the
        // last.
        reached += level;
        if (level < kLevelsPerUnit) break;
    }
    // The last level of a node is the first of the next one.
    if (IsComplete(unitTypeSelected, cardSelected) && cardSelected < nodes - 1) --reached;
    for (const auto& bar : {attackStat, defenceStat, healthStat}) {
        UIController::UpdateLevelBars(bar, reached, kLevelsPerUnit * nodes);
    }
}

void UIUnitsTechnology::ButtonUpgrade() {
    PlaySound(SfxUI::ClickBuy);
    const int price = SelectedPrice();
    // Only the gold is checked here. That a complete node gets no further level rests on
    // `UpdateDescription` having disabled the button.
    if (Player::playerMoney() < price) return;
    Player::playerMoney -= price;
    // The level after the purchase goes to both the analytics event and the signal; node 1 raised
    // to level 2 is reported as "[01]-[2]".
    const int level = ++Player::UnitsTech(unitTypeSelected)[cardSelected];

    Inject<QuarnEngine>()->SendAnalyticCustom(UnitLine::Of(unitTypeSelected).purchaseEvent, Events::PROP_VALUE,
                                              FormatText("[{0:D2}]-[{1}]", cardSelected, level));
    onUnitUpgrade.Dispatch({unitTypeSelected, cardSelected, level});
    // Saving follows the signal, so listeners run while the purchase is in memory but not yet
    // saved by this call.
    Player::SaveBoughtUnitTech();
    UpdateWindow();
    UpdateDescription();
    // The new level may have opened a line, and open lines are among the conditions tested there.
    Inject<AchievementsController>()->CheckAchievementsWave();
}

void UIUnitsTechnology::ButtonClose() {
    PlaySound(SfxUI::ClickDefault);
    Inject<UIController>()->BackFromUpgradeWindow();
    Touch_Battle::IsWindowBigOpen = false;
    onClosePopup.Dispatch();
    Owner().SetActive(false);
}

void UIUnitsTechnology::ButtonInfo() {
    PlaySound(SfxUI::ClickDefault);
    Instantiate("Canvas/CanvasInfoBonusWeapon");
}

// Disabling the close button also blocks the back key, because `OnBackKey` asks `closeAvailable`,
// which reads that button's state.
void UIUnitsTechnology::SetCloseAvailable(bool available) {
    buttonClose->SetInteractable(available);
    buttonInfo->SetInteractable(available);
}

std::string UIUnitsTechnology::FormatString(const std::string& value, int index) {
    // Pads the index with zeros in front: 7 gives "[007]" and 12 gives "[012]", each followed by
    // the value in brackets.
    return FormatText(index < 10 ? "[00{1}] - [{0}] " : "[0{1}] - [{0}]", value, index);
}

}  // namespace vallum

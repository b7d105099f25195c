/*
 * Sorts a press on a card into a tap, a scroll or a drag, mainly by how long it lasts. A short tap
 * puts the unit into the first free slot, and a longer hold lifts the card, to be dropped on the
 * slot under the pointer. Until the card is lifted, finger movement is passed on to the
 * surrounding list.
 */
#include "map/UIUnitCard.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/ScrollView.h"
#include "map/UIWindowAttack.h"

namespace vallum {

void UIUnitCard::OnCreate() {
    uiWindowAttack = Object::FindWithTag("MenuInvasion")->Get<UIWindowAttack>();
    mainScroll = Object::FindWithTag("InvasionScroll")->Get<ScrollView>();
}

void UIUnitCard::SetData(const ArmyCard& card) {
    card_ = card;
    imageCard->sprite = card.sprite;
    textTitleCard->SetText(card.title);
    textCostCard->SetText(FormatNumber(card.cost));
}

void UIUnitCard::OnFrame() {
    // OnPointerClick needs the length of the press, so a click has to arrive after the release but
    // before the next frame clears it.
    timeToMakeClickCounter = isPointerDown ? timeToMakeClickCounter + Time::UnscaledDelta() : 0;
    if (!isPointerDown) {
        timeToStartCardDragCounter = 0;
        // The release is noticed here and not in a pointer event, so the card drops on the next
        // frame.
        if (isDragging) FinishDrag();
    } else if (!isDragging) {
        timeToStartCardDragCounter += Time::Delta();
        if (timeToStartCardDragCounter >= timeToStartCardDrag) StartDrag();
    }
}

void UIUnitCard::StartDrag() {
    // Ends a scroll in progress, or the list would go on moving under the lifted card.
    OnEndDrag({});
    isDragging = true;
    uiWindowAttack->StartDragCard(card_);
}

void UIUnitCard::FinishDrag() {
    isDragging = false;
    uiWindowAttack->ReleaseCard(card_, UIWindowAttack::kSlotUnderPointer);
}

void UIUnitCard::PointerClickAdd() {
    if (!isDragging && !isPointerDown) uiWindowAttack->ReleaseCard(card_, UIWindowAttack::kFirstFreeSlot);
}

void UIUnitCard::OnPointerClick(const PointerEvent&) {
    if (timeToMakeClickCounter != 0 && timeToMakeClickCounter <= timeToMakeClick) PointerClickAdd();
}

void UIUnitCard::OnBeginDrag(const PointerEvent& event) {
    scrolling_ = !isDragging;
    if (scrolling_) mainScroll->OnBeginDrag(event);
}

void UIUnitCard::OnDrag(const PointerEvent& event) {
    if (scrolling_) mainScroll->OnDrag(event);
}

void UIUnitCard::OnEndDrag(const PointerEvent& event) {
    // StartDrag may already have ended the scroll; clearing the flag here keeps the list from
    // being told twice.
    if (std::exchange(scrolling_, false)) mainScroll->OnEndDrag(event);
}

void UIUnitCard::OnScroll(const PointerEvent& event) {
    if (!isDragging) mainScroll->OnScroll(event);
}

}  // namespace vallum

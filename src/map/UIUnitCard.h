#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "map/ArmyCard.h"

namespace vallum {

class ScrollView;
class UIWindowAttack;

/// A card in the list of the attack window. A tap sends it to the first free slot, holding it picks it up, and every
/// other gesture scrolls the list.
class UIUnitCard : public Behaviour, public PointerHandler, public DragHandler {
public:
    Handle<Image> imageCard;
    Handle<Label> textTitleCard, textCostCard;
    float timeToStartCardDrag = 0.4f;
    float timeToMakeClick = 0.2f;
    bool isDragging = false;
    bool isPointerDown = false;

    const ArmyCard& card() const { return card_; }
    void SetData(const ArmyCard& card);
    void StartDrag();
    void FinishDrag();
    void PointerClickAdd();

    void OnCreate() override;
    void OnFrame() override;

    void OnPointerDown(const PointerEvent&) override { isPointerDown = true; }
    void OnPointerUp(const PointerEvent&) override { isPointerDown = false; }
    void OnPointerExit(const PointerEvent&) override { isPointerDown &= isDragging; }
    void OnPointerClick(const PointerEvent&) override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    ArmyCard card_;
    float timeToStartCardDragCounter = 0;
    float timeToMakeClickCounter = 0;
    /// The finger on it is moving the list.
    bool scrolling_ = false;

    Handle<UIWindowAttack> uiWindowAttack;
    Handle<ScrollView> mainScroll;
};

/// The picture of a card that follows the finger.
class UIUnitCardMove : public Behaviour {
public:
    Handle<Image> imageUnit;
    ArmyCard card;

    void SetData(const ArmyCard& dragged) {
        card = dragged;
        imageUnit->sprite = card.sprite;
    }
};

}  // namespace vallum

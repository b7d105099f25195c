#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vallum {

/// One of the eighteen places in the army of the attack window. Dropped cards find it under the finger.
class UISlotArmy : public Behaviour, public PointerHandler {
public:
    static constexpr auto kTag = "InvasionArmyBox";

    int slotIndex = 0;
    /// What is only shown while it holds a unit.
    Handle<Object> filledLook;
    Handle<Image> imageSoldier;
    Handle<Label> textCostSoldier;

    void AddUnit(Sprite sprite, std::string_view textCost) { Show(sprite, Color::White(), textCost); }
    void RemoveUnit() { Show({}, Color::Clear(), ""); }

    void OnCreate() override { RemoveUnit(); }
    bool AcceptsTaps() const override { return false; }

private:
    void Show(Sprite sprite, Color color, std::string_view textCost) {
        imageSoldier->sprite = sprite;
        imageSoldier->color = color;
        filledLook->SetActive(bool(sprite));
        textCostSoldier->SetText(textCost);
    }
};

}  // namespace vallum

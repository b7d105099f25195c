#pragma once

#include "engine/ui/Button.h"
#include "interface/MenuWindow.h"

namespace vallum {

/// What the ballista window and the catapult window share. They sell the levels of the big and the small ammunition,
/// which hold for all engines of the sort, and choose the kind that the engine in one slot shoots.
class AmmunitionMenu : public MenuWindow {
public:
    static constexpr int kBig = 0, kSmall = 1;

    struct Column {
        Handle<Image> ammoLevel;
        Handle<Label> textLevel, textDamageOld, textDamageNew, textPrice;
        Handle<Button> buttonLevel, buttonSelect;
        Handle<Object> inUseMark;
    };
    /// By kind.
    Array<Column, 2> columns;

    void Initialize(int slot);
    void UpdateBars();
    void ButtonClose();

protected:
    /// One kind of ammunition as it stands now.
    struct Ammunition {
        int& level;
        int maximum;
        int price;
        float damageBase, damagePerLevel;
        /// The share that the general's technology adds.
        float bonus;
        const char* damageFormat;
        std::string maximumText;
    };

    virtual Ammunition AmmunitionOf(int kind) const = 0;
    virtual int KindIn(int slot) const = 0;
    /// Also shows it on the slot's button of the home screen.
    virtual void Load(int slot, int kind) = 0;

    void Refresh(int slot);
    void Choose(int kind);
    void Buy(int kind);
    int LastRefreshedSlot() const { return lastRefreshedSlot_; }

private:
    void OnBackKey() override { ButtonClose(); }

    int slot_ = 0;
    int lastRefreshedSlot_ = 0;
};

}  // namespace vallum

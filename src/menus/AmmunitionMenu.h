#pragma once

#include "data/Ammunition.h"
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
    virtual Ammunition AmmunitionOf(int kind) const = 0;
    virtual int KindIn(int slot) const = 0;
    virtual void Load(int slot, int kind) = 0;
    virtual const char* DamageFormat(int /*kind*/) const { return "###,###,###.#"; }
    virtual std::string CappedText(int /*kind*/) const { return MaximumText(); }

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

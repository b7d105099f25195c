#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/MenuWindow.h"

namespace vallum {

/// Presents a hero or a band of mercenaries that has just been unlocked, at home or on the map.
class UIWindowInfo : public MenuWindow {
public:
    Handle<Label> textTitle, textName, textDescription;
    Handle<Image> imageSoldier;
    Array<Sprite, 4> spriteHero;
    Array<Sprite, 9> spriteMercenary;
    /// The anchored position of each picture.
    Array<Vec2, 4> positionHero;
    Array<Vec2, 9> positionMercenary;

    static void Open(CityCharacter character, int index);

    void SetCharacterData(CityCharacter character, int index);
    void ButtonPressClose();

    void OnCreate() override;
    void OnStart() override { PlaySound(SfxUI::CharacterUnlock); }

private:
    void OnBackKey() override { ButtonPressClose(); }

    CityCharacter armyType = CityCharacter::None;
    int characterIndex = 0;
};

}  // namespace vallum

#pragma once

#include "data/Enums.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"

namespace vallum {

/// One city on the map: who holds it, what its conquest brings, how it looks and what a tap on it opens.
class CityIcon : public Behaviour, public PointerHandler {
public:
    /// A colony's levels run from 0 to this.
    static constexpr int kTopLevel = 4;

    std::string cityName;
    /// Its place in `MapController::citiesArray`.
    int cityIndex = 0;
    CityTerrain cityTerrain = CityTerrain::Goblins;
    Faction cityFaction = Faction::Goblins;
    int cityStrength = 0;
    bool isConquered = false;
    bool isMainCity = false;
    /// It pulses until it is tapped.
    bool animating = false;
    CityCharacter cityCharacter = CityCharacter::None;
    int cityCharacterIndex = 0;
    List<Handle<CityIcon>> citiesConnected;

    /// The marks that float over a city that unlocks something: none, mercenary, roulette and bank; one for each hero.
    Array<Template, 4> prefabCharacterIcon, heroIcon;
    /// By faction; the first is what it looks like once it is conquered.
    List<Sprite> spriteIcon;
    /// A level that is not reached, and one that is.
    Array<Sprite, 2> spriteUpgrade;
    Handle<TextRenderer> labelText;
    Handle<SpriteRenderer> labelRenderer, bannerRenderer;
    Array<Handle<SpriteRenderer>, kTopLevel + 1> rendererUpgrade;

    bool isVisible() const { return _isVisible; }
    void SetVisible(bool visible);
    /// Brings its look into line with its fields and the progress.
    void SetStatus();
    void InitializeComponents();
    /// Swells and shrinks until it is told otherwise.
    void Pulse();
    /// Whether anything but a city lies under the pointer.
    static bool IsPointerOverUIObject();

    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsTaps() const override;

private:
    void ShowCharacterIcon();
    Template CharacterIconTemplate() const;

    bool _isVisible = false;
    Handle<Object> bannerTransform;
    Handle<Object> characterIcon_;
};

}  // namespace vallum

/*
 * Draws a city from its fields and the stored progress, and turns a tap on it into the right
 * window. SetVisible leads to SetStatus, which can run any number of times and sets banner, label,
 * level marks and floating mark anew. OnPointerClick first drops pans, taps behind an open window
 * and taps on something that covers the city. What is left goes to UIMapController, by whether the
 * city is the capital, a colony or an enemy.
 */
#include "map/CityIcon.h"

#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "framework/QuarnInjector.h"
#include "map/Touch_Map.h"
#include "map/UIMapController.h"

namespace vallum {
namespace {

constexpr float kColonyScale = 0.7f, kColonyRise = 0.16f;
constexpr float kMarkHeight = 0.7f, kMarkScale = 1.25f, kMarkBob = 0.075f;
constexpr float kPulseScale = 0.8f;
/// In interface units. The map follows the finger, so a city stays under it through a whole pan.
constexpr float kLongestTap = 14;

}  // namespace

void CityIcon::SetVisible(bool visible) {
    _isVisible = visible;
    SetStatus();
}

void CityIcon::InitializeComponents() {
    // Fetched on first need, because MapController calls SetStatus from its own OnCreate.
    if (!bannerTransform) bannerTransform = bannerRenderer->Owner();
}

void CityIcon::SetStatus() {
    InitializeComponents();
    Owner().SetActive(_isVisible);
    bannerRenderer->SetEnabled(_isVisible);
    // A hidden city keeps its old look; SetVisible(true) comes back through here and refreshes it.
    if (!_isVisible) return;

    // The capital is neither enemy nor colony, so it shows no number and no level marks.
    const bool isEnemy = !isMainCity && !isConquered, isColony = !isMainCity && isConquered;
    labelRenderer->Owner().SetActive(isEnemy);
    labelText->text = isEnemy ? std::to_string(cityIndex) : "";
    bannerRenderer->sprite = spriteIcon[isConquered ? 0 : static_cast<int>(cityFaction)];

    const int level = PlayerPrefsController::CitiesLevel[cityIndex];
    for (int i = 0; i < rendererUpgrade.Count(); ++i) {
        rendererUpgrade[i]->SetEnabled(isColony);
        // The comparison picks the sprite: at level 2 the marks 0 to 2 get the reached one, 3 and
        // 4 the other.
        rendererUpgrade[i]->sprite = spriteUpgrade[i <= level];
    }
    if (isColony) {
        const bool growing = level < kTopLevel;
        bannerTransform->SetLocalScale(Vec3(growing ? kColonyScale : 1));
        bannerTransform->SetLocalPosition({0, growing ? kColonyRise : 0, 0});
    }
    ShowCharacterIcon();
}

void CityIcon::ShowCharacterIcon() {
    if (PlayerPrefsController::CitiesConquered[cityIndex]) return Destroy(characterIcon_);
    const Template mark = CharacterIconTemplate();
    // SetStatus runs repeatedly, so a mark that already floats must not be joined by a second one.
    if (characterIcon_ || !mark) return;

    characterIcon_ = Instantiate(mark, &Owner());
    characterIcon_->SetLocalPosition(kUp * kMarkHeight);
    if (cityCharacter != CityCharacter::Bank) characterIcon_->SetLocalScale(Vec3(kMarkScale));
    // Bobs between heights 0.7 and 0.775, even while game time stands still.
    Tweens::MoveLocal(*characterIcon_, kUp * (kMarkHeight + kMarkBob), 1).With(Ease::InOutSine).Unscaled().PingPong();
}

Template CityIcon::CharacterIconTemplate() const {
    switch (cityCharacter) {
        case CityCharacter::Hero: return heroIcon[cityCharacterIndex];
        case CityCharacter::Mercenary: return prefabCharacterIcon[1];
        case CityCharacter::Roulette: return prefabCharacterIcon[2];
        case CityCharacter::Bank: return prefabCharacterIcon[3];
        default: return {};
    }
}

void CityIcon::Pulse() {
    // A second call would otherwise start from a half-shrunk size and fight the running tween.
    Tweens::Cancel(Owner());
    Owner().SetLocalScale(kOne);
    Tweens::Scale(Owner(), Vec3(kPulseScale), 1).With(Ease::InOutSine).Unscaled().PingPong();
}

bool CityIcon::IsPointerOverUIObject() {
    const List<Object*> hits = Interface::HitAll(Input::PointerPosition());
    // Only the first hit counts: if it is a city, the tap passes, and with no hits nothing covers
    // the pointer.
    return !hits.empty() && !hits.front()->Get<CityIcon>();
}

bool CityIcon::AcceptsTaps() const {
    return !Touch_Map::IsWindowOpen;
}

void CityIcon::OnPointerClick(const PointerEvent& event) {
    // Event positions are in pixels: at 2 pixels per interface unit, a finger may stray 28 pixels
    // and still tap.
    const bool panned = glm::distance(event.position, event.pressPosition) > kLongestTap * Canvas::PixelsPerUnit();
    if (panned || !AcceptsTaps() || IsPointerOverUIObject()) return;
    if (animating) Tweens::Cancel(Owner());

    const auto uiMapController = Inject<UIMapController>();
    if (isMainCity) {
        uiMapController->ButtonMainMenu();
    } else if (isConquered) {
        uiMapController->ButtonCityUpgrade(*this);
    } else {
        // The attack window works on the city held here, so this must precede ButtonCityAttack.
        EnemyPrefsController::SetLevel(cityIndex, cityFaction, cityStrength, cityCharacter, cityCharacterIndex,
                                       cityTerrain);
        uiMapController->ButtonCityAttack();
    }
}

}  // namespace vallum

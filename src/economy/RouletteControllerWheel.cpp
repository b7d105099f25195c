// The wheel, its spin and its prizes. Cells run clockwise; the wheel's angle counts the other way, so at an angle
// equal to a cell's that cell lies under the pointer.

#include "data/AnaliticConstants.h"
#include "data/AudioPrefsController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/EconomyTools.h"
#include "economy/RouletteController.h"
#include "economy/RouletteViews.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "interface/UIController.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

using namespace AnaliticConstants;
namespace Progress = PlayerPrefsController;

constexpr float kFullSpeedSeconds = 3;
/// How far from a cell's middle the wheel may stop, in cells.
constexpr float kStopSpread = 0.45f;

// Floor, unlike a plain remainder, also brings negative angles into the circle: -30 becomes 330
// and 725 becomes 5.
float Wrapped(float degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}

int PickByWeight(const List<RoulettePrize>& prizes) {
    float total = 0;
    for (const RoulettePrize& prize : prizes) total += prize.weight;
    float left = Random::Range(0.0f, total);
    int index = 0;
    while (index < prizes.Count() - 1 && (left -= prizes[index].weight) > 0) ++index;
    return index;
}

/// Returns the analytics event.
const char* Pay(const RoulettePrize& prize) {
    switch (prize.type) {
        case PrizeType::XP: Progress::playerExpPoints += prize.value(); return ROULETTE_REWARD_XP;
        case PrizeType::RUBIES: Progress::playerRubies += prize.value(); return ROULETTE_REWARD_GEMS;
        case PrizeType::GOLD: Progress::playerMoney += prize.value(); return ROULETTE_REWARD_BANK;
        case PrizeType::JACKPOT:
            Progress::playerRubies += prize.JackpotAmount(0);
            Progress::playerMoney += prize.JackpotAmount(1);
            Progress::playerExpPoints += prize.JackpotAmount(2);
            return JACKPOT_REWARD_XP;
        // Any type without a case of its own pays one respin.
        default: RouletteController::respinCount += 1; return ROULETTE_REWARD_TRYAGAIN;
    }
}

}  // namespace

// Place 1 is gold and scales with the current wave: a value of 3 at a video income of 500 pays
// 1500. The other places pay their value as it is, and a place without a value pays 0.
int RoulettePrize::JackpotAmount(int place) const {
    if (!values.HasIndex(place)) return 0;
    const double unit = place == 1 ? ConfigPrefsController::GetVideosIncome(Progress::playerWave()) : 1;
    return ToInt(unit * values[place]);
}

float RouletteController::CellAngle() const {
    // Eight prizes give 45 degrees each; the minimum of 1 avoids dividing by zero while there are
    // none.
    return 360.0f / std::max(prizes.Count(), 1);
}

void RouletteController::BuildWheel() {
    // A prize count without a picture keeps the one already set.
    if (const auto face = wheelFaces.find(prizes.Count()); face != wheelFaces.end()) wheelFace->sprite = face->second;
    // The picture has a boundary between two cells at its top.
    wheelFace->Owner().SetLocalRotation(Euler(0, 0, (0.5f - startAngleOffset) * CellAngle()));
    for (int i = 0; i < prizes.Count(); ++i) {
        const RoulettePrize& prize = prizes[i];
        // Measured clockwise from the top, hence sine for x and cosine for y below. With eight
        // prizes and an offset of 0.5 the first cells lie at 22.5 and 67.5 degrees.
        const float radians = ((startAngleOffset + i) * CellAngle() + prize.angleOffset) * kDegToRad;
        Object& cell = *Instantiate("UI/Roulette/RoulettePrize", rouletteWheel);
        cell.SetLocalPosition(Vec3(std::sin(radians), std::cos(radians), 0) * prize.positionDelta *
                              rouletteItemsDistance);
        cell.SetLocalScale(prize.scaleDelta);
        cell.SetLocalRotation(Euler(prize.angleDelta - Vec3(0, 0, CellAngle() * i)));
        cell.Get<RoulettePrizeController>()->InitPrize(prize);
    }
}

// The stopping tween passes angles far below zero, so they are wrapped here; -400 becomes 320.
void RouletteController::SetWheelAngle(float degrees) {
    wheelAngle_ = Wrapped(degrees);
    rouletteWheel->SetLocalRotation(Euler(0, 0, wheelAngle_));
}

// The prize is drawn before the wheel moves, and the animation only leads to it. Nothing is paid
// or spent until Land, so a spin cut short by quitting costs nothing.
void RouletteController::TrySpinStopRoulette() {
    if (uiLocked || freespinCount() < 1) return;
    Economy::Platform().SendAnalyticCustom(FREE_SPIN);
    rouletteState = State::SPINNING;
    targetPrizeIndex = PickByWeight(prizes);
    // A copy, so the payout stays the same even if the static list is replaced during the spin.
    targetPrize = prizes[targetPrizeIndex];
    uiLocked = true;
    rouletteTotalDelta = 0;
    RefreshButtonFromState();
    CallAfter(kFullSpeedSeconds, {this, &RouletteController::BeginStopping});
}

void RouletteController::Spin() {
    const float turned = rouletteMaxSpeed * Time::UnscaledDelta();
    SetWheelAngle(wheelAngle_ - turned);
    rouletteTotalDelta += turned;
    if (rouletteTotalDelta / 360 > turnsBeforeEnableStop) stopEnabled = true;
}

void RouletteController::BeginStopping() {
    rouletteState = State::STOPPING;
    // With eight prizes, an offset of 0.5 and index 2 the middle is 2.5 * 45 = 112.5 degrees. The
    // spread stays below half a cell, so the wheel cannot stop in a neighbouring one.
    const float target = (startAngleOffset + targetPrizeIndex + Random::Range(-kStopSpread, kStopSpread)) * CellAngle();
    // From an angle of 200 to a target of 112.5 with two extra turns this is 720 + 87.5 = 807.5
    // degrees. The tween ends at -607.5, which wraps to 112.5, after 16.15 seconds at a full speed
    // of 100.
    const float total = turnsBeforeStop * 360 + Wrapped(wheelAngle_ - target);
    // Braking evenly from full speed takes twice as long as going on would.
    Tweens::Value(*rouletteWheel, wheelAngle_, wheelAngle_ - total, 2 * total / rouletteMaxSpeed,
                  {this, &RouletteController::SetWheelAngle})
        .With(Ease::OutQuad)
        .Unscaled()
        .Then({this, &RouletteController::Land});
}

void RouletteController::Land() {
    rouletteState = State::IDLE;
    stopEnabled = false;
    // The prize comes first, so that it is stored in one flush with the spin that it cost.
    Economy::Platform().SendAnalyticCustom(Pay(targetPrize));
    ChangeFreespins(-1);
    Progress::CheckpointSave();

    // The controls stay locked until this popup reports its closing to Unlock.
    const auto popup = Instantiate("UI/Roulette/" + targetPrize.popupPrefabName)->Get<RoulettePopup>();
    popup->SetPrice(targetPrize);
    popup->onClosePopup.AddSingleCallback({this, &RouletteController::Unlock});
    PlaySound(tuneReward, 1);
    Economy::Display().RefreshMainUI();
}

void RouletteController::Unlock() {
    uiLocked = false;
    RefreshButtonFromState();
}

void RouletteController::MovePointer() {
    // The exchange returns the last frame's angle and stores the present one. Wrapping handles the
    // step over zero: from 10 to 350 the wheel turned 20 degrees.
    const float turned = Wrapped(std::exchange(lastRouletteAngle, wheelAngle_) - wheelAngle_);
    // From 0 at rest to 1 at full speed; the lower bound keeps a frame of zero length from
    // dividing by zero.
    const float pace = Clamp01(turned / std::max(Time::UnscaledDelta() * rouletteMaxSpeed, 1e-3f));
    // Each boundary that passes knocks the pointer aside, and it swings back within a share of a turn.
    const float pastBoundary =
        std::fmod(Wrapped((startAngleOffset - 0.5f) * CellAngle() - wheelAngle_), CellAngle()) / 360;
    // Ten degrees past a boundary is a share of 0.028, so at full pace the defaults give (0.1 -
    // 0.028) * 10, about 0.72 degrees.
    const float knock = std::max(pointerSensibility - pastBoundary, 0.0f) * pointerKnockback * pace;
    // Sounds only when the deflection grows by more than one degree since the last frame, not
    // while the pointer swings back.
    if (std::exchange(pointerAngle_, knock) - knock < -1) PlaySound(sfxRolling, pace);
    roulettePointer->SetLocalRotation(Euler(0, 0, knock));
}

void RouletteController::PlaySound(Sound sound, float volume) const {
    if (!Progress::isSfx) return;
    Sibling<AudioSource>()->PlayOneShot(
        sound, AudioPrefsController::volumeMaster * AudioPrefsController::volumeUI * rouletteVolumeScale * volume);
}

}  // namespace vallum

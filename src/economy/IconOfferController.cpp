/*
 * Keeps the offer icon current by drawing it anew whenever OnFrame finds the counter full, or the
 * server time or the starter pack's purchase changed. Show records the state that it draws, which
 * is what OnFrame compares with, and hides the icon when no offer can be chosen.
 */
#include "economy/IconOfferController.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "economy/EconomyTools.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace vallum {

namespace Progress = PlayerPrefsController;

void IconOfferController::Show() {
    // Reset before the early return, so that finding no offer also waits a full interval before
    // the next look.
    updateTimeCounter = 0;
    hadServerTime_ = Economy::HasServerTime();
    hadBoughtStarterPack_ = Progress::starterPackHasBought;
    // Without server time the starter pack's clock would be started in 1970, and the pack lost.
    const bool canChoose = hadServerTime_ || Progress::starterPackHasShown;
    const OfferDefinition* offer = canChoose ? ConfigPrefsController::GetActiveOffer() : nullptr;
    if (!offer) return Hide();

    specialOfferGO->SetActive(offer->offerType == OfferType::SPECIAL_OFFER);
    starterPackGO->SetActive(offer->offerType == OfferType::STARTER_PACK);
    weekendOfferGO->SetActive(offer->offerType == OfferType::WEEKEND);
    // A starter pack that was shown before can appear without server time, but then the time left
    // is hidden.
    timeLeftText->Owner().Parent()->SetActive(hadServerTime_);
    timeLeftText->SetText(ConfigPrefsController::GetOfferRemainTime(offer));
    icon->SetActive(true);
}

void IconOfferController::Hide() {
    icon->SetActive(false);
}

void IconOfferController::OnFrame() {
    // The counter starts full, so the first frame after both tutorials calls Show without waiting.
    if (!Progress::mainTutorialCompleted() || !Progress::generalTutorialCompleted()) return;
    updateTimeCounter += Time::Delta();
    if (updateTimeCounter >= UPDATE_TIME || hadServerTime_ != Economy::HasServerTime() ||
        hadBoughtStarterPack_ != Progress::starterPackHasBought) {
        Show();
    }
}

// Filling the counter leaves the redraw to OnFrame, with its check of the tutorials.
void IconOfferController::OnPause(bool paused) {
    // After the next frame, when server time has made up for the pause.
    if (!paused) Tweens::Delay(Owner(), 0, {this, [this] { updateTimeCounter = UPDATE_TIME; }}).Unscaled();
}

}  // namespace vallum

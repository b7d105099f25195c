/*
 * Fills the wheel's cells, the win popups and the side icon from the prize they are given and from
 * the controller's static counters. A popup gets its prize once, counts down its minimum time and
 * then reports its closing, while the icon reads the counters anew on each frame.
 */
#include "economy/RouletteViews.h"

#include "economy/RouletteController.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/text/Translation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vallum {

void RoulettePrizeController::InitPrize(const RoulettePrize& prize) {
    image->sprite = prize.sprite;
    // A prize without values must set dontShowValue, because value() reads the first entry.
    valueText->SetText(prize.dontShowValue ? "" : ToText(prize.value()));
}

void RoulettePopup::TryEndPopup() {
    if (popupMinimumTime >= 0) return;
    // The signal belongs to this popup, so listeners are told before its object is destroyed.
    onClosePopup.Dispatch();
    Destroy(Owner());
}

void RoulettePopup::OnFrame() {
    popupMinimumTime -= Time::Delta();
    if (Input::BackPressed()) TryEndPopup();
}

void RoulettePrizePopupController::SetPrice(const RoulettePrize& prize) {
    description->SetText(Translate(prize.descriptionKey));
    value->SetText(FormatNumber(prize.value()));
    image->sprite = prize.popupSprite;
}

void RouletteJackpotPopupController::SetPrice(const RoulettePrize& prize) {
    // The labels decide how many places appear; one without a value shows a zero.
    for (int place = 0; place < values.Count(); ++place)
        values[place]->SetText("X" + FormatNumber(prize.JackpotAmount(place)));
}

int UIRouletteIcon::freespinRespinCount() {
    return SaturatingAdd(RouletteController::freespinCount(), RouletteController::respinCount());
}

void UIRouletteIcon::Open() {
    rouletteController->OpenRoulette();
}

void UIRouletteIcon::OnFrame() {
    freespinTimer->SetActive(RouletteController::freespinCount() <= 0);
    freespinTimerText->SetText(RouletteController::GetFormatedFreespinTime());
    freespinCounter->SetActive(freespinRespinCount() > 0);
    freespinCounterText->SetText(ToText(freespinRespinCount()));
}

}  // namespace vallum

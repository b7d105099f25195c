/*
 * Carries out the general's orders, the aimed powers and the use of potions. A war cry is a state
 * between two calls: OrderGeneralWarcry sets the timers, the flag, the bar and an effect on each
 * living friendly soldier, and FinishWarCry takes back the flag, the bar and the effects. The
 * methods need the general and mainController that SetInitialStructure provides.
 */
#include "battle/Cohort.h"
#include "battle/CohortSoldier.h"
#include "battle/MainController.h"
#include "battle/UpgradesController.h"
#include "battle/WallGeneral.h"
#include "data/AudioPrefsController.h"
#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "data/PotionType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "engine/text/Strings.h"
#include "engine/text/Translation.h"
#include "interface/UIController.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;
namespace Volumes = AudioPrefsController;

constexpr float kSwordEffectSeconds = 5;
constexpr float kEffectFadeSeconds = 2;
// Indexed by UIController::PowerIndex.
constexpr Array<const char*, 2> kShowers{"Powers/BouldersShower", "Powers/ArrowsShower"};

}  // namespace

void UpgradesController::OrderGeneral() {
    wallGeneral->GiveOrder();
}

void UpgradesController::OrderGeneralWarcry() {
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    const int level = Progress::GeneralTechPowers_WarCry;
    mainController->timeReloadPowerCounter[0] = 0;
    Destroy(Instantiate("NewParticles/WarCryGeneralSword", generalObject->Position() + 1.5f * kUp),
            kSwordEffectSeconds);
    // Both timers start at the full duration: a base of 10 with 2 per level gives 16 at level 3.
    timeWarcry = timeWarcryActual =
        balance.generalPowerWarCryDurationBase + balance.generalPowerWarCryDurationPerLevel * level;

    for (Cohort* cohort : cohortsFriendArray) {
        // A handle in the list may be empty, so the cohort is tested before its soldiers are
        // counted.
        for (int slot = 0; cohort && slot < cohort->soldiersArray.Count(); ++slot) {
            if (cohort->deadSoldier[slot]) continue;
            Object& soldier = cohort->soldiersArray[slot]->Owner();
            // The soldier becomes the parent, so the effect moves along with him.
            const auto effect =
                Instantiate("NewParticles/WarCryOnWarrior", soldier.Position() + 0.5f * kUp, kNoRotation, &soldier);
            particlesWarCryArray.push_back(effect->GetBelow<ParticleEmitter>());
        }
    }
    isWarcryActive = true;

    const float bonus = balance.generalPowerWarCryDamageBase + balance.generalPowerWarCryDamagePerLevel * level;
    uiController->playerWarcryBar->SetActive(true);
    // The bonus is a fraction: 0.25 is shown as +25%, and the format drops trailing zeros.
    uiController->textWarcryBar->SetText(fmt::format("+{:.6g}% {}", bonus * 100, ToUpper(Translate("NORMAL/damage"))));
    if (Progress::isSfx) {
        audioSource->PlayOneShot(sfxPowerWarCry,
                                 Volumes::volumeMaster * Volumes::volumeBattle * Volumes::volumeBattlePowerWarcry);
    }
}

void UpgradesController::FinishWarCry() {
    // The list is emptied as it is taken, so a second call finds no effects to stop. An effect may
    // have gone already, hence the null test.
    for (ParticleEmitter* effect : std::exchange(particlesWarCryArray, {})) {
        if (!effect) continue;
        effect->Stop();
        // The delay lets particles already in the air fade out after the emitter has stopped.
        Destroy(effect->Owner(), kEffectFadeSeconds);
    }
    isWarcryActive = false;
    uiController->playerWarcryBar->SetActive(false);
}

void UpgradesController::ShootPower(Vec3 positionTarget) {
    const int power = UIController::PowerIndex;
    // Counter 0 belongs to the war cry, so the powers aimed at a target start at 1.
    mainController->timeReloadPowerCounter[power + 1] = 0;
    if (!kShowers.HasIndex(power)) return;
    Instantiate(kShowers[power], positionTarget, Euler(0, MainController::IsAtHome() ? 0 : 180, 0));
}

void UpgradesController::SetArcaniPower() {
    isExtraMoneyActive = std::ranges::count(Progress::HeroeSelected, HeroeType::Arcani) > 0;
}

bool UpgradesController::ApplyActivatedPotions() {
    bool any = false;
    for (const std::string kind : {PotionType::HP, PotionType::DAMAGE, PotionType::SKILLS}) {
        const int chosen = ConfigPrefsController::GetPotionsSelected(kind);
        // Negative amounts take from the stock. With 2, 0 and 1 chosen, the stock changes by -2, 0
        // and -1 and the result is true.
        Progress::AddPotion(kind, -chosen);
        any |= chosen > 0;
    }
    return any;
}

}  // namespace vallum

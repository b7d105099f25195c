/*
 * Joins the balance's figures for one kind of ammunition with the player's own progress in it.
 * Each `Of` picks the level, cap, price function and damage figures of its kind, and `Price` later
 * calls the chosen function. The level stays tied to the player's progress, while the other values
 * are copies taken at the time of the call.
 */
#include "data/Ammunition.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"

namespace vallum {

namespace Player = PlayerPrefsController;
using ConfigPrefsController::gameBalance;
using ConfigPrefsController::upgradesModel;

// The bonus grows linearly: 0.02 per level at technology level 5 gives 0.1, so `Damage` multiplies
// by 1.1. Anything but `Big` is treated as small.
Ammunition Ammunition::Of(TowerAmmoType kind) {
    const float bonus = gameBalance.generalBaseTowerDamagePerLevel * Player::GeneralTechBase_TowerDamage;
    if (kind == TowerAmmoType::Big) {
        // Must be a reference: the struct's `level` binds to the stored progress, so a change
        // through either one shows in both.
        int& level = Player::TowerAmmoBigLvl;
        return {level,
                gameBalance.upgradeTowerAmmoBigMax,
                &UpgradesModel::GetTowerAmmoBigPrice,
                gameBalance.damageTowerAmmoBigBase,
                gameBalance.damageTowerAmmoBigPerLevel,
                bonus};
    }
    int& level = Player::TowerAmmoSmallLvl;
    return {level,
            gameBalance.upgradeTowerAmmoSmallMax,
            &UpgradesModel::GetTowerAmmoSmallPrice,
            gameBalance.damageTowerAmmoSmallBase,
            gameBalance.damageTowerAmmoSmallPerLevel,
            bonus};
}

Ammunition Ammunition::Of(CatapultAmmoType kind) {
    const float bonus = gameBalance.generalBaseCatapultDamagePerLevel * Player::GeneralTechBase_CatapultDamage;
    if (kind == CatapultAmmoType::Big) {
        int& level = Player::CatapultAmmoBigLvl;
        return {level,
                gameBalance.upgradeCatapultAmmoBigMax,
                &UpgradesModel::GetCatapultAmmoBigPrice,
                gameBalance.damageCatapultAmmoBigBase,
                gameBalance.damageCatapultAmmoBigPerLevel,
                bonus};
    }
    int& level = Player::CatapultAmmoSmallLvl;
    return {level,
            gameBalance.upgradeCatapultAmmoSmallMax,
            &UpgradesModel::GetCatapultAmmoSmallPrice,
            gameBalance.damageCatapultAmmoSmallBase,
            gameBalance.damageCatapultAmmoSmallPerLevel,
            bonus};
}

// Calls the price function through a member pointer on the shared model. The level is read afresh,
// so the price follows an upgrade without a new `Of`; `maximum` isn't checked here.
int Ammunition::Price() const {
    return (upgradesModel.*priceAt)(level);
}

}  // namespace vallum

#include "data/Ammunition.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"

namespace vallum {

namespace Player = PlayerPrefsController;
using ConfigPrefsController::gameBalance;
using ConfigPrefsController::upgradesModel;

Ammunition Ammunition::Of(TowerAmmoType kind) {
    const float bonus = gameBalance.generalBaseTowerDamagePerLevel * Player::GeneralTechBase_TowerDamage;
    if (kind == TowerAmmoType::Big) {
        int& level = Player::TowerAmmoBigLvl;
        return {level,
                gameBalance.upgradeTowerAmmoBigMax,
                upgradesModel.GetTowerAmmoBigPrice(level),
                gameBalance.damageTowerAmmoBigBase,
                gameBalance.damageTowerAmmoBigPerLevel,
                bonus};
    }
    int& level = Player::TowerAmmoSmallLvl;
    return {level,
            gameBalance.upgradeTowerAmmoSmallMax,
            upgradesModel.GetTowerAmmoSmallPrice(level),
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
                upgradesModel.GetCatapultAmmoBigPrice(level),
                gameBalance.damageCatapultAmmoBigBase,
                gameBalance.damageCatapultAmmoBigPerLevel,
                bonus};
    }
    int& level = Player::CatapultAmmoSmallLvl;
    return {level,
            gameBalance.upgradeCatapultAmmoSmallMax,
            upgradesModel.GetCatapultAmmoSmallPrice(level),
            gameBalance.damageCatapultAmmoSmallBase,
            gameBalance.damageCatapultAmmoSmallPerLevel,
            bonus};
}

}  // namespace vallum

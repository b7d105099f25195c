/*
 * Gathers the template paths of the game's windows and popups as constants, so that a path is
 * spelled in one place. Nothing here loads or checks a path; a wrong one compiles and shows only
 * when it is used. As inline constants they can be included from many source files without
 * clashing.
 */
#pragma once

/// The paths of the windows' templates.
namespace vallum::ResourcesConstants {

// The folder in front differs from window to window, so a path cannot be built from the window's
// name alone.
inline constexpr const char* GENERAL_TREE_PATH = "UI/CanvasGeneralTree";
inline constexpr const char* UNIT_TREE_PATH = "UI/CanvasUnitsTree";
inline constexpr const char* CANVAS_STORE = "UI/CanvasStore";
inline constexpr const char* CANVAS_OFFER = "UI/CanvasOffer";
inline constexpr const char* CANVAS_EMPEROR_GIFT = "UI/Store/CanvasEmperorGift";
inline constexpr const char* CANVAS_EMPEROR_CLAIM = "UI/Store/CanvasEmperorClaim";
inline constexpr const char* CANVAS_EMPEROR_INFO = "UI/Store/CanvasEmperorSubscriptionInfo";
inline constexpr const char* CANVAS_CATAPULT = "UI/CanvasCatapult";
inline constexpr const char* CANVAS_BALLISTA = "UI/CanvasBallista";
inline constexpr const char* CANVAS_HEROES = "UI/CanvasHeroes";
inline constexpr const char* CANVAS_BANK = "UI/CanvasBank";
// The notice that the bank is unlocked is a template of its own, in another folder than the bank
// window above.
inline constexpr const char* CANVAS_BANK_UNLOCKED = "UI/BankTutorial/CanvasBankUnlocked";
inline constexpr const char* CANVAS_SORCERER_TOWER = "UI/SorcererTower/CanvasSorcererTower";
inline constexpr const char* CANVAS_SORCERER_TOWER_CRAFTING = "UI/SorcererTower/CanvasSorcererTowerCrafting";
// The first folder is in capitals here and "Canvas" in the paths below; the text must match the
// template's registered path.
inline constexpr const char* CANVAS_SORCERER_TOWER_UNLOCKED = "CANVAS/Tutorial/CanvasTutorial_SorcererTower";
inline constexpr const char* CANVAS_EXTRA_BANK = "Canvas/CanvasExtraBank";
inline constexpr const char* CANVAS_WAVE_WIN = "Canvas/Message/CanvasWaveWin";
inline constexpr const char* CANVAS_WAVE_LOSE = "Canvas/Message/CanvasWaveLose";
inline constexpr const char* CANVAS_INVASION_WIN = "Canvas/Message/CanvasInvasionWin";
inline constexpr const char* CANVAS_INVASION_LOSE = "Canvas/Message/CanvasInvasionLose";
inline constexpr const char* CANVAS_PAUSE = "Windows/CanvasPause";
// iOS has its own pause window, so a change to the pause template may be needed in both.
inline constexpr const char* CANVAS_PAUSE_IOS = "Windows/CanvasPauseiOS";
// The constant is spelled with one n and the path with two, which matters when searching for
// either. The same goes for `CANVAS_NO_CONECTION`.
inline constexpr const char* CANVAS_BANK_CONECTION = "Windows/CanvasBankConnection";
inline constexpr const char* CANVAS_DAMAGE_FOR_VIDEO = "Canvas/CanvasDamageForVideo";
inline constexpr const char* CANVAS_MONEY_FOR_RATE = "Canvas/CanvasMoneyForRate";
inline constexpr const char* CANVAS_MONEY_FOR_VIDEO = "Canvas/CanvasMoneyForVideo";
inline constexpr const char* CANVAS_MONEY_REWARD = "Canvas/CanvasMoneyReward";
inline constexpr const char* CANVAS_LEVEL_UP = "Canvas/CanvasLevelUp";
inline constexpr const char* CANVAS_OUT_OF_RUBIES = "Windows/INAPPS/CanvasOutOfRubies";
inline constexpr const char* POPUP_REWARD_POTION = "Canvas/Store/PopupRewardPotion";
inline constexpr const char* POPUP_ITEM_OBTAINED = "Canvas/Store/PopupItemObtained";
inline constexpr const char* POPUP_GIFT = "Canvas/Store/PopupGift";
inline constexpr const char* CANVAS_NO_CONECTION = "Canvas/CanvasNoConnection";

}  // namespace vallum::ResourcesConstants

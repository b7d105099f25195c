#pragma once

// The enumerations that several areas share. Their numbers are stored in saves and balance texts.
// `data/EnumNames.h` turns them into their names and back.

namespace vallum {

/// What the battle scene shows: the home city between waves, a wave, an enemy city before and during the assault.
enum class WorldScreen { Upgrade, Defence, Attack, AttackStarted };
enum class Faction { Humans, Goblins, Skeletons, Wolves, Orcs };
enum class CityTerrain { Goblins, Skeletons, Wolves, Orcs };
/// What conquering a city unlocks.
enum class CityCharacter { None, Hero, Mercenary, Roulette, Bank };

enum class UnitType { Archer, Spear, Sword, Mounted, Siege };
enum class HeroeType { None, RomanCommander, Gladiator, Arcani, BarbarianCommander };
/// What fills an army slot of an invasion.
enum class ArmyType { None, Heroe, Soldier, Mercenary };
enum class CohortType { Ranged, Mixed, Siege };
enum class CohortSubType { None, Spear, Mounted, Javaline, Null };
/// The defenders are the side of the wall and the gate.
enum class CohortStance { Defender, Attacker };
enum class CohortSoldierStatus {
    Idle,
    Advancing,
    Fighting,
    AttackingGate,
    Shooting,
    ShootingGate,
    Dead,
    Retreating,
    Predating,
    Flee
};

enum class TowerAmmoType { Big, Small };
enum class CatapultAmmoType { Big, Small };
enum class CastleUpgradeType { Wall, Archer, Tower, Catapult };
/// The kind of the running wave.
enum class BarType { Horde, Army, Elephants, Invasion };

enum class ItemType { NONE, GEMS, GOLD, BOOST, HERO, MERCENARY, PACKGOLD, BUFF, POTION, XPPOINT };
/// The currency of a price; IAP is real money.
enum class MoneyType { IAP, GEMS, GOLD };
enum class OfferType { NONE, STARTER_PACK, SPECIAL_OFFER, WEEKEND };
enum class PrizeType { RESPIN, RUBIES, GOLD, XP, JACKPOT };
enum class SubscriptionType { WEEKLY, MONTHLY };
enum class BoostType { XP, MONEY, POWER, DAMAGE, HP, RELOAD, RECHARGE, HERO, SHIELD };
enum class BuffType { SKILLDAMAGE, UNITSDAMAGE };

enum class SfxUI {
    ClickDefault,
    ClickBuy,
    ClickClose,
    WinWave,
    LoseWave,
    WinInvasion,
    LoseInvasion,
    StartInvasion,
    LevelUp,
    CharacterUnlock,
    WindowOpen
};

}  // namespace vallum

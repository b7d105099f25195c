/*
 * Builds one table that links each piece of progress in memory to its key in the store and its
 * name in the cloud snapshot, and makes the keys that are put together at run time. The table is
 * built on first use and then only read. Its entries point at the live variables, so `Get` and
 * `Set` work on the progress itself, and a saver merely picks the entries of its group.
 */
#include "data/ProgressFields.h"

#include <fmt/core.h>

#include "data/EnumNames.h"
#include "data/GeneralTechnologies.h"
#include "data/PlayerPrefsController.h"

namespace vallum::PlayerPrefsController {
namespace {

// The order matters beyond looks: the snapshot writes whole ranges of this list by their first and
// last member. An entry without a member name must stay outside those ranges, or it would be
// written under an empty name.
List<Field> BuildFields() {
    List<Field> fields;
    const auto add = [&](auto& field, Field::Group group, const char* key, const char* member = "", int fallback = 0) {
        // Anything with a `Count()` is taken as an array and gets one entry per element, with keys
        // ending in "_0", "_1" and so on. The elements share one member name and differ by index.
        if constexpr (requires { field.Count(); }) {
            for (int i = 0; i < field.Count(); ++i) {
                fields.push_back({&field[i], group, fmt::format("{}_{}", key, i), member, fallback, i});
            }
        } else {
            fields.push_back({&field, group, key, member, fallback});
        }
    };
    add(playerLevel, Field::Level, "playerLevel", "playerLevel", 1);
    add(WallLvl, Field::Defence, "wallLvl", "wallLvl");
    add(ArchersLvl, Field::Defence, "archersLvl", "archersLvl");
    add(HeroeSelected, Field::Defence, "heroSelected", "heroSelected");
    add(HeroeLvl, Field::Heroes, "heroLevel", "heroLvl");
    add(TowerAmmo, Field::Defence, "towerAmmo", "towerAmmo", static_cast<int>(TowerAmmoType::Small));
    add(TowerLvl, Field::Defence, "towerLvl", "towerLvl");
    // The key in the store and the member in the snapshot may differ, as here. The last argument
    // is the fallback, so this level starts at 1.
    add(TowerAmmoSmallLvl, Field::Defence, "towerAmmoSmallLvl", "towerSmallLvl", 1);
    add(TowerAmmoBigLvl, Field::Defence, "towerAmmoBigLvl", "towerBigLvl", 1);
    add(CatapultAmmo, Field::Defence, "catapultAmmo", "catapultAmmo");
    add(CatapultLvl, Field::Defence, "catapultLvl", "catapultLvl");
    add(CatapultAmmoSmallLvl, Field::Defence, "catapultAmmoSmallLvl", "catapultSmallLvl", 1);
    add(CatapultAmmoBigLvl, Field::Defence, "catapultAmmoBigLvl", "catapultBigLvl", 1);
    add(UnitsTechSpear, Field::Units, "unitsTechSpear", "techSpear");
    add(UnitsTechMelee, Field::Units, "unitsTechMelee", "techMelee");
    add(UnitsTechRanged, Field::Units, "unitsTechRanged", "techRanged");
    add(UnitsTechMounted, Field::Units, "unitsTechMounted", "techMounted");
    add(UnitsTechSiege, Field::Units, "unitsTechSiege", "techSiege");
    add(UnitsTechMercenary, Field::Mercenaries, "mercenary", "techMerc");
    // The technologies come from their own table. The group name serves as the member, so those of
    // one group are told apart by index.
    for (const GeneralTechnology& technology : kGeneralTechnologies) {
        fields.push_back({technology.level, Field::General, technology.key, technology.group, 0, technology.index});
    }
    add(CitiesConquered, Field::Map, "citiesConquered", "cityConquered");
    add(CitiesLevel, Field::Map, "citiesLevel", "cityLvl");
    add(tutorialSpecialArmy, Field::Tutorial, "tutorialSpecialArmy", "tutorialArmy");
    add(tutorialSpecialElephants, Field::Tutorial, "tutorialSpecialElephants", "tutorialElephant");

    add(tutorialRoulette, Field::Tutorial, "tutorialRoulette", "tutorialRoulette");
    // Without a member name the field stays on the device: the snapshot neither writes nor reads
    // it.
    add(tutorialSpecialHero, Field::Tutorial, "tutorialSpecialHero");
    add(tutorialSpecialMercenary, Field::Tutorial, "tutorialSpecialMercenary");
    add(isSfx, Field::Sound, "isSfx", "", 1);
    add(isMusic, Field::Sound, "isMusic", "", 1);
    add(starterPackHasShown, Field::StarterPack, "starterPackHasShown", "starterPackHasShown");
    add(starterPackHasBought, Field::StarterPack, "starterPackHasBought", "starterPackHasBought");
    add(starterPackBonus, Field::StarterPack, "starterPackBonus", "starterPackBonus", 1);
    add(specialOfferBonus, Field::Offers, "specialOfferBonus", "specialOfferBonus", 1);
    add(weekendBonus, Field::Offers, "weekendBonus", "", 1);
    add(bankUnlocked, Field::Bank, "bankUnlocked", "bankUnlocked");
    add(sorcererTowerUnlocked, Field::SorcererTower, "sorcererTowerUnlocked", "sorcererTowerUnlocked");
    return fields;
}

}  // namespace

int Field::Get() const {
    return std::visit([](auto* field) { return static_cast<int>(*field); }, place);
}

// The cast checks nothing: 2 makes a flag true, and an enumeration takes any number. `Accepts` is
// the separate test for that.
void Field::Set(int value) const {
    std::visit([value]<class T>(T* field) { *field = static_cast<T>(value); }, place);
}

bool Field::Accepts(int value) const {
    if (IsFlag() || std::holds_alternative<int*>(place)) return true;
    // Hero types are checked against their list of names; what remains are the two ammunition
    // types, which know only 0 and 1.
    return std::holds_alternative<HeroeType*>(place) ? kEnumNames<HeroeType>.HasIndex(value) : value == 0 || value == 1;
}

// The list is never changed after the first call, so references and iterators into it stay valid.
const List<Field>& Fields() {
    static const List<Field> fields = BuildFields();
    return fields;
}

// Copies the group from memory to the store; flushing is left to the caller.
void SaveGroup(Field::Group group) {
    for (const Field& field : Fields()) {
        if (field.group == group) Prefs::SetInt(field.key, field.Get());
    }
}

std::string BuffKey(BuffType type) {
    return ToLowerInvariant(NameOf(type));
}

std::string PotionKey(std::string_view potionName) {
    return "potion" + ToLowerInvariant(potionName);
}

std::string FormationTypeKey(int slot) {
    return fmt::format("attackFormation_Type_{}", slot);
}

std::string FormationIndexKey(int slot) {
    return fmt::format("attackFormation_Index_{}", slot);
}

void DeleteGiftTrack(const std::string& id) {
    for (const char* part : {"NextDate", "Claims", "Claimed"}) Prefs::DeleteKey(id + part);
}

// 0.5 gives "0.5", but 12345678 gives "1.234568E+07", so readers must cope with an exponent.
std::string FloatText(float value) {
    return fmt::format("{:.7G}", value);
}

}  // namespace vallum::PlayerPrefsController

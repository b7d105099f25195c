#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "data/Enums.h"
#include "engine/core/List.h"

// What the files of `PlayerPrefsController` share among themselves.

namespace vallum::PlayerPrefsController {

/// An int, flag or enumeration of the progress that is held in memory; an array has one for each element.
/// Loading, the savers, the reset and the cloud snapshot all go through the table of these.
struct Field {
    /// The fields that one saver writes.
    enum Group {
        Level,
        Defence,
        Heroes,
        Units,
        Mercenaries,
        General,
        Map,
        Tutorial,
        Sound,
        StarterPack,
        Offers,
        Bank,
        SorcererTower
    };

    std::variant<int*, bool*, HeroeType*, TowerAmmoType*, CatapultAmmoType*> place;
    Group group;
    std::string key;
    std::string_view member;  ///< in the cloud snapshot; empty when it is never there
    int fallback = 0;
    int index = -1;  ///< in its array

    int Get() const;
    void Set(int value) const;
    bool IsFlag() const { return std::holds_alternative<bool*>(place); }
    /// False for a number that names no value of the field's enumeration.
    bool Accepts(int value) const;
};

/// In the order of the cloud snapshot.
const List<Field>& Fields();
void SaveGroup(Field::Group group);
void LoadFields();
/// Makes sure that the fields hold what is stored, even before the first `LoadInitial`.
void LoadFieldsOnce();

/// With what each tutorial's keys begin, and its step index once it is completed.
inline constexpr std::pair<const char*, int> kTutorials[] = {
    {"mainTutorial", 14}, {"generalTutorial", 3}, {"mapTutorial", 6}};

inline constexpr const char* kVersionKeys[] = {"lastVersionMajor", "lastVersionMinor", "lastVersionMicro"};
inline constexpr const char* kGiftTrackIds[] = {"subscriptionTimeLapse1", "subscriptionTimeLapse2",
                                                "subscriptionTimeLapse3"};

std::string BuffKey(BuffType type);
std::string PotionKey(std::string_view potionName);
std::string FormationTypeKey(int slot);
std::string FormationIndexKey(int slot);
void DeleteGiftTrack(const std::string& id);
/// With up to seven significant digits.
std::string FloatText(float value);

}  // namespace vallum::PlayerPrefsController

#pragma once

namespace vallum {

/// Its name is the text "ACHIEVEMENTS/<id>", and what it takes "ACHIEVEMENTS/<id>_goal".
struct Achievement {
    const char* id;
    const char* picture;
};

/// By the index under which the game reports them.
inline constexpr Achievement kAchievements[] = {
    {"model_province", "scenes/colony4"},
    {"seasoned", "icons/defence"},
    {"first_watch", "icons/wall"},
    {"hired_steel", "icons/kind_mercenary"},
    {"all_nations", "icons/soldiers"},
    {"champion", "icons/kind_hero"},
    {"pantheon", "icons/heroes"},
    {"italy", "icons/faction_italian"},
    {"gaul", "icons/faction_gaul"},
    {"iberia", "icons/faction_iberian"},
    {"carthage", "icons/faction_carthaginian"},
    {"siege", "icons/kind_siege"},
    {"cavalry", "icons/kind_mounted"},
    {"javelins", "icons/kind_ranged"},
    {"wave_100", "icons/legion_banner"},
    {"wave_250", "icons/general"},
    {"wave_500", "icons/star"},
    {"wave_750", "icons/laurel"},
    {"wave_1000", "icons/trophy"},
};

}  // namespace vallum

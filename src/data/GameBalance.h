#pragma once

#include <string_view>

#include "data/Definitions.h"

namespace vallum {

/// Every tuning value of the game, read from a JSON text; `GameBalanceSettings.inc` lists them. A number that the text
/// did not give is -1, unless it has a real default. The active one is `ConfigPrefsController::gameBalance`.
struct GameBalance {
#define SETTING(Type, name, completion, ...) Type name{__VA_ARGS__};
#include "data/GameBalanceSettings.inc"
#undef SETTING

    /// The members that the text gave, which tells an empty list from a missing one.
    List<std::string_view> givenMembers;

    GameBalance();

    /// Throws, naming the member, when the text is not a balance. Unknown members are ignored.
    static GameBalance FromJson(std::string_view text);
    /// The balance that ships with the game, "localGameBalance". Throws when it is missing or unreadable.
    static GameBalance Packaged();

    /// Takes from `fallback` what this one's text did not give, and holds the numbers inside their bounds.
    void CompleteFrom(const GameBalance& fallback);
    /// Throws, naming the member, when a list is too short for its readers or a name or index leads nowhere.
    void Validate() const;
};

}  // namespace vallum

#pragma once

#include <optional>
#include <string>

#include "data/Enums.h"
#include "engine/core/List.h"

namespace vallum {

/// One line of Roman soldiers: a chain of nodes with three levels each, which may branch off from another line.
struct UnitLine {
    struct Branch {
        UnitType line;
        int node;

        bool IsComplete() const;
    };

    /// In the order in which they are preferred as the default card.
    static const Array<UnitLine, 5> kAll;
    static const UnitLine& Of(UnitType type);

    /// "UNITS/spear2"
    std::string TitleKey(int node) const;
    /// The node that must be complete before this one can be bought; none for the very first.
    std::optional<Branch> Predecessor(int node) const;
    /// Whether the player has opened it.
    bool IsOpen() const { return !opener || opener->IsComplete(); }

    UnitType type;
    /// The stem of its text keys.
    const char* name;
    const char* weakKey;
    const char* purchaseEvent;
    int sortWeight;
    /// The node whose completion opens it; none for the line that is always open.
    std::optional<Branch> opener;
};

}  // namespace vallum

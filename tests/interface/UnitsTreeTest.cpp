#include "data/PlayerPrefsController.h"
#include "data/UnitLine.h"
#include "framework/QuarnInjector.h"
#include "interface/UIUnitsTechnology.h"
#include "support/WholeGame.h"

namespace vallum {
namespace {

namespace Player = PlayerPrefsController;

using UnitsTree = WholeGame;

/// The moving arrows point at the nodes that the node being bought will open, and only at those.
TEST_F(UnitsTree, TheArrowsPointFromTheNodeBeingBoughtToWhatItOpens) {
    StartFrom("fresh");
    Tap("unitsButton");
    UIUnitsTechnology& tree = *Inject<UIUnitsTechnology>();
    // The levels that differ from 0, by line and node; and the arrows then shown, by the nodes they lead into.
    struct Case {
        List<std::tuple<UnitType, int, int>> levels;
        std::string arrows;
    };
    using enum UnitType;
    const Case cases[] = {
        {{}, "melee1 spear0"},
        {{{Sword, 0, 3}}, "melee2 spear1"},
        {{{Sword, 0, 3}, {Spear, 0, 3}, {Spear, 1, 1}}, "melee2 spear2 ranged0"},
        {{{Sword, 0, 3}, {Sword, 1, 3}, {Spear, 0, 3}, {Spear, 1, 3}, {Spear, 2, 3}, {Archer, 0, 3}, {Archer, 1, 2}},
         "melee3 spear4 mounted1 ranged2 siege0"},
    };
    for (const Case& test : cases) {
        for (const UnitLine& line : UnitLine::kAll) std::ranges::fill(Player::UnitsTech(line.type), 0);
        for (const auto& [line, node, level] : test.levels) Player::UnitsTech(line)[node] = level;
        tree.UpdateWindow();

        std::string shown;
        for (const UnitLine& line : UnitLine::kAll) {
            const auto& cards = tree.cards[static_cast<int>(line.type)];
            for (int node = 0; node < cards.Count(); ++node) {
                const Handle<Object>& arrow = cards[node].progressArrow;
                if (arrow && arrow->ActiveSelf())
                    shown += std::string(shown.empty() ? "" : " ") + line.name + std::to_string(node);
            }
        }
        EXPECT_EQ(shown, test.arrows);
    }
}

}  // namespace
}  // namespace vallum

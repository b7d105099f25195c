#pragma once

#include "content/kit/Kit.h"
#include "menus/HeroStats.h"

// The windows in which the player improves his city and his army, and the parts that they share.
namespace vallum {

void RegisterUnitsTree();
void RegisterGeneralTree();
void RegisterAmmunitionWindows();
void RegisterHeroWindows();
void RegisterLevelUp();
void RegisterSorcererWindows();

/// Gives the battle scene's controller the sorcerer tower's crafting, and the world canvas over the tower its button.
void AddSorcererTower(Object& controller, Object& canvas);

namespace Upgrades {

/// The player's gold and gems, on the top rim of a window, which darkens the display's own counters.
void GoldPurse(Object& frame);
void GemPurse(Object& frame);

/// A level or upright line of a tree, between points that are counted from the parent's top left corner.
void Branch(Object& parent, Vec2 from, Vec2 to);
/// The same with an arrowhead.
void Link(Object& parent, Vec2 from, Vec2 to);
/// Turns a picture that points right.
void PointAlong(Kit::Parent arrow, Vec2 direction);
/// The template of the halo around a tree's selected node.
void BuildSelector(Object& root);

struct StatParts {
    Label& value;
    Image& bar;
};
/// An icon and a bar with a figure on it.
StatParts Stat(Kit::Parent parent, const std::string& name, HeroStats::Stat stat, const Place& place);

/// A green tick on a corner of the parent.
Object& Tick(Kit::Parent parent, float size);
/// The line that tells of a subscriber's extra damage. Returns its label; the line is its parent.
Label& BuffLine(Kit::Parent parent, Kit::Art icon, const Place& place);

/// Its top left corner lies so far right of the parent's and below it.
inline Place FromCorner(float x, float y, Vec2 size) {
    return Place::At(Anchor::kTopLeft, {x, -y}, size);
}

}  // namespace Upgrades
}  // namespace vallum

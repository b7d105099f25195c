/*
 * Provides the parts shared by the upgrade windows: purses, links between cards, stat bars, ticks
 * and buff lines. Each helper adds its objects to a given parent, and most return what the caller
 * must keep. Purses refresh themselves each frame, while the other parts stay as built until their
 * owner changes them.
 */
#include "content/menus/UpgradeWindows.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Format.h"

namespace vallum::Upgrades {
namespace {

constexpr Color kLinkColor = Color::Hex(0x8a6234);
constexpr float kLinkWidth = 6, kHeadSize = 18;

/// Keeps the label beside it at the player's gold or gems.
class Balance : public Behaviour {
public:
    explicit Balance(bool gold) : gold_(gold) {}

    // Fills the label as soon as it is enabled, without waiting for the end of the frame.
    void OnEnable() override { OnAfterFrame(); }
    void OnAfterFrame() override {
        using namespace PlayerPrefsController;
        // Gold can have a fraction and is rounded down, so 99.9 shows as 99 and the purse never
        // promises more than there is.
        Sibling<Label>()->SetText(gold_ ? FormatNumber(std::floor(playerMoney())) : FormatNumber(playerRubies()));
    }

private:
    bool gold_;
};

}  // namespace

void GoldPurse(Object& frame) {
    Kit::Counter(frame, "purseGold", "icons/coin", FromCorner(22, -14, {186, 38})).Owner().Add<Balance>(true);
}

void GemPurse(Object& frame) {
    const Place place = Place::At(Anchor::kTopRight, {-66, 14}, {136, 38});
    Kit::Counter(frame, "purseGems", "icons/gem", place).Owner().Add<Balance>(false);
}

// Draws an upright box around both points, so the line must run level or straight down; a slanted
// one would become a filled block. The added width carries it 3 units past each end, which closes
// corners.
void Branch(Object& parent, Vec2 from, Vec2 to) {
    const Place place = Place::On(Anchor::kTopLeft, (from + to) / 2.0f, glm::abs(to - from) + kLinkWidth);
    Kit::Picture(parent, "link", {}, place).color = kLinkColor;
}

// The tip's centre lies 9 units before the target. The branch is called 3 units shorter still,
// because it overshoots by 3: for a target at x = 118 it is given 106 and ends at 109, under the
// tip.
void Link(Object& parent, Vec2 from, Vec2 to) {
    const Vec2 direction = glm::normalize(to - from), head = to - direction * (kHeadSize / 2);
    Branch(parent, from, head - direction * (kLinkWidth / 2));
    Image& tip = Kit::Picture(parent, "tip", "ui/link_tip", Place::On(Anchor::kTopLeft, head, Vec2(kHeadSize)));
    tip.color = kLinkColor;
    PointAlong(tip, direction);
}

// The art must point right when unrotated. A direction of (0, -1) turns it by -90 degrees.
void PointAlong(Kit::Parent arrow, Vec2 direction) {
    arrow.object.SetLocalRotation(AngleAxis(glm::degrees(std::atan2(direction.y, direction.x)), kForward));
}

void BuildSelector(Object& root) {
    Widget::Put(root, Place::Fill());
    Kit::Picture(root, "frame", "ui/selector", Place::Fill(-7, -7, -7, -4));
}

StatParts Stat(Kit::Parent parent, const std::string& name, HeroStats::Stat stat, const Place& place) {
    constexpr Array<const char*, HeroStats::kCount> kIcons{"icons/health", "icons/attack", "icons/defence"};
    constexpr Array<Kit::Hue, HeroStats::kCount> kHues{Kit::Hue::Green, Kit::Hue::Red, Kit::Hue::Blue};
    Object& line = Kit::Box(parent, name + "Line", place);
    // The line's height gives a square icon, and the bar starts 4 units after it: at height 36 it
    // begins at 40.
    const float height = line.Get<Widget>()->Size().y;
    Kit::Picture(line, "icon", kIcons[stat], Place::Left(0, height));
    const auto bar = Kit::Bar(line, name, kHues[stat], Place::Fill(height + 4, 3, 0, 3));
    bar.label.Owner().name = name;
    return {bar.label, bar.fill};
}

Object& Tick(Kit::Parent parent, float size) {
    Image& disc = Kit::Picture(parent, "tick", Kit::RoundSprite(Kit::Hue::Green),
                               Place::On(Anchor::kBottomRight, Vec2(-size, size) * 0.25f, Vec2(size)));
    Kit::Picture(disc, "mark", "icons/check", Place::Fill(size * 0.18f));
    return disc.Owner();
}

Label& BuffLine(Kit::Parent parent, Kit::Art icon, const Place& place) {
    Image& line = Kit::Panel(parent, "buffDescriptionGo", Kit::Surface::Crimson, place);
    // A place taller than 100 stacks the icon above the text; otherwise they stand side by side.
    const bool upright = place.size.y > 100;
    Kit::Picture(line, "icon", icon, upright ? Place::Top(10, 48) : Place::Left(10, 40));
    return Kit::Text(line, "buffDescriptionText", Kit::kLight.Sized(18).Wrapped(),
                     upright ? Place::Fill(10, 58, 10, 10) : Place::Fill(52, 6, 10, 8));
}

}  // namespace vallum::Upgrades

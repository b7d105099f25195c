/*
 * Builds the technology tree of the soldiers, with its cards, links and description panel, and the
 * window that explains which kind beats which. Positions and looks come from kLooks, while the
 * number of nodes in a line comes from the player's technology data, so the two must agree.
 * BuildUnitsTree adds the tree and popup components first, then lays out links beneath cards, and
 * last binds the controls around them. The popup table is derived from the same predecessor
 * relation that draws the links, so what is announced follows what is linked.
 */
#include "content/figures/Figures.h"
#include "content/menus/UpgradeWindows.h"
#include "content/tutorials/TutorialContent.h"
#include "data/PlayerPrefsController.h"
#include "data/ResourcesConstants.h"
#include "engine/scene/Template.h"
#include "engine/text/Translation.h"
#include "interface/SimpleAnimations.h"
#include "interface/UIUnitsTechnology.h"
#include "menus/UIUnitUnlockPopups.h"
#include "menus/UIWindowBonus.h"

namespace vallum {
namespace {

using Kit::Hue;
using Upgrades::FromCorner;

/// A line's looks. It begins in the column of the node that opens it.
struct LineLook {
    // The widget and figure texts are prefixes to which the node number is added; the name key is
    // used whole.
    const char* widget;
    const char* figure;
    const char* nameKey;
    Hue hue;
    int row, firstColumn;
};

/// By `UnitType`.
constexpr Array<LineLook, 5> kLooks{{
    {"buttonUnitRanged", "roman/ranged", "MAP/invasion_unit_romanranged", Hue::Green, 3, 1},
    {"buttonUnitSpear", "roman/spear", "MAP/invasion_unit_romanspear", Hue::Blue, 1, 0},
    {"buttonUnitMelee", "roman/sword", "MAP/invasion_unit_romanmelee", Hue::Red, 0, 0},
    {"buttonUnitMounted", "roman/mounted", "MAP/invasion_unit_romancavalry", Hue::Gold, 2, 2},
    {"buttonUnitSiege", "siege/ram", "MAP/invasion_unit_romansiege", Hue::Purple, 4, 2},
}};

constexpr float kCardSize = 84;
// The step from one card to the next. With cards of 84 it leaves gaps of 32 across and 31 down, in
// which the link tips and arrows have to fit.
const Vec2 kPitch{116, 115};

// The enum value is the index, so a change in the order of UnitType needs the same change in
// kLooks.
const LineLook& LookOf(UnitType type) {
    return kLooks[static_cast<int>(type)];
}

// Node 2 of the spear line gives "roman/spear2". Numbering starts at 0, and a figure must exist
// for every node.
std::string FigureOf(UnitType type, int node) {
    return LookOf(type).figure + ToText(node);
}

// Takes a grid cell to the centre of its card, measured from the top left corner with y pointing
// up, hence the negative sign. Node 1 of the spear line is cell (1, 1): 116 + 42 + 2 = 160 and 115
// + 42 + 2 = 159, so the centre is (160, -159).
Vec2 CentreOf(UnitType type, int node) {
    const Vec2 cell(LookOf(type).firstColumn + node, LookOf(type).row);
    return (cell * kPitch + kCardSize / 2 + 2.0f) * Vec2(1, -1);
}

/// Returns the golden arrow that moves on the link while its first node is being bought.
Object& Connect(Object& tree, Vec2 from, Vec2 to) {
    // The link starts at the centre of the first card, where that card covers it, and stops at the
    // edge of the second. From (44, -159) to (160, -159) it ends at x = 118, and the arrow sits 19
    // further back at 99. The two points must differ, as a zero vector cannot be normalized.
    const Vec2 direction = glm::normalize(to - from), end = to - direction * (kCardSize / 2);
    Upgrades::Link(tree, from, end);

    Object& arrow = Kit::Box(tree, "progressArrow", Place::On(Anchor::kTopLeft, end - direction * 19.0f, {30, 30}));
    Upgrades::PointAlong(Kit::Picture(arrow, "picture", "ui/progress_arrow", Place::Fill()), direction);
    arrow.SetTag("ProgressArrow");
    auto& animation = arrow.Add<ProgressArrowAnimation>();
    (direction.x > 0 ? animation.right : animation.down) = true;
    return arrow;
}

// Each full star is laid over an empty one, and only the full star is stored as a slot, so hiding
// a slot leaves the empty star in view. The offset 19 * (i - 1) puts three slots at -19, 0 and 19,
// centred on the track.
UpgradeBar& BuildPips(Object& anchor) {
    Image& track = Kit::Picture(anchor, "upgradeBar", "ui/bar_track", Place::On(Anchor::kBottom, {0, 7}, {70, 24}));
    auto& bar = track.Owner().Add<UpgradeBar>();
    for (int i = 0; i < bar.slots.Count(); ++i) {
        Image& socket =
            Kit::Picture(track, "socket", "icons/star_empty", Place::Centered({19.0f * (i - 1), 0}, {19, 19}));
        bar.slots[i] = Kit::Picture(socket, "slot", "icons/star", Place::Fill(-1)).Owner();
    }
    return bar;
}

/// The links go on one layer and the cards on another above it.
void BuildLine(UIUnitsTechnology& window, const UnitLine& line, Object& links, Object& nodes) {
    const LineLook& look = LookOf(line.type);
    for (int node = 0; node < std::ssize(PlayerPrefsController::UnitsTech(line.type)); ++node) {
        const Vec2 centre = CentreOf(line.type, node);
        const std::string figure = FigureOf(line.type, node);
        // One card is appended per node, so the index in the list equals the node number. The
        // reference is used only within this pass of the loop, since the next append may move the
        // cards.
        auto& card = window.cards[static_cast<int>(line.type)].emplace_back();
        card.sprite = FigurePicture(figure);
        card.anchor = Kit::Box(nodes, "anchor", Place::On(Anchor::kTopLeft, centre, Vec2(kCardSize)));
        // Node and type are copied into the callback, so the click reports the right card after
        // the loop has ended. Siege machines show the whole figure and soldiers a portrait.
        card.button =
            Kit::CardButton(card.anchor, look.widget + ToText(node), look.hue,
                            line.type == UnitType::Siege ? card.sprite : FigurePortrait(figure), Place::Fill(),
                            {&window, [&window, node, type = line.type] { window.ButtonCardClick(node, type); }});
        card.button->greysWhenDisabled = false;
        card.upgradeBar = BuildPips(*card.anchor);
        card.completedMark = Upgrades::Tick(card.anchor, 30);

        // A node without a predecessor gets no link and its progressArrow stays unset, so code
        // that uses the arrow has to allow for that. The predecessor may belong to another line.
        if (const auto before = line.Predecessor(node)) {
            card.progressArrow = Connect(links, CentreOf(before->line, before->node), centre);
        }
    }
}

Label& BuildMatchUp(Object& panel, const char* name, const char* key, Color color, float top) {
    Kit::Caption(panel, key, Kit::kHeading.Sized(16).Left().Colored(color), FromCorner(18, top, {84, 42}));
    return Kit::Text(panel, name, Kit::kBody.Sized(16).Upper().Left(), FromCorner(108, top, {204, 42}));
}

void BuildDescription(UIUnitsTechnology& window, Object& body) {
    Object& panel =
        Kit::Panel(body, "windowDescription", Kit::Surface::Light, Place::At(Anchor::kBottomRight, {0, 0}, {328, 440}))
            .Owner();
    // The panel has a canvas of its own, so it is sorted separately from the cards around it.
    panel.Add<Canvas>(Kit::Order::kWindow);
    window.windowDescription = panel;
    window.textTitle = Kit::Text(panel, "textTitle", Kit::kHeading.Colored(Kit::kCrimson), Place::Top(10, 40, 14));

    Image& stage = Kit::Panel(panel, "stage", Kit::Surface::Inset, FromCorner(14, 54, {156, 176}));
    // Two pictures share the stage with different insets: the first reaches 4 units past the edge,
    // the machine picture stays 4 inside.
    window.descriptionImage = Kit::Picture(stage, "descriptionImage", {}, Place::Fill(-4));
    window.descriptionMachineImage = Kit::Picture(stage, "descriptionMachineImage", {}, Place::Fill(4));
    window.powerBuff = Kit::Picture(stage, "powerBuff", "boosts/unitsdamage", FromCorner(2, 2, {40, 40})).Owner();

    // Writes the value label and the bar into the two handles passed by reference. The enum value
    // also sets the row, 56 units apart: a value of 1 gives 68 + 56 = 124 from the top.
    const auto stat = [&](const char* name, HeroStats::Stat which, Handle<Label>& value, Handle<Image>& bar) {
        const auto parts =
            Upgrades::Stat(panel, name, which, FromCorner(176, 68 + 56 * static_cast<int>(which), {140, 36}));
        value = parts.value;
        bar = parts.bar;
    };
    stat("healthStat", HeroStats::kHealth, window.textStatsHP_Old, window.healthStat);
    stat("attackStat", HeroStats::kAttack, window.textStatsATK_Old, window.attackStat);
    stat("defenceStat", HeroStats::kDefence, window.textStatsDEF_Old, window.defenceStat);

    window.textSpecialA = BuildMatchUp(panel, "textSpecialA", "UNITS/strong", Kit::kLeaf, 236);
    window.textSpecialB = BuildMatchUp(panel, "textSpecialB", "UNITS/weak", Kit::kCrimson, 280);

    Kit::Divider(panel, Place::Top(324, 12, 20));
    Kit::Caption(panel, "NORMAL/upgrade", Kit::kHeading.Sized(18).Colored(Kit::kSepia), Place::Bottom(80, 24, 20));
    Button& buy = Kit::PriceButton(panel, "buttonUpgrade", Kit::Currency::Gold, Place::Bottom(12, 68, 34),
                                   {&window, &UIUnitsTechnology::ButtonUpgrade});
    window.buttonUpgrade = buy;
    window.textPrice = buy.label;
    window.coinObject = buy.icon->Owner();
    // The note is a child of the price label and fills the same area, so the two occupy one spot
    // on the button.
    window.completedNote = Kit::Caption(buy.label, "NORMAL/max_big", Kit::kLight, Place::Fill()).Owner();
}

/// Completing a node announces every node that it opens.
void AddAnnouncements(UIUnitUnlockPopups& popups) {
    // All tables are sized before any is filled. The second loop writes to the predecessor's line,
    // which may be a different one from the line being walked, and its entries must exist by then.
    for (const UnitLine& line : UnitLine::kAll) {
        popups.popupTable[static_cast<int>(line.type)].resize(PlayerPrefsController::UnitsTech(line.type).size());
    }
    for (const UnitLine& line : UnitLine::kAll) {
        for (int node = 0; node < popups.popupTable[static_cast<int>(line.type)].Count(); ++node) {
            const auto before = line.Predecessor(node);
            if (!before) continue;
            // The entry is stored under the node that opens this one, not under the node itself. A
            // predecessor that opens two nodes collects two entries. Node 0 is announced as a new
            // line and later ones as a new unit.
            popups.popupTable[static_cast<int>(before->line)][before->node].unlocks.push_back(
                {FigurePicture(FigureOf(line.type, node)),
                 node == 0 ? "UNITS/new_line" : "UNITS/new_unit",
                 line.TitleKey(node),
                 line.TitleKey(node) + "_description",
                 {}});
        }
    }
}

void BuildUnitsTree(Object& root) {
    root.SetTag("Canvas_Units");
    auto& tree = root.Add<UIUnitsTechnology>();
    auto& popups = root.Add<UIUnitUnlockPopups>();
    AddAnnouncements(popups);
    tree.colorCardCompleted = Color::Hex(0xe6dcc8);
    tree.colorCardUnavailable = Color::Hex(0x8c8684);

    const auto window = Kit::Window(root, {.title = "UNITS/title",
                                           .size{1200, 640},
                                           .onClose{&tree, &UIUnitsTechnology::ButtonClose},
                                           .closeName = "buttonClose"});
    tree.buttonClose = window.close;
    Upgrades::GoldPurse(window.frame);

    // The links box is created before the nodes box, so the cards are drawn over the ends of the
    // links.
    Object& links = Kit::Box(window.body, "links");
    Object& nodes = Kit::Box(window.body, "nodes");
    for (const UnitLine& line : UnitLine::kAll) BuildLine(tree, line, links, nodes);
    BuildDescription(tree, window.body);
    AddTutorialGlows(tree);

    tree.buttonInfo =
        Kit::TextButton(window.body, "buttonInfo", Hue::Blue, "UNITS/tactics", FromCorner(2, 446, {200, 56}),
                        {&tree, &UIUnitsTechnology::ButtonInfo}, "icons/info");
    Toggle& toggle = Kit::Checkbox(window.body, "togglePopups", Translate("UNITS/announce"), Kit::kNote.Sized(16),
                                   FromCorner(4, 508, {216, 36}));
    // The starting state is set before the handler is attached, so building the window does not
    // count as a change by the player.
    toggle.SetOn(popups.popupEnabled);
    toggle.onChange = {&popups, &UIUnitUnlockPopups::PopupAvailable};

    tree.buffDescriptionText = Upgrades::BuffLine(window.body, "boosts/unitsdamage", FromCorner(682, 300, {114, 170}));
    // The label is a direct child of the crimson panel, so its parent is the whole line with icon
    // and background.
    tree.buffDescriptionGo = tree.buffDescriptionText->Owner().Parent();
}

/// Three kinds of soldiers in a ring, each beating the next.
void BuildTactics(Object& root) {
    auto& bonus = root.Add<UIWindowBonus>();
    const auto window = Kit::Window(root, {.title = "UNITS/tactics",
                                           .size{820, 560},
                                           .order = Kit::Order::kPopup,
                                           .onClose{&bonus, &UIWindowBonus::ButtonPressCloseWindow},
                                           .closeName = "ButtonPressCloseWindow"});
    // The order matters: every entry beats the one after it, and the last beats the first. The
    // centres list goes with it by index.
    const Array<UnitType, 3> ring{UnitType::Spear, UnitType::Mounted, UnitType::Archer};
    const Array<Vec2, 3> centres{Vec2(0, 136), Vec2(200, -50), Vec2(-200, -50)};
    for (int i = 0; i < ring.Count(); ++i) {
        const LineLook& look = LookOf(ring[i]);
        const Vec2 from = centres[i], to = centres[(i + 1) % ring.Count()];
        // Node 2 stands for each kind, so each line in the ring needs a figure with that number.
        Kit::Card(window.body, "card", look.hue, FigurePicture(FigureOf(ring[i], 2)),
                  Place::Centered(from, {140, 140}));
        Kit::Caption(window.body, look.nameKey, Kit::kHeading.Sized(22),
                     Place::Centered(from - Vec2(0, 86), {170, 30}));
        // Moves the arrow outwards from the midpoint of the side. Between (0, 136) and (200, -50)
        // the midpoint is (100, 43), which becomes (145, 73). The level side at the bottom has its
        // midpoint at (0, -50) and stays there.
        const Vec2 middle = (from + to) / 2.0f * Vec2(1.45f, 1) + Vec2(0, from.y == to.y ? 0 : 30);
        Upgrades::PointAlong(Kit::Picture(window.body, "arrow", "ui/progress_arrow", Place::Centered(middle, {76, 76})),
                             to - from);
    }
    Kit::Caption(window.body, "UNITS/tactics_description", Kit::kBody.Sized(22), Place::Bottom(0, 72, 10));
}

}  // namespace

// The selector comes from the shared upgrade parts, registered here under the path of this window.
void RegisterUnitsTree() {
    Template::Register(ResourcesConstants::UNIT_TREE_PATH, BuildUnitsTree);
    Template::Register("UI/WindowUnits/SelectorUnits", Upgrades::BuildSelector);
    Template::Register("Canvas/CanvasInfoBonusWeapon", BuildTactics);
}

}  // namespace vallum

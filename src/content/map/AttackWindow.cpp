/*
 * Builds the window in which the player fills an army and invades a city, along with the templates
 * of its unit cards. BuildAttackWindow makes the root with its UIWindowAttack, and the helpers
 * hang the unit list, the target, the slot rows and the footer in the window's body while they
 * store handles in that component. Buttons call back into the same component, except the close
 * button, which goes to UIMapController. Target reads the chosen city by itself each time it is
 * enabled, and the finished root is left inactive.
 */
#include "content/figures/Figures.h"
#include "content/map/MapParts.h"
#include "data/EnemyPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/text/Translation.h"
#include "framework/CanvasFrontlineUtil.h"
#include "framework/QuarnInjector.h"
#include "interface/FadeButtonChild.h"
#include "map/CityIcon.h"
#include "map/MapController.h"
#include "map/UIMapController.h"
#include "map/UISlotArmy.h"
#include "map/UIUnitCard.h"
#include "map/UIWindowAttack.h"

namespace vallum {
namespace {

using Kit::Hue;

constexpr float kListWidth = 330, kTabHeight = 62;
constexpr float kHeaderHeight = 72, kRowHeight = 114, kRowGap = 6;

/// Names the city under attack and shows how it is defended, whenever the window opens.
class Target : public Behaviour {
public:
    Handle<Label> title, people;
    Handle<Image> picture;
    /// The wall, the archers, the ballistas and the catapults.
    Array<Handle<Label>, 4> levels;

    void OnEnable() override {
        namespace Enemy = EnemyPrefsController;
        // The selection is read afresh on every opening, so LevelIndexSelected and the enemy's
        // levels must be set before the window is activated. The index is not checked here and
        // must lie within citiesArray.
        const CityIcon& city = *Inject<MapController>()->citiesArray[Enemy::LevelIndexSelected];
        title->SetText(city.cityName);
        // Taken from the city's banner on the map, so that window and map show the same picture.
        picture->sprite = city.bannerRenderer->sprite;
        people->SetKey(std::string("MAP/people_") + kPeoples[static_cast<int>(city.cityFaction)]);
        // The wall is stored one lower than it is shown: a stored 0 reads 1 and stays in view,
        // while archers at 0 are hidden. The order is that of levels and of kIcons in AddTarget.
        const Array<int, 4> values{Enemy::WallLvl + 1, Enemy::ArchersLvl, Enemy::TowerLvl, Enemy::CatapultLvl};
        for (int i = 0; i < levels.Count(); ++i) {
            levels[i]->SetText(ToText(values[i]));
            // The label's parent is the box that also holds the icon, so both vanish together.
            levels[i]->Owner().Parent()->SetActive(values[i] > 0);
        }
    }
};

void AddTarget(Object& army, Label& title) {
    auto& target = Kit::Panel(army, "target", Kit::Surface::Dark, Place::Top(0, kHeaderHeight)).Owner().Add<Target>();
    // The window's own ribbon serves as the city's name. BuildAttackWindow gives it no title, and
    // Target writes it.
    target.title = title;
    target.picture = Kit::Picture(target, "picture", {}, Place::On(Anchor::kLeft, {52, 5}, {82, 82}));
    target.people = Kit::Text(target, "people", Kit::kLight.Left(), Place::Left(102, 190, 8));

    Object& row = Kit::Row(target, "defences", Place::Right(12, 400, 8), 2, Anchor::kRight);
    // Must keep the order of the values in Target::OnEnable, or an icon would stand beside another
    // defence's level.
    constexpr Array<const char*, 4> kIcons{"icons/wall", "icons/archers", "icons/ballista", "icons/catapult"};
    for (int i = 0; i < kIcons.Count(); ++i) {
        Object& defence = Kit::Box(row, "defence", Place::Sized(98, 46));
        Kit::Picture(defence, "icon", kIcons[i], Place::Left(0, 46));
        target.levels[i] = Kit::Text(defence, "level", Kit::kLight.Sized(24).Left(), Place::Fill(50, 0, 0, 0));
    }
}

UISlotArmy& AddSlot(UIWindowAttack& attack, Object& row, int index) {
    Image& socket = Kit::Panel(row, "slotArmyArray" + ToText(index), Kit::Surface::Inset, Place::Sized(100, 102));
    socket.Owner().SetTag(UISlotArmy::kTag);
    Kit::Picture(socket, "plus", "icons/plus", Place::Sized(34, 34)).color = Color::White().WithAlpha(0.35f);

    auto& slot = socket.Owner().Add<UISlotArmy>();
    // The index is captured by value, because the click comes long after this call has returned.
    Button& unit = Kit::CardButton(socket, "ClickSlotRemove" + ToText(index), Hue::Blue, {}, Place::Fill(-1),
                                   {&attack, [&attack, index] { attack.ClickSlotRemove(index); }});
    // The picture's area ends 22 above the bottom and the price plate reaches up to 28, so the
    // plate covers only its lowest 6.
    Widget::Put(unit.icon->Owner(), Place::Fill(8, 6, 8, 22));
    Kit::PopIn(unit);
    Image& plate = Kit::Picture(unit, "plate", "ui/bar_track", Place::Bottom(2, 26, 3));
    Kit::Picture(plate, "coin", "icons/coin", Place::On(Anchor::kLeft, {11, 0}, {24, 24}));
    Kit::Picture(unit, "remove", "ui/cross", Place::On(Anchor::kTopRight, {-16, -16}, {17, 17}));
    slot.slotIndex = index;
    // This is the whole button, so its picture, plate, price and cross are shown or hidden as one,
    // while the socket and its plus stay.
    slot.filledLook = unit.Owner();
    slot.imageSoldier = unit.icon;
    slot.textCostSoldier = Kit::Text(plate, "textCostSoldier", Kit::kLight.Sized(17), Place::Fill(23, 0, 7, 0));
    return slot;
}

void AddRow(UIWindowAttack& attack, Object& army, int row) {
    // The first row starts at 72 + 6 = 78 and each next one 114 + 6 = 120 further down, so row 2
    // starts at 318.
    const Place place = Place::Top(kHeaderHeight + kRowGap + row * (kRowHeight + kRowGap), kRowHeight);
    Image& panel = Kit::Panel(army, "row", Kit::Surface::Light, place);
    Kit::Picture(panel, "banner", "icons/legion_banner", Place::On(Anchor::kLeft, {38, 16}, {62, 62}));
    Kit::Text(panel, "number", Kit::kHeading.Colored(Kit::kCrimson), Place::On(Anchor::kLeft, {38, -32}, {60, 32}),
              std::string(row + 1, 'I'));

    const Place room = Place::Fill(74, 4, 6, 6);
    // The first row gets no lock and its entry in rowLocked is not set here, so whoever walks that
    // array must allow for it. Row 1 takes its text from MAP/row_locked1.
    if (row > 0)
        attack.rowLocked[row] = Kit::Caption(panel, "MAP/row_locked" + ToText(row), Kit::kNote.Sized(22), room).Owner();
    Object& slots = Kit::Row(panel, "slots", room, 7);
    // The numbering runs on from row to row, so a slot's slotIndex is also its position in
    // slotArmyArray. ClickSlotRemove gets the same number.
    for (int index = row * WaveRoman::kColumns; index < (row + 1) * WaveRoman::kColumns; ++index) {
        attack.slotArmyArray[index] = AddSlot(attack, slots, index);
    }
}

void AddFooter(UIWindowAttack& attack, Object& army) {
    Object& footer = Kit::Box(army, "footer", Place::Bottom(0, 74));
    // Leaves 460 free on the right, because the counter's far edge lies 262 + 176 = 438 from that
    // side, with the button's 250 within it.
    Kit::Caption(footer, "MAP/army_hint", Kit::kNote.Left(), Place::Fill(4, 2, 460, 4));
    attack.textTotalCost =
        Kit::Counter(footer, "textTotalCost", "icons/coin", Place::At(Anchor::kRight, {-262, 1}, {176, 46}));
    attack.buttonAttack = Kit::TextButton(footer, "buttonAttack", Hue::Red, "MAP/invade", Place::Right(0, 250),
                                          {&attack, &UIWindowAttack::ButtonStartAttack}, "icons/attack_city");
}

UIWindowAttack::Tab AddTab(Object& list, std::string name, int index, Kit::Art icon, const std::string& key,
                           Callback<> click) {
    // Three tabs share the list: 330 / 3 = 110 each. Tab 1 starts at 111 and is 108 wide, which
    // leaves a gap of 2 to its neighbours.
    constexpr float kWidth = kListWidth / 3;
    Button& button = Kit::PictureButton(
        list, std::move(name), Kit::TabSprite(false),
        Place::At(Anchor::kTopLeft, {index * kWidth + 1, 0}, {kWidth - 2, kTabHeight + 4}), std::move(click));
    button.greysWhenDisabled = button.givesWhenPressed = false;
    // The selected face covers the unselected one completely. Its object is returned in the Tab,
    // so the look can change by switching this one object.
    Image& glow = Kit::Picture(button, "glow", Kit::TabSprite(true), Place::Fill());
    Image& picture = Kit::Picture(button, "icon", icon, Place::Top(5, 38));
    button.Owner().Add<FadeButtonChild>().child =
        Kit::Caption(button, key, Kit::kLight.Sized(15), Place::Bottom(4, 20, 10));
    return {button, picture, button.face, glow.Owner()};
}

void AddList(UIWindowAttack& attack, Object& body) {
    Object& list = Kit::Box(body, "list", Place::Left(0, kListWidth));
    attack.soldiersTab = AddTab(list, "buttonsSoldiersType", 0, "icons/units", "MAP/soldiers",
                                {&attack, &UIWindowAttack::ButtonUnitsSoldiers});
    attack.heroesTab = AddTab(list, "buttonsHeroesType", 1, "icons/kind_hero", "MAP/heroes",
                              {&attack, &UIWindowAttack::ButtonUnitsHeroes});
    attack.mercenariesTab = AddTab(list, "buttonsMercsType", 2, "icons/kind_mercenary", "MAP/mercenaries",
                                   {&attack, &UIWindowAttack::ButtonUnitsMercenaries});

    // The tabs are 4 higher than kTabHeight and so reach under this edge, which leaves no gap
    // between them and the panel.
    Image& well = Kit::Panel(list, "scrollBackground", Kit::Surface::Inset, Place::Fill(0, kTabHeight, 0, 0));
    attack.scrollBackground = well.Owner();
    ScrollView& scroll = Kit::ScrollArea(well, "cards", Place::Fill(2, 6, 2, 6), Axis::Vertical);
    scroll.Owner().SetTag("InvasionScroll");
    // A list that fits its window only gives a little, which is no reason to let go of a card.
    scroll.onScroll = {&attack, [&attack, &scroll] {
                           // The callback is kept by the scroll view that it refers to, so the
                           // captured reference does not outlive its target.
                           const bool longer = scroll.content->Size().y > scroll.Sibling<Widget>()->Size().y;
                           // Movement of the list while a card is in hand is not passed on either.
                           if (longer && !attack.isDragging()) attack.ScrollingList();
                       }};
    attack.contentUnitsTransform = scroll.content;
}

List<Sprite> Pictures(const std::string& line, int count) {
    List<Sprite> pictures;
    // Figures are numbered from 0: hero/ with a count of 3 gives hero/0, hero/1 and hero/2. A
    // count of 0 gives an empty list.
    for (int i = 0; i < count; ++i) pictures.push_back(FigurePicture(line + ToText(i)));
    return pictures;
}

ArmyCatalogue Catalogue() {
    ArmyCatalogue catalogue;
    catalogue.spriteUnitsHeroArray = Pictures("hero/", kHeroCount);
    // The position is cast to UnitType below, so this order must follow that enum.
    constexpr Array<const char*, 5> kLines{"roman/ranged", "roman/spear", "roman/sword", "roman/mounted", "siege/ram"};
    for (int line = 0; line < kLines.Count(); ++line) {
        // The number of pictures follows the tech table, so a level added there needs a figure of
        // the next number, such as roman/spear4 for a fifth level.
        const auto levels = PlayerPrefsController::UnitsTech(static_cast<UnitType>(line)).size();
        catalogue.spriteUnitsSoldierArray[line] = Pictures(kLines[line], static_cast<int>(levels));
    }
    // Mercenaries have one picture each, at the same position as in kMercenaryFigures.
    for (const char* band : kMercenaryFigures) {
        catalogue.spriteUnitsMercenaryArray.push_back(FigurePicture(band));
    }
    return catalogue;
}

void BuildCard(Object& root) {
    Widget::Put(root, Place::Top(0, 81, 7).Pivoted(Anchor::kTop));
    root.Add<Image>(Kit::PanelSprite(Kit::Surface::Paper));
    auto& card = root.Add<UIUnitCard>();
    // The picture covers 2 to 82 from the left. The title starts at 90, and the cost at 124, past
    // the coin that ends at 118.
    card.imageCard = Kit::Card(root, "card", Hue::Blue, {}, Place::At(Anchor::kLeft, {2, 0}, {80, 80}));
    card.textTitleCard = Kit::Text(root, "textTitleCard", Kit::kHeading.Sized(21).Left(), Place::Fill(90, 8, 10, 43));
    Kit::Picture(root, "coin", "icons/coin", Place::At(Anchor::kBottomLeft, {88, 10}, {30, 30}));
    card.textCostCard = Kit::Text(root, "textCostCard", Kit::kHeading.Sized(24).Left(), Place::Fill(124, 40, 10, 10));
}

void BuildDraggedCard(Object& root) {
    Widget::Put(root, Place::Sized(112, 114));
    // One above the front order, so that the card in hand is drawn over whatever has been raised
    // to that order.
    root.Add<Canvas>(CanvasFrontlineUtil::kFrontOrder + 1);
    Kit::PopIn(root);
    Kit::Glow(root, "glow").Owner().SetActive(true);
    root.Add<UIUnitCardMove>().imageUnit = Kit::Card(root, "card", Hue::Blue, {}, Place::Fill());
}

}  // namespace

UIWindowAttack& BuildAttackWindow() {
    Object& root = Object::Create("attackMenu");
    root.SetTag("MenuInvasion");
    auto& attack = root.Add<UIWindowAttack>();
    attack.catalogue = Catalogue();

    const Vec2 size(1136, 606);
    const auto window = Kit::Window(
        root,
        {.size = size, .onClose = [] { Inject<UIMapController>()->ButtonCloseMenu(true); }, .closeName = "buttonBack"});
    // Kit::Window centres a frame at -16; this one hangs 20 lower at the same size. It has to come
    // after that call, which sets the first place.
    Widget::Put(window.frame, Place::Centered({0, -36}, size));
    attack.buttonBack = window.close;
    attack.windowDescription = window.frame.Add<Canvas>().Owner();

    AddList(attack, window.body);
    Object& army = Kit::Box(window.body, "army", Place::Fill(kListWidth + 12, 0, 0, 0));
    AddTarget(army, window.title);
    // kSlots must be a multiple of kColumns: the division drops a remainder, and those slots would
    // get no object.
    for (int row = 0; row < WaveRoman::kSlots / WaveRoman::kColumns; ++row) AddRow(attack, army, row);
    AddFooter(attack, army);
    root.SetActive(false);
    return attack;
}

void RegisterAttackTemplates() {
    Template::Register("UI/Unit_item", BuildCard);
    Template::Register("UI/Unit_Item_Move", BuildDraggedCard);
}

}  // namespace vallum

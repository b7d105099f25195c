/*
 * Builds the roulette's panel, prize popups and icon, and lists the looks of its prizes.
 * AddRoulette builds the panel once, hidden, and connects it to a RouletteController on a child of
 * the game controller. The cells, the icon and the popups are registered as templates and are made
 * when their path is asked for. RoulettePrizeTemplates names a popup for each prize; those names
 * match the last part of the popup paths in RegisterRoulette, so the two have to change together.
 */
#include "content/economy/EconomyContent.h"
#include "content/economy/EconomyParts.h"
#include "economy/RouletteController.h"
#include "economy/RouletteViews.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"

namespace vallum {

namespace EconomyParts {
namespace {

using Kit::Hue;

constexpr float kWheelSize = 480;

void BuildCell(Object& root) {
    Widget::Put(root, Place::Sized(90, 110));
    auto& cell = root.Add<RoulettePrizeController>();
    cell.image = Kit::Picture(root, "image", {}, Place::Top(2, 72));
    cell.valueText = Kit::Text(root, "valueText", Kit::kLight.Sized(26), Place::Bottom(6, 30, 8));
}

void BuildIcon(Object& root) {
    Widget::Put(root, Place::Sized(84, 84));
    auto& icon = root.Add<UIRouletteIcon>();
    Button& button =
        Kit::RoundButton(root, "OpenRoulette", Hue::Gold, {}, Place::Sized(80, 80), {&icon, &UIRouletteIcon::Open});
    button.icon->SetEnabled(false);
    Kit::Picture(button, "wheel", "icons/roulette", Place::Fill(8, 5, 8, 11));
    icon.freespinTimerText = IconTimer(button, "freespinTimerText");
    // IconTimer and Badge return the inner label, so the parent is stored in order to show or hide
    // the plate together with its text.
    icon.freespinTimer = icon.freespinTimerText->Owner().Parent();
    icon.freespinCounterText = Kit::Badge(button, "freespinCounter", Place::On(Anchor::kTopRight, {-8, -8}, {32, 32}));
    icon.freespinCounter = icon.freespinCounterText->Owner().Parent();
    Kit::Pulse(icon.freespinCounter, 1.2f);
}

// Takes the popup by its base class, so that both kinds of win share the frame and their collect
// button ends in TryEndPopup.
GoodsPopup BuildPrizeFrame(Object& root, RoulettePopup& popup, const char* titleKey, float width) {
    const GoodsPopup parts = BuildGoodsPopup(root, titleKey, width);
    Kit::TextButton(parts.buttons, "TryEndPopup", Hue::Green, "BANK/collect", kPopupButton,
                    {&popup, &RoulettePopup::TryEndPopup});
    return parts;
}

void BuildPrizePopup(Object& root) {
    auto& popup = root.Add<RoulettePrizePopupController>();
    Object& stage = BuildPrizeFrame(root, popup, "ROULETTE/you_win", 480).stage;
    popup.image = Prize(stage, "image", {}, {0, 46}, 170);
    popup.value = Kit::Text(stage, "value", Kit::kLight.Sized(46), Place::Bottom(48, 54, 20));
    popup.description =
        Kit::Text(stage, "description", Kit::kLight.Sized(24).Colored(Kit::kGold), Place::Bottom(20, 30, 20));
}

void BuildJackpotPopup(Object& root) {
    auto& popup = root.Add<RouletteJackpotPopupController>();
    Object& stage = BuildPrizeFrame(root, popup, "ROULETTE/jackpot", 720).stage;
    Prize(stage, "jackpot", "goods/prize_jackpot", {-160, 0}, 230);
    Object& column = Kit::Column(stage, "prizes", Place::Right(30, 270), 22, Anchor::kCenter);
    for (const char* icon : {"icons/gem", "icons/coin", "icons/experience"}) {
        // The count is read before the counter is added, so the names run values0, values1,
        // values2 for gem, coin and experience. The order of the icons is thus the order of
        // `values`.
        popup.values.push_back(
            Kit::Counter(column, "values" + ToText(popup.values.Count()), icon, Place::Sized(240, 56)));
    }
}

void BuildWheel(RouletteController& roulette, Object& parent) {
    Object& stand = Kit::Box(parent, "stand", Place::At(Anchor::kLeft, {14, -12}, Vec2(kWheelSize)));
    // The face hangs in this box and turns with it; the rim and the pointer are its siblings under
    // the stand, so they stay still.
    roulette.rouletteWheel = Kit::Box(stand, "rouletteWheel");
    roulette.wheelFace = Kit::Picture(roulette.rouletteWheel, "wheelFace", "goods/wheel", Place::Fill());
    // Keyed by the number of cells, so 10 finds "goods/wheel10". Other counts get no entry here.
    for (const int cells : {6, 10, 12}) roulette.wheelFaces[cells] = Sprite("goods/wheel" + ToText(cells));
    Kit::Picture(stand, "rim", "goods/wheel_frame", Place::Fill());
    // With the pivot at 0.73 of its height, the pointer swings about a point some 61 above its
    // lower edge and not about its middle.
    const Place pointer = Place::On(Anchor::kTop, {0, -18}, {84, 84}).Pivoted({0.5f, 0.73f});
    roulette.roulettePointer = Kit::Picture(stand, "roulettePointer", "goods/wheel_pointer", pointer).Owner();

    // Follows the wheel's size: 480 * 0.3 = 144, against a radius of 240. The maximum speed below
    // is also 480 but does not change with kWheelSize.
    roulette.rouletteItemsDistance = kWheelSize * 0.3f;
    roulette.startAngleOffset = 0;
    roulette.rouletteMaxSpeed = 480;
    roulette.pointerSensibility = 0.05f;
    roulette.pointerKnockback = 560;
}

}  // namespace

void AddRoulette(Object& gameController) {
    Object& object = gameController.AddChild("Roulette");
    object.Add<AudioSource>();
    auto& roulette = object.Add<RouletteController>();
    roulette.sfxRolling = Sound("ui/roulette_tick");
    roulette.tuneReward = Sound("ui/roulette_prize");

    // A separate object and not a child of the one with the controller, so hiding the panel leaves
    // the controller active.
    roulette.roulettePanel = Object::Create("roulettePanel");
    const auto window = Kit::Window(
        *roulette.roulettePanel,
        {.title = "ROULETTE/title", .size{940, 620}, .onClose{&roulette, &RouletteController::CloseRoulette}});
    roulette.closeButton = window.close;
    BuildWheel(roulette, window.body);

    Object& side = Kit::Box(window.body, "side", Place::Right(6, 340));
    Image& poster = Showcase(side, "poster", Place::Top(14, 256), Hue::Red);
    Prize(poster, "jackpot", "goods/prize_jackpot", {0, 40}, 140);
    Kit::Caption(poster, "ROULETTE/description", Kit::kLight.Sized(21).Wrapped(), Place::Bottom(18, 76, 20));
    roulette.spinStopButton =
        Kit::TextButton(side, "spinStopButton", Hue::Green, "ROULETTE/spin", Place::Top(286, 84, 20),
                        {&roulette, &RouletteController::TrySpinStopRoulette});
    roulette.freespinTimerObject = Kit::Box(side, "freespinTimerObject", Place::Top(378, 78));
    Kit::Caption(roulette.freespinTimerObject, "ROULETTE/next_spin", Kit::kNote.Sized(21), Place::Top(0, 30));
    roulette.freespinTimerText =
        Kit::Counter(roulette.freespinTimerObject, "freespinTimerText", "icons/clock", Place::Bottom(2, 42, 70));
    roulette.notificationToggle =
        ReminderToggle(side, "notificationToggle", "ROULETTE/remind", Place::Bottom(12, 38, 6),
                       {&roulette, &RouletteController::SetNotificationAvailability});
    // The whole panel is built ahead and stays hidden until it is activated.
    roulette.roulettePanel->SetActive(false);
}

void RegisterRoulette() {
    Template::Register("UI/Roulette/RoulettePrize", BuildCell);
    Template::Register("UI/Roulette/CanvasRouletteIcon", BuildIcon);
    Template::Register("UI/Roulette/PopupPrize", BuildPrizePopup);
    Template::Register("UI/Roulette/PopupJackpot", BuildJackpotPopup);
}

}  // namespace EconomyParts

List<RoulettePrize> RoulettePrizeTemplates() {
    List<RoulettePrize> prizes;
    // In the order of `PrizeType`.
    for (const std::string name : {"respin", "gems", "gold", "xp", "jackpot"}) {
        // The count before the prize is added gives the type: "xp" follows three others, so it
        // gets value 3, the sprite "goods/prize_xp" and the key "ROULETTE/xp". A name put in the
        // middle would shift the types of those after it.
        const auto type = static_cast<PrizeType>(prizes.Count());
        const Sprite picture("goods/prize_" + name);
        prizes.push_back({.sprite = picture,
                          .type = type,
                          .dontShowValue = type == PrizeType::RESPIN || type == PrizeType::JACKPOT,
                          .popupPrefabName = type == PrizeType::JACKPOT ? "PopupJackpot" : "PopupPrize",
                          .descriptionKey = "ROULETTE/" + name,
                          .popupSprite = picture});
    }
    return prizes;
}

}  // namespace vallum

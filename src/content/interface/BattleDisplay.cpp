#include "battle/Touch_Battle.h"
#include "content/interface/DisplayParts.h"

namespace vallum {
namespace {

/// Lies behind all else, and tells the camera whether a finger rests on the bare battlefield.
class BattlefieldTouch : public Behaviour, public PointerHandler {
public:
    explicit BattlefieldTouch(Handle<Touch_Battle> camera) : camera_(std::move(camera)) {}

    void OnPointerDown(const PointerEvent&) override { camera_->TouchingBackground(true); }
    void OnPointerUp(const PointerEvent&) override { camera_->TouchingBackground(false); }
    void OnDisable() override {
        if (camera_) camera_->TouchingBackground(false);
    }
    bool AcceptsTaps() const override { return false; }

private:
    Handle<Touch_Battle> camera_;
};

}  // namespace

DisplaySlots BuildBattleDisplay(Object& gameController) {
    auto& ui = gameController.Add<UIController>();
    Kit::Box(Kit::ScreenCanvas("background", Kit::Order::kWorld - 1), "battlefield")
        .Add<BattlefieldTouch>(gameController.Get<Touch_Battle>());

    Display::BuildStats(ui);
    Display::BuildHome(ui);
    Display::BuildWallButtons(ui);
    Display::BuildCastlePanel(ui);
    Display::BuildFight(ui);

    using Display::kMargin;
    // The slots stand beside the attack button, since the army waits in the left corner.
    const Place slots = Place::At(Anchor::kBottomRight, {-kMargin - 310, kMargin}, {420, 130});
    const Place potions = Place::At(Anchor::kBottomLeft, {kMargin, kMargin}, {420, 130});
    return {
        Kit::Row(ui.canvasStats, "income", Place::At(Anchor::kTopRight, {-236, -62}, {190, 30}), 0),
        Kit::Column(ui.optionsStorePanel, "homeIcons", Place::At(Anchor::kTopRight, {-8, -186}, {84, 300}), 14),
        Kit::Row(ui.canvasInvasion, "potions", slots, 10, Anchor::kBottomRight),
        Kit::Row(ui.canvasStats, "activePotions", potions, 10, Anchor::kBottomLeft),
    };
}

}  // namespace vallum

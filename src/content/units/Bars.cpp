/*
 * Builds the health and armour bars above soldiers and heroes, and draws them. The functions
 * create child objects and store them in the fields of CohortSoldier or HeroHealth. From then on
 * the local scale of those children is the shared state: battle code sets it, and the drawables
 * here read it on each draw. No value is passed in any other way.
 */
#include "content/units/Bars.h"

#include "battle/CohortSoldier.h"
#include "battle/HeroHealth.h"
#include "engine/render/SpriteRenderer.h"

namespace vallum {
namespace {

constexpr float kAboveHead = 0.3f;
constexpr int kBarOrder = 10;
const Vec2 kSoldierBar{0.62f, 0.08f}, kLargeBar{1.5f, 0.13f}, kHeroBar{1, 0.11f};

/// Shows how much of the shield is left: the mask's y scale goes from 0 down to -1.
class ArmorGauge : public Drawable {
public:
    Handle<Object> mask;

    void Draw(WorldPainter& painter) override {
        static const Sprite shield("effects/armor");
        constexpr float kWidth = 0.2f, kLeftOfMiddle = 0.43f;
        const Sheet sheet = painter.Facing(Owner().Position()) * Affine::Place({-kLeftOfMiddle, 0});
        // Makes the area of the bright shield, not its width, match what is left: a mask at -0.75
        // leaves 0.25, whose root 0.5 halves both sides and so leaves a quarter of the area. The
        // clamp keeps a negative rest from reaching the root.
        const float left = 1 + mask->LocalScale().y, scale = kWidth / shield.Size().x;
        // The dark shield is drawn first at full size, so it shows around the bright one as that
        // shrinks.
        painter.Draw(shield, sheet.Scaled(scale), Color::Hex(0x4a4038));
        painter.Draw(shield, sheet.Scaled(scale * std::sqrt(Clamp01(left))));
    }
};

/// The back of a bar, centred on its object.
SpriteRenderer& AddBack(Object& object, Vec2 size) {
    constexpr float kRim = 0.055f;
    SpriteRenderer& back = object.Add<SpriteRenderer>();
    back.sprite = Sprite("effects/bar_back");
    // The rim is split between both sides: a bar 0.62 wide gets a back of 0.675.
    back.size = size + kRim;
    back.billboard = true;
    back.sortingOrder = kBarOrder;
    return back;
}

/// The front, which shrinks towards its left end.
class BarFront : public SpriteRenderer {
public:
    explicit BarFront(Vec2 fullSize) : fullSize_(fullSize) { sortingOrder = kBarOrder; }

    void Draw(WorldPainter& painter) override {
        static const Sprite front("effects/bar_front");
        Rect rect = Rect::Around({0, 0}, fullSize_);
        // The left edge stays and the right one moves: at half of kFullBar.x, a bar 0.62 wide runs
        // from -0.31 to 0.
        rect.max.x = rect.min.x + fullSize_.x * Owner().LocalScale().x / CohortSoldier::kFullBar.x;
        painter.Draw(front, painter.Facing(Owner().Position()), rect, color);
    }

private:
    Vec2 fullSize_;
};

Object& AddFront(Object& back, Vec2 size) {
    Object& front = back.AddChild("front");
    // A scale of kFullBar means full health, so a new bar starts full.
    front.SetLocalScale(CohortSoldier::kFullBar);
    front.Add<BarFront>(size);
    return front;
}

}  // namespace

void AddHealthBar(CohortSoldier& soldier, float height, bool large) {
    const Vec2 size = large ? kLargeBar : kSoldierBar;
    Object& bar = soldier.Owner().AddChild("health", kUp * (height + kAboveHead));
    soldier.transformMainHealth = bar;
    soldier.rendererHealthBack = AddBack(bar, size);
    soldier.transformHealth = AddFront(bar, size);
}

void AddArmorBar(CohortSoldier& soldier, float height) {
    Object& bar = soldier.Owner().AddChild("armor", kUp * (height + kAboveHead));
    soldier.objectArmor = bar;
    ArmorGauge& gauge = bar.Add<ArmorGauge>();
    gauge.sortingOrder = kBarOrder;
    // Soldier and gauge hold the same mask object; its scale is how the armour reaches the gauge.
    gauge.mask = soldier.transformArmorMask = bar.AddChild("mask");
}

void AddHeroBar(Object& cohort, CohortSoldier& hero, float height) {
    Object& bar = cohort.AddChild("heroHealth");
    // Back and front both start invisible.
    AddBack(bar, kHeroBar).visible = false;
    HeroHealth& health = bar.Add<HeroHealth>();
    health.mySoldier = hero;
    health.healthBarFrontTransform = AddFront(bar, kHeroBar);
    health.healthBarFrontTransform->Get<SpriteRenderer>()->visible = false;
    // Every slot gets the same place above the head, a child of the cohort and not of the hero.
    health.transformHealthExample.fill(cohort.AddChild("heroHealthPlace", kUp * (height + kAboveHead)));
}

}  // namespace vallum

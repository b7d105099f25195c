#include "pilot/Commander.h"

#include "battle/Cohort.h"
#include "battle/CohortSoldier.h"
#include "battle/MainController.h"
#include "battle/Roster.h"
#include "data/PlayerPrefsController.h"
#include "data/UnitKinds.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"
#include "pilot/Hands.h"
#include "pilot/Navigator.h"

namespace vallum::Commander {
namespace {

using Soldiers = List<CohortSoldier*>;

/// Real seconds between two looks at the field.
constexpr float kReactionTime = 0.4f;
constexpr double kLongestBattle = 600;
constexpr float kThrongRadius = 2;
/// About how long a stone is on its way.
constexpr float kLeadSeconds = 1;
constexpr int kWarCry = 0;

const Soldiers& Friends() {
    return Roster::Of(MainController::IsAtHome() ? CohortStance::Defender : CohortStance::Attacker);
}

const Soldiers& Enemies() {
    return Roster::Of(MainController::IsAtHome() ? CohortStance::Attacker : CohortStance::Defender);
}

int CountOf(const Soldiers& soldiers, UnitType kind) {
    return static_cast<int>(std::ranges::count_if(soldiers, [kind](const CohortSoldier* soldier) {
        return UnitTypeOf(soldier->cohortParent->type, soldier->cohortParent->subType) == kind;
    }));
}

bool IsReady(const Button& button) {
    return button.Running() && button.interactable();
}

bool TapIfReady(const Button& button) {
    return IsReady(button) && Hands::TryTap(button.Owner().name);
}

/// The kind that is most wanted against the enemies in sight and least present on the field.
void SendCohort(const UIController& ui) {
    struct Card {
        UnitType kind, prey;
    };
    constexpr Array<Card, 4> kCards{{{UnitType::Sword, UnitType::Sword},
                                     {UnitType::Spear, UnitType::Mounted},
                                     {UnitType::Archer, UnitType::Spear},
                                     {UnitType::Mounted, UnitType::Archer}}};
    const Button* best = nullptr;
    int bestWant = 0;
    for (int i = 0; i < kCards.Count(); ++i) {
        const int want = CountOf(Enemies(), kCards[i].prey) - CountOf(Friends(), kCards[i].kind);
        if (!IsReady(*ui.buttonDefenceUnits[i]) || (best && want <= bestWant)) continue;
        best = ui.buttonDefenceUnits[i];
        bestWant = want;
    }
    if (best) TapIfReady(*best);
}

/// Where on the screen the most enemies will stand together in a moment, clear of the display at its edges.
std::optional<Vec2> FindThrong() {
    const Rect field{Screen::Size() * Vec2(0.03f, 0.22f), Screen::Size() * Vec2(0.97f, 0.8f)};
    std::optional<Vec2> best;
    std::ptrdiff_t most = 0;
    for (const CohortSoldier* enemy : Enemies()) {
        const Vec3 position = enemy->Position();
        const bool walking =
            enemy->status == CohortSoldierStatus::Advancing || enemy->status == CohortSoldierStatus::Predating;
        const float lead = walking ? enemy->moveSpeed * kLeadSeconds : 0;
        const Vec2 point = Camera::Main()->WorldToScreen(position + enemy->Owner().Right() * lead);
        if (!field.Contains(point)) continue;

        const auto throng = std::ranges::count_if(Enemies(), [&](const CohortSoldier* other) {
            return Distance(other->Position(), position) < kThrongRadius;
        });
        if (throng <= most) continue;
        most = throng;
        best = point;
    }
    return best;
}

void Bombard(const Button& weapon) {
    if (!IsReady(weapon)) return;
    const std::optional<Vec2> throng = FindThrong();
    if (throng && TapIfReady(weapon)) Hands::Tap(*throng);
}

bool IsMeleeJoined() {
    return std::ranges::count(Friends(), CohortSoldierStatus::Fighting, &CohortSoldier::status) > 0;
}

void GiveOrders(const UIController& ui) {
    if (!PlayerPrefsController::isFastForward()) Hands::TryTap("buttonSpeed");
    if (MainController::IsAtHome()) {
        SendCohort(ui);
        TapIfReady(*ui.buttonDefenceTower);
        for (const Button* catapult : ui.buttonDefenceCatapult) Bombard(*catapult);
    }
    const auto& powers = MainController::IsAtHome() ? ui.buttonDefencePowers : ui.buttonAttackPowers;
    if (IsMeleeJoined()) TapIfReady(*powers[kWarCry]);
    for (int shower = kWarCry + 1; shower < powers.Count(); ++shower) Bombard(*powers[shower]);
}

}  // namespace

Outcome Fight(Navigator& navigator) {
    const double start = Time::Now(), realStart = Time::UnscaledNow();
    const auto decided = [] { return !MainController::ExpectingFinishGame; };
    while (!Hands::WaitUntil(decided, kReactionTime)) {
        if (Time::UnscaledNow() - realStart > kLongestBattle) Navigator::ThrowStuck("the end of the battle");
        // A hint or an offer stops the time.
        if (Time::Scale() == 0 && navigator.CloseSomething()) continue;
        GiveOrders(*Inject<UIController>());
    }
    const auto main = Inject<MainController>();
    return {static_cast<float>(Time::Now() - start), main->gateLifeActual / main->gateLife};
}

}  // namespace vallum::Commander

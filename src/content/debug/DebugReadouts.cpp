/*
 * Shows live battle figures as text on debug panels. Each public function adds a label together
 * with a behaviour that calls a describing function on every frame and writes the result into that
 * label. The describing functions keep no state and read the current values afresh each time.
 */
#include "content/debug/DebugReadouts.h"

#include "battle/Cohort.h"
#include "battle/UpgradesController.h"
#include "content/kit/Kit.h"
#include "data/ConfigPrefsController.h"
#include "engine/storage/Prefs.h"
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

/// Keeps the label beside it up to date.
class Readout : public Behaviour {
public:
    explicit Readout(std::string (*read)()) : read_(read) {}
    // The label must be on the same object, which `AddReadout` sees to by adding the behaviour to
    // the label's owner.
    void OnFrame() override { Sibling<Label>()->SetText(read_()); }

private:
    std::string (*read_)();
};

void AddReadout(Object& panel, std::string name, std::string (*read)()) {
    Kit::Text(panel, std::move(name), Kit::kLight.Sized(20).Aligned(Anchor::kTop), Place::Fill())
        .Owner()
        .Add<Readout>(read);
}

std::string DescribeRage() {
    using namespace ConfigPrefsController;
    return fmt::format("Rage {}, counter {}, repeated {}", pandemoniumActivated ? "on" : "off",
                       Prefs::GetInt(pandemoniumCounterKey), Prefs::GetInt(pandemoniumRepeatedKey));
}

std::string DescribeNewest(const char* side, const List<Handle<Cohort>>& cohorts) {
    // Searches from the back and skips handles that hold no cohort: of A, B and an empty handle, B
    // is taken. A list that is empty or holds only empty handles ends in "no cohort".
    const auto newest = std::find_if(cohorts.rbegin(), cohorts.rend(), [](const Cohort* cohort) { return cohort; });
    if (newest == cohorts.rend()) return fmt::format("{}: no cohort", side);
    const Cohort& cohort = **newest;
    return fmt::format("{}: HP {:.0f}, ATK {:.1f}, RATK {:.1f}, DEF {:.0f}", side, cohort.statsHP, cohort.statsATK,
                       cohort.statsRATK, cohort.statsDEF);
}

std::string DescribeUnits() {
    // Looked up on each call and not stored, so the text follows the controller that is registered
    // at the time.
    const auto field = Inject<UpgradesController>();
    return DescribeNewest("Friend", field->cohortsFriendArray) + "\n" +
           DescribeNewest("Enemy", field->cohortsEnemyArray);
}

}  // namespace

void AddRageReadout(Object& panel) {
    AddReadout(panel, "rageReadout", DescribeRage);
}

void AddUnitStatsReadout(Object& panel) {
    AddReadout(panel, "unitStatsReadout", DescribeUnits);
}

}  // namespace vallum

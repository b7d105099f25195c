/*
 * Compares the roster's search for the nearest soldier with a plain walk over the same side, at
 * many points of a running battle. Two soldiers placed by hand then pin down ties and the limits
 * of range and x.
 */
#include "battle/Roster.h"

#include "engine/core/Random.h"
#include "support/Arena.h"

namespace vallum {
namespace {

using Rosters = Arena;
using enum CohortStance;

const List<std::string> kKinds{"Italian/Melee/Cohort_Melee_0", "Italian/Spear/Cohort_Spear_0",
                               "Italian/Ranged/Cohort_Ranged_0", "Roman/Melee/Cohort_Melee_0"};

/// What a search must find: a walk over every soldier of the side, where the first of two as near wins.
CohortSoldier* Walk(CohortStance side, Vec3 from, float range, float furthestX) {
    CohortSoldier* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (CohortSoldier* soldier : Roster::Of(side)) {
        const Vec3 offset = soldier->Position() - from;
        const float squared = glm::dot(offset, offset);
        // The strict comparison with the best so far keeps the earlier of two equal distances,
        // while both limits include their own value.
        if (squared <= range * range && squared < best && soldier->Position().x <= furthestX) {
            nearest = soldier;
            best = squared;
        }
    }
    return nearest;
}

/// A crowded brawl, in which soldiers keep joining and falling, searched all over at every frame.
TEST_F(Rosters, EverySearchInABrawlFindsWhomAWalkOverTheSideFinds) {
    Random::Seed(7);
    for (int cohort = 0; cohort < 8; ++cohort) {
        // Both sides share three lanes: cohort 5 gives (5 % 3 - 1) * 4, so z is 4. Eight cohorts
        // of 9 on two sides make 144 soldiers.
        Spawn({kKinds[cohort % kKinds.Count()], Attacker, {58 + cohort, 0, (cohort % 3 - 1) * 4.0f}, 9, 40});
        Spawn({kKinds[(cohort + 1) % kKinds.Count()], Defender, {50, 0, (cohort % 3 - 1) * 4.0f}, 9, 40});
    }
    int searches = 0, found = 0, most = 0, fallen = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Loop::Frame(1 / 30.0f);
        const int standing = Roster::Of(Attacker).Count() + Roster::Of(Defender).Count();
        most = std::max(most, standing);
        // Losses are counted from the highest number seen so far, so soldiers who join late can
        // hide a loss but not invent one.
        fallen = std::max(fallen, most - standing);
        for (const CohortStance side : {Attacker, Defender}) {
            for (float x = 44; x <= 66; x += 2.75f) {
                for (float z = -6; z <= 6; z += 3) {
                    for (const auto& [range, furthestX] : {std::pair(1.5f, 1e9f), {6.0f, 55.0f}, {40.0f, 1e9f}}) {
                        CohortSoldier* nearest = Roster::Nearest(side, {x, 0, z}, range, furthestX);
                        ASSERT_EQ(nearest, Walk(side, {x, 0, z}, range, furthestX)) << frame << " " << x << " " << z;
                        ++searches;
                        found += nearest != nullptr;
                    }
                }
            }
        }
    }
    // Two searches that both find nobody agree as well, so these counts prove that the field was
    // full, that men fell and that a quarter of the searches had a result.
    EXPECT_GT(most, 100);
    EXPECT_GT(fallen, 20);
    EXPECT_GT(found, searches / 4);
}

TEST_F(Rosters, OfTwoAsNearTheFirstToJoinIsFound) {
    Spawn({kKinds[0], Defender, {50, 0, 0}, 2});
    ASSERT_TRUE(RunUntil([] { return Roster::Of(Defender).Count() == 2; }, 10));
    CohortSoldier &first = *Roster::Of(Defender)[0], &second = *Roster::Of(Defender)[1];
    // Both stand exactly 1 away from the first search point. From z = -0.01 the distances are 1.01
    // and 0.99, and the second is nearer.
    first.Owner().SetPosition({50, 0, 1});
    second.Owner().SetPosition({50, 0, -1});
    EXPECT_EQ(Roster::Nearest(Defender, {50, 0, 0}, 5), &first);
    EXPECT_EQ(Roster::Nearest(Defender, {50, 0, -0.01f}, 5), &second);
    // The range reaches exactly as far as it says, and no further.
    EXPECT_EQ(Roster::Nearest(Defender, {50, 0, 0}, 1), &first);
    EXPECT_EQ(Roster::Nearest(Defender, {50, 0, 0}, 0.99f), nullptr);
    EXPECT_EQ(Roster::Nearest(Defender, {50, 0, 0}, 5, 49.9f), nullptr);
    EXPECT_EQ(Roster::Nearest(Attacker, {50, 0, 0}, 5), nullptr);
}

}  // namespace
}  // namespace vallum

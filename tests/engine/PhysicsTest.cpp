/*
 * Builds small scenes of bodies and colliders, runs the loop and checks where things end up and
 * which contacts were reported. Feeler notes the contacts of its object, while the other tests
 * compare positions and rays with values worked out from the shapes. Loop::RunFor covers many
 * physics steps, and a single Loop::Frame of 1/30 s is used where the result of one step matters.
 */
#include "engine/physics/Physics.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace vallum {
namespace {

// Names of entered colliders run together, so the text also gives the order of the contacts. With
// sticks set, the object stops at its first contact and gives up its physics from inside the
// callback.
struct Feeler : Behaviour {
    std::string entered;
    int stays = 0, exits = 0;
    bool sticks = false;

    void OnContactEnter(Collider& other) override {
        entered += other.Owner().name;
        if (!sticks) return;
        // The tween must end first, or it would carry the object on. MoveToContact is asked of the
        // collider, so it has to come before the collider is destroyed.
        Tweens::Cancel(Owner());
        Sibling<Collider>()->MoveToContact();
        DestroyNow(Sibling<Collider>());
        DestroyNow(Sibling<Body>());
    }
    void OnContactStay(Collider&) override { ++stays; }
    void OnContactExit(Collider&) override { ++exits; }
};

Object& At(std::string name, Vec3 position) {
    Object& object = Object::Create(std::move(name));
    object.SetPosition(position);
    return object;
}

Object& Missile() {
    Object& missile = At("missile", kZero);
    missile.Add<Body>();
    Collider& tip = missile.Add<SphereCollider>(0.01f);
    // A swept collider is tested along its whole path; a ball this small would otherwise jump over
    // a thin panel between two steps.
    tip.isTrigger = tip.swept = true;
    missile.Add<Feeler>();
    return missile;
}

TEST(Physics, FastMissilesTouchThinTriggersNearestFirst) {
    // Created in another order than they stand, so "abc" can come only from their distance along
    // the path.
    for (const auto& [name, x] : {std::pair("c", 10.6f), {"a", 10.2f}, {"b", 10.4f}}) {
        At(name, {x, 0, 0}).Add<BoxCollider>(Vec3(0.01f, 1, 1)).isTrigger = true;
    }
    Object& pushed = Missile();
    pushed.Get<Body>()->AddForce({20000, 0, 0});
    Loop::RunFor(1);
    EXPECT_EQ(pushed.Get<Feeler>()->entered, "abc");
    // About 400 in a second is some 8 in each of about fifty steps, so one step crosses all three
    // panels.
    EXPECT_NEAR(pushed.Position().x, 400, 10);

    Object& tweened = Missile();
    tweened.Get<Feeler>()->sticks = true;
    Loop::RunFor(0.1f);
    // A tween sets the position directly, without any velocity, and the sweep must catch that as
    // well.
    Tweens::Move(tweened, {100, 0, 0}, 0.1f);
    Loop::RunFor(1);
    EXPECT_EQ(tweened.Get<Feeler>()->entered, "a");
    EXPECT_NEAR(tweened.Position().x, 10.2f, 0.03f);
}

TEST(Physics, ContactsEnterStayExitAndBeginAnewForAFreedBody) {
    At("zone", kZero).Add<BoxCollider>(kOne).isTrigger = true;
    // Overlaps the walker too, but its last argument puts it out of the walker's reach, so its
    // name must not turn up.
    At("stranger", kZero).Add<BoxCollider>(kOne, kZero, 3).isTrigger = true;
    Object& walker = At("walker", kZero);
    Body& body = walker.Add<Body>();
    walker.Add<CapsuleCollider>(0.3f, 1.3f);
    const Feeler& feeler = walker.Add<Feeler>();

    body.SetKinematic(true);
    Loop::RunFor(1);
    EXPECT_EQ(feeler.entered, "zone");
    // One second has about fifty steps: the first enters and the others stay.
    EXPECT_NEAR(feeler.stays, 49, 1);
    EXPECT_EQ(feeler.exits, 0);

    // Freeing the body ends its contact and starts it anew, which explains the second "zone". The
    // second exit comes when the walker leaves, after 0.5 + 0.3.
    body.SetKinematic(false);
    body.velocity = kRight;
    Loop::RunFor(2);
    EXPECT_EQ(feeler.entered, "zonezone");
    EXPECT_EQ(feeler.exits, 2);
}

TEST(Physics, WalkersMoveEvenlyAndAreStoppedByWallsAndEachOther) {
    At("wall", {5, 0, 0}).Add<BoxCollider>(Vec3(1, 4, 40));
    List<Object*> walkers;
    for (const float x : {0.0f, -2.0f}) {
        Object& walker = *walkers.emplace_back(&At("walker", {x, 0, 0}));
        Body& body = walker.Add<Body>();
        body.keepsHeight = true;
        body.velocity = {1.5f, 0, 0};
        walker.Add<CapsuleCollider>(0.3f, 1.3f);
    }
    Loop::Frame(0.1f);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = walkers[0]->Position().x;
        Loop::Frame(1 / 30.0f);
        // A frame of 1/30 s holds one or two physics steps, yet the position seen must advance by
        // the same 1.5 / 30 each time.
        EXPECT_NEAR(walkers[0]->Position().x - before, 0.05f, 1e-3f);
    }
    Loop::RunFor(6);
    // The face of the wall is at 4.5, and the radius of 0.3 stops the first walker at 4.2. The
    // second stops a full diameter behind him, at 3.6.
    EXPECT_NEAR(walkers[0]->Position().x, 4.2f, 0.1f);
    EXPECT_NEAR(walkers[1]->Position().x, 3.6f, 0.15f);

    const auto hit = Physics::Raycast({walkers[1]->Position(), kRight}, 5);
    ASSERT_TRUE(hit);
    // The ray starts inside the second walker's own capsule, which it must pass over. The next
    // surface is at 3.9, hence the 0.3.
    EXPECT_EQ(&hit->collider->Owner(), walkers[0]);
    EXPECT_NEAR(hit->distance, 0.3f, 0.1f);
    // Runs 0.35 to the side, just past capsules of radius 0.3.
    EXPECT_EQ(Physics::Raycast({{0, 0, 0.35f}, kRight}, 5)->collider->Owner().name, "wall");
    // The nearest surface is at about 3.3, beyond the end of this ray.
    EXPECT_FALSE(Physics::Raycast({kZero, kRight}, 3));
    EXPECT_FALSE(Physics::Raycast({kZero, kRight}, 5, Physics::MaskOf(1)));
}

/// A crowd packed onto one spot: each step pushes many pairs apart, one after another.
TEST(Physics, ACrowdSpreadsOutAndIsFoundWhereTheStepLeftIt) {
    constexpr float kRadius = 0.3f, kHeight = 1.3f;
    const auto walker = [&](std::string name, Vec3 position) -> Body& {
        Object& object = At(std::move(name), position);
        Body& body = object.Add<Body>();
        body.keepsHeight = true;
        object.Add<CapsuleCollider>(kRadius, kHeight);
        return body;
    };
    List<Body*> crowd;
    for (int i = 0; i < 64; ++i) {
        // Eight rows of eight, 0.05 apart, fit into a square of 0.35, less than the 0.6 that any
        // two need between them.
        crowd.push_back(&walker(fmt::format("walker{}", i), {0.05f * static_cast<float>(i % 8), 0, 0.05f * (i / 8)}));
    }
    // One of them is held in place, and another loses his body, which leaves his capsule standing where it is.
    crowd[9]->SetKinematic(true);
    const Vec3 held = crowd[9]->Owner().Position(), standing = crowd[18]->Owner().Position();
    // The null left in the list tells the loop below to use the recorded place instead.
    DestroyNow(std::exchange(crowd[18], nullptr));
    // Two far off overlap by 0.2, and one step parts them.
    Body &left = walker("left", {100, 0, 0}), &right = walker("right", {100.4f, 0, 0});

    Loop::Frame(1 / 30.0f);
    // Each gives way by half of the overlap, 0.1.
    EXPECT_NEAR(left.Position().x, 99.9f, 1e-4f);
    EXPECT_NEAR(right.Position().x, 100.5f, 1e-4f);
    // A ray straight down meets the top of each capsule where the push put it.
    for (Body* body : {&left, &right}) {
        const auto hit = Physics::Raycast({body->Position() + kUp * 10.0f, -kUp}, 20);
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->Owner(), &body->Owner());
        // The centre is 10 below the start of the ray and the top 0.65 above the centre, so the
        // hit is at 9.35. It comes straight after the step, so rays must already know the new
        // place.
        EXPECT_NEAR(hit->distance, 10 - kHeight / 2, 1e-3f);
    }

    Loop::RunFor(8);
    EXPECT_EQ(crowd[9]->Owner().Position(), held);
    // Everybody has been pushed clear of everybody, except the two who stand still, of each other.
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const Vec3 one = crowd[i] ? crowd[i]->Position() : standing;
        for (std::size_t j = i + 1; j < crowd.size(); ++j) {
            // These two started 0.07 apart, and neither can be pushed.
            if (i == 9 && j == 18) continue;
            const Vec3 other = crowd[j] ? crowd[j]->Position() : standing;
            EXPECT_GT(Distance(one, other), 2 * kRadius - 0.02f) << i << " and " << j;
        }
    }
}

TEST(Physics, BodiesThatStandInOneAnotherLeaveByTheNearestFace) {
    // Two equal shapes, the second starting rise above the first. The parting is how much farther
    // apart one step must bring them along each axis, whichever of them moves.
    struct Case {
        std::string_view what;
        void (*shape)(Object&);
        float rise;
        bool keepsHeight;
        Vec3 parting;
    };
    // These lambdas capture nothing, so they convert to the plain function pointer in Case.
    const auto ball = [](Object& object) { object.Add<SphereCollider>(0.5f); };
    // Its core is 0.7 high, so one that stands 0.8 above another touches it only with the rounded ends.
    const auto capsule = [](Object& object) { object.Add<CapsuleCollider>(0.3f, 1.3f); };
    const auto box = [](Object& object) { object.Add<BoxCollider>(kOne); };
    // Balls with one centre have no direction to part in, so they go along x by two radii. The
    // capsules' cores are 0.8 - 0.7 = 0.1 apart and need 0.6, which leaves 0.5 upwards; if they
    // keep their height, they part sideways by the full 0.6. The boxes overlap by 1 - 0.8 = 0.2.
    const Case cases[] = {
        {"two balls in one place", ball, 0, false, {1, 0, 0}},
        {"a capsule on another's head", capsule, 0.8f, false, {0, 0.5f, 0}},
        {"the same on their feet", capsule, 0.8f, true, {0.6f, 0, 0}},
        {"a box sunk into another", box, 0.8f, false, {0, 0.2f, 0}},
    };
    // Far enough that no pair touches another.
    constexpr float kLaneWidth = 10;
    List<std::pair<Body*, Body*>> pairs;
    for (int lane = 0; lane < std::ssize(cases); ++lane) {
        const Case& test = cases[lane];
        const auto add = [&](float height) {
            Object& object = At(std::string(test.what), {0, height, kLaneWidth * static_cast<float>(lane)});
            Body& body = object.Add<Body>();
            body.keepsHeight = test.keepsHeight;
            test.shape(object);
            return &body;
        };
        pairs.push_back({add(0), add(test.rise)});
    }

    // One step parts them.
    Loop::Frame(1 / 30.0f);
    for (int lane = 0; lane < std::ssize(cases); ++lane) {
        const auto [lower, upper] = pairs[lane];
        // Takes off the distance they started with, so that only the push remains.
        const Vec3 apart = glm::abs(upper->Position() - lower->Position()) - Vec3(0, cases[lane].rise, 0);
        EXPECT_LT(Distance(apart, cases[lane].parting), 1e-5f) << cases[lane].what;
    }
}

TEST(Physics, AThrownBodyComesToRestOnTheGround) {
    At("ground", {0, -1, 0}).Add<BoxCollider>(Vec3(100, 2, 100));
    Object& plank = At("plank", {0, 5, 0});
    Body& body = plank.Add<Body>();
    body.useGravity = true;
    body.velocity = kRight;
    plank.Add<BoxCollider>(kOne);
    Loop::RunFor(0.5f);
    // Free fall for half a second: 5 - 1.23 is about 3.77.
    EXPECT_NEAR(plank.Position().y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
    Loop::RunFor(4);
    // The ground's top is at 0, and half the height of the box is 0.5.
    EXPECT_NEAR(plank.Position().y, 0.5f, 0.01f);
    // The sideways speed must be gone too, so the ground has to brake the body as well as carry
    // it.
    EXPECT_LT(glm::length(body.velocity), 0.01f);
}

}  // namespace
}  // namespace vallum

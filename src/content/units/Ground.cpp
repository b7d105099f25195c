/*
 * Gives the physics its layer pairs first, then builds one unseen object whose child boxes hold
 * the fighting in. The barriers take their edges from Battlefield, so the gap between them follows
 * the gate when its width changes.
 */
#include "content/units/Ground.h"

#include "battle/BattleLayer.h"
#include "battle/BattleTags.h"
#include "content/world/Battlefield.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace vallum {
namespace {

using namespace BattleLayer;

// No pair names kInert, so the reach and blast volumes on that layer take part in no meeting set
// up here.
constexpr std::pair<int, int> kMeetings[] = {
    {kSoldier, kSoldier},    {kSoldier, kBarrier}, {kAttackerReach, kDefenderReach},
    {kAttackerReach, kGate}, {kMissile, kHitBox},  {kMissile, kGate},
    {kMissile, kFloor},      {kDebris, kFloor},
};

/// Far beyond anything that a camera sees.
constexpr float kFar = 200;
constexpr float kThickness = 4;

// The corners may come in either order, since the size takes absolute differences. The block gets
// no position of its own; the collider's centre carries the offset. The floor, from y -4 to 0,
// gets height 4 and centre -2, so its top lies at y 0.
void AddBlock(Object& ground, std::string_view tag, Vec3 corner, Vec3 otherCorner, int layer) {
    Object& block = ground.AddChild(std::string(tag));
    block.SetTag(tag);
    block.Add<BoxCollider>(glm::abs(otherCorner - corner), (corner + otherCorner) * 0.5f, layer);
}

}  // namespace

void AddBattleGround() {
    for (const auto& [layer, otherLayer] : kMeetings) Physics::LetMeet(layer, otherLayer);

    Object& ground = Object::Create("BattleGround");
    AddBlock(ground, BattleTag::kFloor, {-kFar, -kThickness, -kFar}, {kFar, 0, kFar}, kFloor);

    // The wall's barriers reach back into the city as a lane, so that those who come out cannot miss the gateway.
    const float laneStart = Battlefield::kDefenderSpawn.x - 2 * kThickness;
    for (const float side : {-1.0f, 1.0f}) {
        const float outside = side * (Battlefield::kHalfWidth + kThickness);
        AddBlock(ground, BattleTag::kBarrier, {laneStart, -1, side * Battlefield::kGateHalfWidth},
                 {Battlefield::kWallFront, kThickness, outside}, kBarrier);
        AddBlock(ground, BattleTag::kBarrier, {Battlefield::kWallBack, -1, side * Battlefield::kHalfWidth},
                 {kFar, kThickness, outside}, kBarrier);
    }
}

}  // namespace vallum

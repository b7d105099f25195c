/*
 * Moves the bodies by fixed steps and finds which colliders touch. `Step` integrates the bodies,
 * places the colliders with them and sorts each layer by the low x edge of its boxes, then sweeps
 * the layers that meet. Pairs of solid colliders are pushed apart at once, while pairs with a
 * trigger are gathered in `contacts_` and compared with those of the step before to tell enter,
 * stay and exit. Objects are read in the first step after `Show` or after a collider is added;
 * callbacks run last, when no sweep holds pointers into the entries.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace vallum {
namespace {

/// A crowd's colliders and bodies lie all over memory, so the walks over them ask for each one this many places
/// before it is needed. Asking reads nothing, even for a body that is gone by now.
constexpr std::size_t kPlacesAhead = 6;
constexpr std::ptrdiff_t kMeetingsAhead = 24;

/// Whether two boxes overlap along z and y, without short cuts: in a crowd one branch that is rarely taken costs less
/// than four that cannot be foreseen.
bool OverlapAcross(const Bounds& one, const Bounds& other) {
    // Edges that merely coincide count as overlap. The x axis is left to the callers.
    return (one.min.z <= other.max.z) & (one.max.z >= other.min.z) & (one.min.y <= other.max.y) &
           (one.max.y >= other.min.y);
}

// Calls `act` on the items in order; none may be null. Of ten items, numbers 6 to 9 are asked for
// during the first four turns, and the first six are met unprepared.
template <class T, class Act>
void ForEachAhead(const std::vector<T*>& items, Act act) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i + kPlacesAhead < items.size()) __builtin_prefetch(items[i + kPlacesAhead]);
        act(*items[i]);
    }
}

}  // namespace

void Physics::LetMeet(int layer, int otherLayer) {
    PhysicsWorld::Get().LetMeet(layer, otherLayer);
}

std::optional<Physics::RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    return PhysicsWorld::Get().Raycast(ray, length, layers);
}

PhysicsWorld& PhysicsWorld::Get() {
    // Never destructed, like the world whose behaviours it serves.
    static PhysicsWorld* const world = std::make_unique<PhysicsWorld>().release();
    return *world;
}

void PhysicsWorld::Add(Body& body) {
    bodies_.push_back(&body);
}

void PhysicsWorld::Remove(Body& body) {
    std::erase(bodies_, &body);
}

// The entry goes behind the sorted ones, where a ray finds it at once, and the next `Place` sorts
// it in.
void PhysicsWorld::Add(Collider& collider) {
    // A collider that is taken off and added again gets a new serial, so its old contacts end and
    // new ones begin.
    collider.serial_ = ++lastSerial_;
    collider.volume_ = collider.Measure();
    collider.placed_ = false;
    layers_[collider.layer_].entries.push_back({collider.volume_.Box(), collider.volume_, &collider});
    // `offset_` is only set by `ReadObject`, so the next step has to read the objects even if an
    // earlier step of this frame did.
    objectsRead_ = false;
}

// The entry is emptied and not erased, so that the slots noted in contacts still fit while
// callbacks run; `Place` drops it later. The volume goes back to the collider, where `VolumeOf`
// looks for it from then on. The layer must be the one it was added under.
void PhysicsWorld::Remove(Collider& collider) {
    auto& entries = layers_[collider.layer_].entries;
    const auto entry = std::ranges::find(entries, &collider, &Entry::collider);
    if (entry == entries.end()) return;
    collider.volume_ = entry->volume;
    entry->collider = nullptr;
}

// The lower layer stands first, so (3, 1) and (1, 3) are one meeting and no pair is pushed or
// noted twice. Both must lie in 0 to 15, since they index `layers_`.
void PhysicsWorld::LetMeet(int layer, int otherLayer) {
    const std::pair<int, int> meeting = std::minmax(layer, otherLayer);
    if (!meetings_.Contains(meeting)) meetings_.push_back(meeting);
}

void PhysicsWorld::Step() {
    // Once a frame the objects are read, in the same walks that move the bodies and place the colliders.
    const bool read = !std::exchange(objectsRead_, true);
    ForEachAhead(bodies_, [read](Body& body) {
        if (read) body.FollowObject();
        body.Integrate();
    });
    // All layers are placed before the first sweep, since a sweep between two needs both in order.
    for (Layer& layer : layers_) Place(layer, read);

    for (const auto& [one, other] : meetings_) {
        one == other ? SweepWithin(layers_[one]) : SweepBetween(layers_[one], layers_[other]);
    }
    // Callbacks may add colliders, which can move the entries in memory, so they have to wait
    // until the sweeps are done.
    ReportContacts();
}

void PhysicsWorld::Show(float share) {
    ForEachAhead(bodies_, [share](Body& body) { body.Show(share); });
    objectsRead_ = false;
}

void PhysicsWorld::ReadObject(Entry& entry) {
    Collider& collider = *entry.collider;
    const Volume measured = collider.Measure();
    const Body* body = collider.body_;
    // With the collider measured at x 5.5 and `shown_` at 4.5 the offset is 1, and `Place` puts it
    // at 6 if `position_` is 5. Without a body the offset is simply the place in the world.
    collider.offset_ = body ? measured.center - body->shown_ : measured.center;
    // Only the size is taken over. The centre stays that of the last step, because `Place` tells
    // the motion from it.
    entry.volume.halfCore = measured.halfCore;
    entry.volume.radius = measured.radius;
    // A missile is made first and put in its place afterwards, which is no flight.
    if (!std::exchange(collider.placed_, true)) entry.volume.center = measured.center;
}

void PhysicsWorld::Place(Layer& layer, bool readObjects) {
    auto& entries = layer.entries;
    // This comes first, since the loop below follows the collider of each entry without asking.
    std::erase_if(entries, [](const Entry& entry) { return !entry.collider; });
    layer.sortedCount = entries.size();
    layer.widest = 0;

    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (const std::size_t ahead = i + kPlacesAhead; ahead < entries.size()) {
            __builtin_prefetch(&entries[ahead].collider->isTrigger);
            __builtin_prefetch(&entries[ahead].collider->offset_);
            __builtin_prefetch(entries[ahead].body);
        }
        if (readObjects) ReadObject(entries[i]);
        Volume volume = entries[i].volume;
        Collider& collider = *entries[i].collider;
        Body* const body = collider.body_;
        const Vec3 center = body ? body->position_ + collider.offset_ : collider.offset_;
        // The exchange stores the new centre and hands back the old: from x 2 to x 5 the motion is
        // 3.
        collider.motion_ = center - std::exchange(volume.center, center);

        Entry entry{volume.Box(), volume, &collider, body, collider.isTrigger};
        if (collider.swept) {
            // The box grows back to where the step began, while the volume stays at the end. A
            // motion of 3 along x lowers the minimum by 3; one of -3 raises the maximum by 3.
            entry.box.min -= glm::max(collider.motion_, kZero);
            entry.box.max -= glm::min(collider.motion_, kZero);
        }
        // `Raycast` relies on no box of the layer being wider than this.
        layer.widest = std::max(layer.widest, entry.box.max.x - entry.box.min.x);

        // An insertion sort, since nearly all are in order already.
        std::size_t slot = i;
        // The entry was copied out above, so slot `i` may be overwritten. With edges at 1, 4 and
        // 6, a new 3 shifts 6 and 4 up by one and lands in slot 1.
        for (; slot > 0 && entries[slot - 1].box.min.x > entry.box.min.x; --slot) entries[slot] = entries[slot - 1];
        entries[slot] = entry;
    }
}

void PhysicsWorld::SweepWithin(Layer& layer) {
    Entry* const end = layer.entries.data() + layer.entries.size();
    for (Entry* entry = layer.entries.data(); entry != end; ++entry) {
        // Those that it meets follow it closely, and in a crowd most of them are pushed by some collider.
        if (end - entry > kMeetingsAhead) __builtin_prefetch(entry[kMeetingsAhead].body);
        MeetFollowing(*entry, entry + 1, end);
    }
}

// Walks both sorted lists as in a merge. The entry with the lower edge meets what is left of the
// other list and is then done; those already passed there have met it themselves. So each pair is
// tried once, and the walk may stop when either list runs out.
void PhysicsWorld::SweepBetween(Layer& one, Layer& other) {
    Entry *a = one.entries.data(), *const aEnd = a + one.entries.size();
    Entry *b = other.entries.data(), *const bEnd = b + other.entries.size();
    while (a != aEnd && b != bEnd) {
        if (a->box.min.x <= b->box.min.x) {
            MeetFollowing(*a++, b, bEnd);
        } else {
            MeetFollowing(*b++, a, aEnd);
        }
    }
}

// Needs the entries from `from` on in order along x, since it stops at the first that begins
// beyond the box. Pushes move the volumes but not the boxes, so the order holds through the whole
// sweep.
void PhysicsWorld::MeetFollowing(Entry& entry, Entry* from, Entry* end) {
    const Bounds box = entry.box;
    for (Entry* other = from; other != end && other->box.min.x <= box.max.x; ++other) {
        if (!OverlapAcross(other->box, box)) continue;
        // Colliders of one body leave each other alone. Two without a body have equal null
        // pointers, hence the first test.
        if (entry.body && entry.body == other->body) continue;
        entry.trigger || other->trigger ? Touch(entry, *other) : PushApart(entry, *other);
    }
}

void PhysicsWorld::PushApart(Entry& one, Entry& other) {
    // Boxes that overlap without their volumes touching push nothing, and their bodies need not be read.
    const Vec3 gap = one.volume.GapFrom(other.volume);
    if (!one.volume.Touches(other.volume, gap)) return;
    // A collider without a body, or with a kinematic one, stands like a wall: it pushes but does
    // not yield.
    const auto freeBody = [](Body* body) { return body && !body->kinematic_ ? body : nullptr; };
    Body *const a = freeBody(one.body), *const b = freeBody(other.body);
    if (!a && !b) return;
    const Vec3 way = one.volume.WayOutOf(other.volume, gap, (a && a->keepsHeight) || (b && b->keepsHeight));
    if (way == kZero) return;

    const auto push = [](Body& body, Volume& volume, Vec3 move) {
        // Both are moved at once, so that the pairs still to come in this sweep start from the new
        // place.
        body.position_ += move;
        volume.center += move;
        if (!body.useGravity) return;
        const Vec3 normal = Normalized(move);
        const float kept = Clamp01(1 - body.friction * Time::kPhysicsStep);
        // Only speed into the other is taken away: with the normal upwards, -4 along y becomes 0,
        // while a body already leaving at 4 loses nothing here. Friction then slows what remains,
        // once for each push.
        body.velocity = (body.velocity - normal * std::min(glm::dot(body.velocity, normal), 0.0f)) * kept;
        body.angularVelocity *= kept;
    };
    // Two free bodies that overlap by 0.4 go 0.2 each in opposite directions; a single one goes
    // the whole way.
    const float share = a && b ? 0.5f : 1;
    if (a) push(*a, one.volume, way * share);
    if (b) push(*b, other.volume, way * -share);
}

void PhysicsWorld::Touch(const Entry& oneEntry, const Entry& otherEntry) {
    Collider &one = *oneEntry.collider, &other = *otherEntry.collider;
    float time = 1;
    if (one.swept || other.swept) {
        // Only the relative motion counts, so the other is taken as resting where it ended. If one
        // went from 0 to 6 and the other from 10 to 8, the motion is 8 and the start -2, which is
        // 10 apart, as when the step began.
        const Vec3 motion = one.motion_ - other.motion_;
        Volume start = oneEntry.volume;
        start.center -= motion;
        const auto share = start.Sweep(motion, otherEntry.volume);
        if (!share) return;
        time = *share;
    } else if (!oneEntry.volume.Touches(otherEntry.volume)) {
        return;
    }

    // When a body is set free the sum changes and the key with it, so a lasting touch is told as
    // an exit and a new enter.
    const unsigned releases =
        (oneEntry.body ? oneEntry.body->releases_ : 0) + (otherEntry.body ? otherEntry.body->releases_ : 0);
    // Which entry comes first in a sweep can change from step to step; ordering by serial keeps
    // the key the same.
    const bool inOrder = one.serial_ < other.serial_;
    Collider& first = inOrder ? one : other;
    Collider& second = inOrder ? other : one;
    const auto slotOf = [this](const Entry& entry) {
        return static_cast<std::size_t>(&entry - layers_[entry.collider->layer_].entries.data());
    };
    const std::size_t oneSlot = slotOf(oneEntry), otherSlot = slotOf(otherEntry);
    const std::uint64_t serials = std::uint64_t{first.serial_} << 32 | second.serial_;
    contacts_.push_back(
        {{serials, releases}, first, second, time, inOrder ? oneSlot : otherSlot, inOrder ? otherSlot : oneSlot});
}

const Volume& PhysicsWorld::VolumeOf(const Collider& collider, std::size_t slot) const {
    // A callback may have taken it off the list, or put it on anew at another place.
    const auto& entries = layers_[collider.layer_].entries;
    return slot < entries.size() && entries[slot].collider == &collider ? entries[slot].volume : collider.volume_;
}

// Walks two lists sorted by key side by side. Earlier keys 1, 2, 4 and present keys 2, 3, 4 give
// exit for 1, stay for 2 and 4, and at last enter for 3. Callbacks must not run a step, which
// would change the lists under the walk.
void PhysicsWorld::ReportContacts() {
    std::ranges::sort(contacts_, {}, &Contact::key);
    std::vector<const Contact*> begun;
    auto earlier = earlierContacts_.begin();
    for (const Contact& contact : contacts_) {
        for (; earlier != earlierContacts_.end() && earlier->key < contact.key; ++earlier) {
            Report(*earlier, &Behaviour::OnContactExit);
        }
        if (earlier != earlierContacts_.end() && earlier->key == contact.key) {
            ++earlier;
            Report(contact, &Behaviour::OnContactStay);
        } else {
            begun.push_back(&contact);
        }
    }
    for (; earlier != earlierContacts_.end(); ++earlier) Report(*earlier, &Behaviour::OnContactExit);

    // New contacts are told in the order of touching; a stable sort leaves those of equal time in
    // the order of their keys.
    std::ranges::stable_sort(begun, {}, &Contact::time);
    for (const Contact* contact : begun) {
        for (const auto& [collider, slot] : {std::pair(contact->first.Get(), contact->firstSlot),
                                             std::pair(contact->second.Get(), contact->secondSlot)}) {
            if (!collider) continue;
            // Takes back the part of the motion after the touch: a centre at 8, a motion of 6 and
            // a time of 0.5 give 5. It is set right before the report, since a collider with
            // several new contacts has another centre for each.
            collider->contactCenter_ = VolumeOf(*collider, slot).center - collider->motion_ * (1 - contact->time);
        }
        Report(*contact, &Behaviour::OnContactEnter);
    }

    earlierContacts_.swap(contacts_);
    contacts_.clear();
}

void PhysicsWorld::Report(const Contact& contact, void (Behaviour::*callback)(Collider&)) {
    Collider *const first = contact.first, *const second = contact.second;
    if (!first || !second || !first->Running() || !second->Running()) return;

    for (const auto& [own, other] : {std::pair(first, second), std::pair(second, first)}) {
        // A callback may take behaviours off the object; then the walk finds its place again.
        const auto& behaviours = own->Owner().Behaviours();
        for (int i = 0; i < behaviours.Count() && other->Alive(); ++i) {
            Behaviour* behaviour = behaviours[i].get();
            if (!behaviour->Running()) continue;
            // If the list shrank, the behaviour is sought again. When the third of five removes
            // the first, it is found at 1 and the loop goes on at 2, with the one that was fourth.
            // If it removed itself, `i - 1` leads to the one that moved into its place.
            const int count = behaviours.Count();
            Guarded([&] { (behaviour->*callback)(*other); });
            if (behaviours.Count() >= count) continue;
            const auto slot = std::ranges::find(behaviours, behaviour, &std::unique_ptr<Behaviour>::get);
            i = slot == behaviours.end() ? i - 1 : static_cast<int>(slot - behaviours.begin());
        }
    }
}

std::optional<Physics::RayHit> PhysicsWorld::Raycast(const Ray& ray, float length, Physics::LayerMask layers) const {
    constexpr float kLongestRay = 1000;
    length = std::min(length, kLongestRay);
    // A ray is a point that is swept, so it needs no geometry of its own.
    const Volume start{ray.origin};
    const Vec3 motion = Normalized(ray.direction) * length;
    const Bounds reach{glm::min(ray.origin, ray.origin + motion), glm::max(ray.origin, ray.origin + motion)};

    std::optional<Physics::RayHit> nearest;
    const auto test = [&](const Entry& entry) {
        // Across a crowd most boxes miss the reach, and mostly along z.
        const Bounds& box = entry.box;
        const bool meets = OverlapAcross(box, reach) & (box.min.x <= reach.max.x) & (box.max.x >= reach.min.x);
        if (!meets || !entry.collider) return;
        const auto share = start.Sweep(motion, entry.volume);
        // A share of 0 means that the ray starts in the collider, or no more than 0.0001 from it.
        if (!share || *share == 0 || (nearest && nearest->distance <= *share * length)) return;
        nearest = {entry.collider, ray.origin + motion * *share, *share * length};
    };
    for (int index = 0; index < layers_.Count(); ++index) {
        if (!(layers & Physics::MaskOf(index))) continue;
        const Layer& layer = layers_[index];
        const auto sortedEnd = layer.entries.begin() + static_cast<std::ptrdiff_t>(layer.sortedCount);
        // If the reach begins at 10 and no box is wider than 3, one that starts below 7 ends
        // before 10 and can be skipped. Removed entries keep their boxes, so the search still
        // finds the list in order.
        auto entry = std::partition_point(layer.entries.begin(), sortedEnd,
                                          [&](const Entry& e) { return e.box.min.x < reach.min.x - layer.widest; });
        for (; entry != sortedEnd && entry->box.min.x <= reach.max.x; ++entry) test(*entry);
        std::for_each(sortedEnd, layer.entries.end(), test);
    }
    return nearest;
}

}  // namespace vallum

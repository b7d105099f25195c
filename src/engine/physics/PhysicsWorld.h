#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace vallum {

/// Moves every body and finds what touches what. It is the engine's own: the game speaks to `Physics`.
///
/// Each layer keeps its colliders sorted along x, where they hardly change places from step to step, and only the
/// layers that meet are swept against each other. Objects are read once a frame and written once a frame.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    // For the loop: any number of steps, then `Show` with the share of a step that the clock is ahead.
    void Step();
    void Show(float share);

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void LetMeet(int layer, int otherLayer);
    std::optional<Physics::RayHit> Raycast(const Ray& ray, float length, Physics::LayerMask layers) const;

private:
    /// A collider's place in the sweep. While it is listed, its volume lives here rather than in the collider, so
    /// that a sweep and a ray read one array instead of every collider.
    struct Entry {
        Bounds box;
        Volume volume;
        /// None once it is removed.
        Collider* collider;
        /// Its body and whether it is a trigger, as the last step found them.
        Body* body = nullptr;
        bool trigger = false;
    };
    struct Layer {
        std::vector<Entry> entries;
        /// Those that came since the last step stand after these, in no order.
        std::size_t sortedCount = 0;
        float widest = 0;
    };
    struct Contact {
        /// The serials of both, and how often their bodies were set free.
        std::pair<std::uint64_t, unsigned> key;
        Handle<Collider> first, second;
        /// The share of the step after which they touched.
        float time;
        /// Where their entries stood in their layers.
        std::size_t firstSlot, secondSlot;
    };

    /// Measures the collider anew where its object stands.
    static void ReadObject(Entry& entry);
    /// Puts each collider where its body went, and sorts them again.
    static void Place(Layer& layer, bool readObjects);
    void SweepWithin(Layer& layer);
    void SweepBetween(Layer& one, Layer& other);
    void MeetFollowing(Entry& entry, Entry* from, Entry* end);
    static void PushApart(Entry& one, Entry& other);
    void Touch(const Entry& one, const Entry& other);
    /// Its volume, from its entry while it is listed at `slot`.
    const Volume& VolumeOf(const Collider& collider, std::size_t slot) const;
    void ReportContacts();
    static void Report(const Contact& contact, void (Behaviour::*callback)(Collider&));

    std::vector<Body*> bodies_;
    Array<Layer, Physics::kLayerCount> layers_;
    List<std::pair<int, int>> meetings_{{0, 0}};
    std::vector<Contact> contacts_, earlierContacts_;
    unsigned lastSerial_ = 0;
    bool objectsRead_ = false;
};

}  // namespace vallum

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
    struct Entry {
        Bounds box;
        /// None once it is removed.
        Collider* collider;
        /// Its body and whether it is a trigger, as the last step found them. A sweep reads them here rather than
        /// through the collider.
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
    };

    void ReadObjects();
    static void Place(Layer& layer);
    void SweepWithin(const Layer& layer);
    void SweepBetween(const Layer& one, const Layer& other);
    void MeetFollowing(const Entry& entry, const Entry* from, const Entry* end);
    static void PushApart(const Entry& one, const Entry& other);
    void Touch(const Entry& one, const Entry& other);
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

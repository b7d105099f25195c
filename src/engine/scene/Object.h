#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace vallum {

/// A node of the scene's tree: named, tagged, placed relative to its parent, and carrying behaviours.
/// The engine owns every object; keep a `Handle<Object>`.
///
/// A crowd's objects are read many times a frame for where they stand, so the pose comes first and on lines of its
/// own: the world position, whether the pose is stale, and what a move touches share one line.
class alignas(64) Object final : public Entity, public InScenePool {
    struct Key {};

    // Declared first so that they lie first.
    mutable glm::mat4 matrix_{1};
    mutable bool poseStale_ = true;
    bool activeSelf_ = true;
    bool active_ = true;
    bool kept_ = false;
    bool dying_ = false;
    /// Set when more than one child has worked out its pose since this one's last changed.
    mutable bool freshChildren_ = false;
    /// The child that has, if only one has. All others are stale still, and need not be marked again.
    mutable const Object* freshChild_ = nullptr;
    Object* parent_ = nullptr;
    Vec3 localPosition_{0};
    Vec3 origin_{0};
    alignas(16) Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Quat rotation_{1, 0, 0, 0};

public:
    /// A new object at the top of the scene.
    static Object& Create(std::string name);
    Object& AddChild(std::string name, Vec3 localPosition = kZero);
    Object(Key, std::string name);

    /// The first active object with that name or tag, or none.
    static Handle<Object> Find(std::string_view name);
    static Handle<Object> FindWithTag(std::string_view tag);
    /// Every active object with that tag, in the order of tagging. For use at once, not for keeping.
    static List<Object*> FindAllWithTag(std::string_view tag);
    /// The objects without a parent, hidden ones too.
    static const List<Object*>& Roots();

    std::string name;
    int layer = 0;

    const std::string& Tag() const { return tag_; }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    void SetTag(std::string_view tag);

    /// Its own switch. It is `Active` when that and those of all its parents are on.
    bool ActiveSelf() const { return activeSelf_; }
    bool Active() const { return active_; }
    void SetActive(bool active);

    /// Lets this top-level object survive scene loads.
    void KeepAcrossScenes() { kept_ = true; }

    // The tree.
    Handle<Object> Parent() const { return parent_; }
    const List<Object*>& Children() const { return children_; }
    /// A child by name, or a descendant by a path such as "panel/title"; hidden ones too.
    Handle<Object> Child(std::string_view path) const;
    bool IsWithin(const Object& ancestor) const;
    /// None moves it to the top of the scene. Without `keepWorldPose` the local pose stays.
    void SetParent(Object* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// An index beyond the end makes it the last.
    void SetSiblingIndex(int index);
    /// Goes up whenever any object is added, moved in the tree, shown, hidden or destroyed, or gains or loses a
    /// behaviour.
    static std::uint64_t TreeVersion();

    // The pose, relative to the parent and in the world.
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    const glm::mat4& Matrix() const {
        if (poseStale_) RefreshPose();
        return matrix_;
    }
    /// Where in the parent's space the local position is counted from. The interface's layout puts the anchor here.
    Vec3 Origin() const { return origin_; }
    void SetOrigin(Vec3 origin);

    // Behaviours.
    /// Inside a builder its `OnCreate` waits until everything is built; elsewhere it runs at once.
    template <std::derived_from<Behaviour> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), CallbacksOf<T>()));
    }
    /// The first behaviour of that class, or none.
    template <class T>
    Handle<T> Get() const {
        for (const auto& behaviour : behaviours_) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) return match;
        }
        return nullptr;
    }
    /// The same on this object or, depth first, below it; hidden objects too.
    template <class T>
    Handle<T> GetBelow() const {
        if (auto own = Get<T>()) return own;
        for (const Object* child : children_) {
            if (auto found = child->GetBelow<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    List<Handle<T>> GetAllBelow() const {
        List<Handle<T>> found;
        VisitBehaviours([&](Behaviour& behaviour) {
            if (auto* match = dynamic_cast<T*>(&behaviour)) found.push_back(match);
        });
        return found;
    }
    /// The same on this object or the nearest parent that has one.
    template <class T>
    Handle<T> GetAbove() const {
        if (auto own = Get<T>()) return own;
        return parent_ ? parent_->GetAbove<T>() : nullptr;
    }
    const List<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }

private:
    friend class World;

    /// Which of the frequent callbacks a class overrides; the loop spares itself the others.
    struct Callbacks {
        bool frame, afterFrame, physicsStep;
    };
    template <class T>
    static constexpr Callbacks CallbacksOf() {
        using Inherited = void (Behaviour::*)();
        constexpr bool noFrame = requires {
            requires std::same_as<decltype(&T::OnFrame), Inherited>;
        };
        constexpr bool noAfterFrame = requires {
            requires std::same_as<decltype(&T::OnAfterFrame), Inherited>;
        };
        constexpr bool noPhysicsStep = requires {
            requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
        };
        return {!noFrame, !noAfterFrame, !noPhysicsStep};
    }

    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour, Callbacks callbacks);
    void VisitBehaviours(const std::function<void(Behaviour&)>& visit) const;
    List<Object*>& Siblings() const;
    void RefreshActive();
    void MarkPoseStale() const;
    void RefreshPose() const;
    /// Takes it out of its parent's children, or out of the world's top.
    void LeaveSiblings();

    List<Object*> children_;
    List<std::unique_ptr<Behaviour>> behaviours_;
    std::string tag_;
};

template <class T>
Handle<T> Behaviour::Sibling() const {
    return owner_->Get<T>();
}

/// Destroys an object with all below it, or one behaviour, at the end of this frame or after seconds of game time.
/// None is ignored.
void Destroy(Object* object, float afterSeconds = 0);
void Destroy(Behaviour* behaviour, float afterSeconds = 0);
inline void Destroy(Object& object, float afterSeconds = 0) {
    Destroy(&object, afterSeconds);
}
/// The same at once. Handles read as none from here on; the memory stays until the end of the frame.
void DestroyNow(Object* object);
void DestroyNow(Behaviour* behaviour);

}  // namespace vallum

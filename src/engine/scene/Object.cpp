/*
 * Keeps the scene's tree, its index of tags and a lazily computed world pose for each object. The
 * world owns the objects, while the roots and the lists of children hold plain pointers, so an
 * object's place in those lists has to agree with its parent pointer. Setters of the pose only
 * mark cached poses stale down the branch; the next read computes them, parents first. Changes to
 * the tree raise the world's version counter, and a change of activity is passed on to the
 * behaviours below.
 */
#include "engine/scene/Object.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Error.h"
#include "engine/scene/World.h"

namespace vallum {

Object::Object(Key, std::string objectName) : name(std::move(objectName)) {}

Object& Object::Create(std::string name) {
    World& world = World::Get();
    auto owned = std::make_unique<Object>(Key(), std::move(name));
    Object& object = *owned;
    world.objects_.emplace(&object, std::move(owned));
    world.roots_.push_back(&object);
    ++world.treeVersion_;
    return object;
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    if (!Alive()) throw Error("The destroyed object \"{}\" cannot take a child", name);
    Object& child = Create(std::move(childName));
    // `Create` has just put the child last among the roots, so this takes out that entry and no
    // other.
    World::Get().roots_.pop_back();
    children_.push_back(&child);
    child.parent_ = this;
    child.active_ = active_;
    child.layer = layer;
    child.localPosition_ = localPosition;
    return child;
}

namespace {

Object* FindActive(const List<Object*>& objects, std::string_view name) {
    for (Object* object : objects) {
        // Nothing below an inactive object is active, so the whole branch can be skipped.
        if (!object->Active()) continue;
        if (object->name == name) return object;
        if (Object* found = FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

/// The quotient, with 0 along an axis that has collapsed.
Vec3 Divide(Vec3 a, Vec3 b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

}  // namespace

Handle<Object> Object::Find(std::string_view name) {
    return FindActive(Roots(), name);
}

Handle<Object> Object::FindWithTag(std::string_view tag) {
    const List<Object*> all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

List<Object*> Object::FindAllWithTag(std::string_view tag) {
    const auto& tagged = World::Get().tagged_;
    const auto entry = tagged.find(tag);
    if (entry == tagged.end()) return {};
    List<Object*> found = entry->second;
    std::erase_if(found, [](const Object* object) { return !object->Active(); });
    return found;
}

const List<Object*>& Object::Roots() {
    return World::Get().roots_;
}

std::uint64_t Object::TreeVersion() {
    return World::Get().treeVersion_;
}

void Object::SetTag(std::string_view tag) {
    if (tag == tag_ || !Alive()) return;
    auto& tagged = World::Get().tagged_;
    if (!tag_.empty()) std::erase(tagged[tag_], this);
    tag_ = tag;
    if (!tag_.empty()) tagged[tag_].push_back(this);
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void Object::RefreshActive() {
    if (active_ == (Alive() && activeSelf_ && (!parent_ || parent_->active_))) return;

    // The whole branch is switched before any behaviour hears of it.
    const auto mark = [](const auto& self, Object& object) -> void {
        // Reads the parent's new state, so a parent must be switched before its children.
        object.active_ = object.activeSelf_ && (!object.parent_ || object.parent_->active_);
        for (Object* child : object.children_) self(self, *child);
    };
    mark(mark, *this);
    ++World::Get().treeVersion_;
    // The callbacks may destroy behaviours further on in this list; their handles then read as
    // none, hence the check.
    for (Behaviour* behaviour : GetAllBelow<Behaviour>()) {
        if (behaviour) behaviour->RefreshRunning();
    }
}

Handle<Object> Object::Child(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // For "panel/title" the slash is at 5: "panel" is matched here and "title" is sought below
        // it. Only the first child named "panel" is searched.
        return slash == path.npos ? Handle(child) : child->Child(path.substr(slash + 1));
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

List<Object*>& Object::Siblings() const {
    return parent_ ? parent_->children_ : World::Get().roots_;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_ || !Alive()) return;
    if (parent && (parent->IsWithin(*this) || !parent->Alive())) {
        throw Error("\"{}\" cannot become a child of \"{}\"", name, parent->name);
    }
    // Read while the old parent still applies; the move below makes these values stale.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();

    // Must come before `parent_` changes, because `Siblings` picks the list by the present parent.
    LeaveSiblings();
    parent_ = parent;
    Siblings().push_back(this);
    ++World::Get().treeVersion_;
    MarkPoseStale();

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(parent ? Divide(scale, parent->WorldScale()) : scale);
    }
    RefreshActive();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    List<Object*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts among the others, as the object is already out: moving A to 1 in A, B, C
    // gives B, A, C. There, 9 is clamped to 2, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, siblings.Count()), this);
    ++World::Get().treeVersion_;
}

void Object::MarkPoseStale() const {
    // A child's refresh refreshes its parent first, so below a stale object everything is stale
    // already and the walk can stop.
    if (std::exchange(poseStale_, true)) return;
    const Object* const fresh = std::exchange(freshChild_, nullptr);
    if (std::exchange(freshChildren_, false)) {
        for (const Object* child : children_) child->MarkPoseStale();
    } else if (fresh) {
        fresh->MarkPoseStale();
    }
}

void Object::LeaveSiblings() {
    // The parent must not go on pointing at a child that has left it.
    if (parent_ && parent_->freshChild_ == this) parent_->freshChild_ = nullptr;
    std::erase(Siblings(), this);
}

void Object::RefreshPose() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    for (int axis = 0; axis < 3; ++axis) matrix_[axis] = {axes[axis] * localScale_[axis], 0};
    matrix_[3] = {origin_ + localPosition_, 1};
    rotation_ = localRotation_;
    if (parent_) {
        // `Matrix` brings the parent up to date, which the next line relies on when it reads the
        // parent's `rotation_` directly.
        matrix_ = parent_->Matrix() * matrix_;
        rotation_ = parent_->rotation_ * rotation_;
        if (!parent_->freshChild_) {
            // Signs up with the parent, so that its next move reaches this pose. A second,
            // different child sets the flag instead, and then all children are visited.
            parent_->freshChild_ = this;
        } else if (parent_->freshChild_ != this) {
            parent_->freshChildren_ = true;
        }
    }
    poseStale_ = false;
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) MarkPoseStale();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkPoseStale();
}

void Object::SetOrigin(Vec3 origin) {
    if (std::exchange(origin_, origin) != origin) MarkPoseStale();
}

Quat Object::Rotation() const {
    if (poseStale_) RefreshPose();
    return rotation_;
}

Vec3 Object::WorldScale() const {
    // Multiplies axis by axis up to the root at every call, without regard to rotations between
    // the levels.
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void Object::SetPosition(Vec3 position) {
    // The origin is taken off because the matrix adds it again: with an unturned, unscaled parent
    // at x = 10 and an origin of 3, world x = 15 gives a local 2.
    SetLocalPosition((parent_ ? parent_->ToLocal(position) : position) - origin_);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return Vec3(Matrix() * glm::vec4(localPoint, 1));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    // Undoes the pose in reverse: first the offset, then the rotation, then the scale. An axis
    // scaled to 0 yields 0.
    return Divide(Inverse(localRotation_) * (inParent - origin_ - localPosition_), localScale_);
}

Behaviour& Object::Attach(std::unique_ptr<Behaviour> owned, Callbacks callbacks) {
    if (!Alive()) throw Error("The destroyed object \"{}\" cannot take a behaviour", name);
    Behaviour& behaviour = *behaviours_.emplace_back(std::move(owned));
    behaviour.owner_ = this;
    ++World::Get().treeVersion_;
    World::Get().Enlist(behaviour, callbacks);
    return behaviour;
}

void Object::VisitBehaviours(const std::function<void(Behaviour&)>& visit) const {
    // Walks the live lists, so `visit` must not add or remove behaviours or children;
    // `GetAllBelow` collects handles first for that reason.
    for (const auto& behaviour : behaviours_) visit(*behaviour);
    for (const Object* child : children_) child->VisitBehaviours(visit);
}

}  // namespace vallum

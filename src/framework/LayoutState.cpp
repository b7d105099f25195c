/*
 * Records the state of a list of objects and puts it back later. `Save` and `Load` match entries
 * to objects by index alone, so the list must keep its order between them. `Show` finds a layout
 * by name and loads it into the shared list.
 */
#include "framework/LayoutState.h"

#include "engine/ui/Widget.h"

namespace vallum::LayoutObjectSystem {

// Starts from empty arrays but keeps the name, so saving again replaces the old entries.
void LayoutObject::Save(const List<Handle<Object>>& objectReferences) {
    *this = {.stateName = stateName};
    for (const auto& object : objectReferences) {
        const auto widget = object->Get<Widget>();
        enables.push_back(object->Active());
        positions.push_back(object->LocalPosition());
        // The zero for a widget only keeps the indices aligned, as `Load` uses its size instead.
        scales.push_back(widget ? kZero : object->LocalScale());
        sizeDeltas.push_back(widget ? widget->SizeDelta() : Vec2(0));
        rotations.push_back(object->Rotation());
    }
}

void LayoutObject::Load(const List<Handle<Object>>& objectReferences) const {
    for (int i = 0; i < objectReferences.Count(); ++i) {
        Object& object = *objectReferences[i];
        if (enables.HasIndex(i)) object.SetActive(enables[i]);
        if (positions.HasIndex(i)) object.SetLocalPosition(positions[i]);
        if (scales.HasIndex(i)) {
            if (const auto widget = object.Get<Widget>()) {
                widget->SetSizeDelta(sizeDeltas[i]);
            } else {
                object.SetLocalScale(scales[i]);
            }
        }
        if (rotations.HasIndex(i)) object.SetRotation(rotations[i]);
    }
}

void LayoutState::Show(const std::string& stateName) {
    const auto layout = std::ranges::find(layouts, stateName, &LayoutObject::stateName);
    if (layout == layouts.end()) return;
    currentState = stateName;
    layout->Load(objectsReference);
}

}  // namespace vallum::LayoutObjectSystem

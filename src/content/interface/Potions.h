#pragma once

namespace vallum {

class Object;

/// The three slots of the invasion screen, with their picker.
void AddPotionSlots(Object& parent);
/// The list of what the army has drunk.
void AddActivePotions(Object& parent);

}  // namespace vallum

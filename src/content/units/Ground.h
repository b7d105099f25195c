#pragma once

namespace vallum {

/// What the battlefield is to the physics: the floor, the barriers along the wall and the field's edges, and which
/// layers meet. It has no looks.
void AddBattleGround();

}  // namespace vallum

#pragma once

namespace vallum {

class Object;

// What the battle display's debug panels show, once the console has switched them on.

void AddRageReadout(Object& panel);
void AddUnitStatsReadout(Object& panel);

}  // namespace vallum

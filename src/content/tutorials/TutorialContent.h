#pragma once

namespace vallum {

class Object;
class UIGeneralTechnology;
class UIUnitsTechnology;
class UIWindowAttack;

// Each of these puts a tutorial, or its glows, on something that has been built.

/// On the battle scene's controller, after the display.
void AddMainTutorial(Object& gameController);
void AddTutorialGlows(UIUnitsTechnology& window);
void AddGeneralTutorial(UIGeneralTechnology& window);
void AddMapTutorial(Object& mapController, UIWindowAttack& attackWindow, Object& canvasStats, Object& canvasMain);

}  // namespace vallum

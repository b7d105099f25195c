#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

// What the headers of the economy's windows need to name their widgets.

namespace vallum {

class Button;
class Image;
class Label;
class Toggle;
class Widget;

}  // namespace vallum

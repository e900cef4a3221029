#pragma once

#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A texture drawn in a rectangle. Seed of the UI layer: only the colour so far.
class RawImage : public Graphic {};

}  // namespace Engine::UI

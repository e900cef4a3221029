#include "engine/ui/Slider.h"

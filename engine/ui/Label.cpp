#include "engine/ui/Label.h"

/*
 * Registers the container component and names its two layout fields; it adds no behaviour of its
 * own.
 */
#include "results/checkmynumbers/CheckMyNumbersResultsCellContainer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<CheckMyNumbersResultsCellContainer>(
    "CheckMyNumbersResultsCellContainer");
}

void CheckMyNumbersResultsCellContainer::DescribeFields(
    Engine::FieldTable<CheckMyNumbersResultsCellContainer>& f) {
    // The string is the field's name for the layout, separate from the C++ member name.
    f.Field("ScrollArea", &CheckMyNumbersResultsCellContainer::ScrollArea);
    f.Field("BackgroundImage", &CheckMyNumbersResultsCellContainer::BackgroundImage);
}

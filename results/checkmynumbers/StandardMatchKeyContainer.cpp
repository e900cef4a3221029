/*
 * Registers the container component under its class name and exposes its CellContainer field to
 * the field table; there is no layout or filling logic here.
 */
#include "results/checkmynumbers/StandardMatchKeyContainer.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<StandardMatchKeyContainer>("StandardMatchKeyContainer");
}

void StandardMatchKeyContainer::DescribeFields(Engine::FieldTable<StandardMatchKeyContainer>& f) {
    f.Field("CellContainer", &StandardMatchKeyContainer::CellContainer);
}

/*
 * Makes the container type known to the component registry and binds its CellContainer field by
 * name; it has no other behaviour of its own.
 */
#include "results/checkmynumbers/PowerNumberMatchKeyContainer.h"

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
    Engine::ComponentRegistry::Register<PowerNumberMatchKeyContainer>("PowerNumberMatchKeyContainer");
}

void PowerNumberMatchKeyContainer::DescribeFields(Engine::FieldTable<PowerNumberMatchKeyContainer>& f) {
    f.Field("CellContainer", &PowerNumberMatchKeyContainer::CellContainer);
}

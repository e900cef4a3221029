/*
 * Registers the spacer cell under its type name and describes its one field, Divider, leaving the
 * rest to the base class and an empty click handler.
 */
#include "shell/appmenu/SpacerAppMenuCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"

namespace Vexlo::Lotto::AppMenu {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<SpacerAppMenuCell>("Vexlo.Lotto.AppMenu.SpacerAppMenuCell");
}

void SpacerAppMenuCell::DescribeFields(Engine::FieldTable<SpacerAppMenuCell>& f) {
    f.Field("Divider", &SpacerAppMenuCell::Divider);
}

}  // namespace Vexlo::Lotto::AppMenu

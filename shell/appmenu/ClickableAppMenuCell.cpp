/*
 * Fills a plain menu cell from its record with the scale, label text and divider, and passes
 * clicks on to the inherited Click().
 */
#include "shell/appmenu/ClickableAppMenuCell.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "shell/appmenu/AppMenuItemVO.h"

namespace Vexlo::Lotto::AppMenu {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ClickableAppMenuCell>("Vexlo.Lotto.AppMenu.ClickableAppMenuCell");
}

void ClickableAppMenuCell::DescribeFields(Engine::FieldTable<ClickableAppMenuCell>& f) {
    f.Field("LabelTxt", &ClickableAppMenuCell::LabelTxt);
    f.Field("Divider", &ClickableAppMenuCell::Divider);
}

void ClickableAppMenuCell::OnCreate() {
    AbstractAppMenuCell::OnCreate();
    // Read once at creation, so that repeated updates scale from the same base: 30 at scale 1.5
    // gives 45 each time, not 67.5 on the second call. Without a label it is 0 and goes unused.
    m_OriginalFontSize = LabelTxt ? LabelTxt->fontSize() : 0.0f;
}

void ClickableAppMenuCell::OnPointerClick(Engine::UI::PointerEventData&) {
    Click();
}

void ClickableAppMenuCell::UpdateData() {
    UpdateScale();
    if (LabelTxt) LabelTxt->SetText(m_Data->Label);
    if (Engine::IsAlive(Divider)) Divider->SetActive(m_Data->ShowDivider);
}

void ClickableAppMenuCell::UpdateScale() {
    AbstractAppMenuCell::UpdateScale();
    if (LabelTxt) LabelTxt->SetFontSize(m_OriginalFontSize * m_Data->Scale);
}

}  // namespace Vexlo::Lotto::AppMenu

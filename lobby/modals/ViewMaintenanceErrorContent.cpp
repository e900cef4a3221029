/*
 * Registers the fatal-error layout with the engine, lists its fields by name and fills its three
 * labels from the locale copy. Field names and members are paired in one method and checked in
 * another, so a new field has to be added to both. Init writes through the label pointers, so it
 * has to run after they have been assigned.
 */
#include "lobby/modals/ViewMaintenanceErrorContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewMaintenanceErrorContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.ViewMaintenanceErrorContent");
}

void ViewMaintenanceErrorContent::DescribeFields(Engine::FieldTable<ViewMaintenanceErrorContent>& f) {
    using C = ViewMaintenanceErrorContent;
    f.Field("m_Visuals", &C::m_Visuals);
    f.Field("m_Background", &C::m_Background);
    f.Field("m_TryAgainBtn", &C::m_TryAgainBtn);
    f.Field("m_HeaderMessage", &C::m_HeaderMessage);
    f.Field("m_SubHeaderMessage", &C::m_SubHeaderMessage);
    f.Field("m_FooterMessage", &C::m_FooterMessage);
}

// All six fields are required here, since Init uses the three labels without testing them for
// null.
void ViewMaintenanceErrorContent::AssertEditorAssignments() {
    AssertAssigned(m_Visuals, "m_Visuals");
    AssertAssigned(m_Background, "m_Background");
    AssertAssigned(m_TryAgainBtn, "m_TryAgainBtn");
    AssertAssigned(m_HeaderMessage, "m_HeaderMessage");
    AssertAssigned(m_SubHeaderMessage, "m_SubHeaderMessage");
    AssertAssigned(m_FooterMessage, "m_FooterMessage");
}

void ViewMaintenanceErrorContent::Init() {
    // With no locale manager the method returns before touching a label, so the texts already in
    // the layout stay.
    if (!m_LocaleManager) return;
    m_HeaderMessage->SetText(m_LocaleManager->GetCopy("CP_MAITENANCE_HEADER_MESSAGE"));
    m_SubHeaderMessage->SetText(m_LocaleManager->GetCopy("CP_MAITENANCE_SUB_HEADER_MESSAGE"));
    m_FooterMessage->SetText(m_LocaleManager->GetCopy("CP_MAITENANCE_FOOTER_MESSAGE"));
}

}  // namespace Vexlo::Lotto::UI

/*
 * Describes the interrupter screen's layout to the engine: it registers the content class under a
 * fixed string name, pairs each field's name with its member, and checks the assignments the
 * screen depends on.
 */
#include "lobby/modals/ViewInterrupterMessageContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseLottoUGUIButton.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewInterrupterMessageContent, BaseLottoUGUIContent>(
        "Vexlo.Lotto.UI.ViewInterrupterMessageContent");
}

void ViewInterrupterMessageContent::DescribeFields(Engine::FieldTable<ViewInterrupterMessageContent>& f) {
    using C = ViewInterrupterMessageContent;
    f.Field("m_KeepPlayingBtn", &C::m_KeepPlayingBtn);
    f.Field("m_CloseBtn", &C::m_CloseBtn);
    f.Field("m_MessageLabel", &C::m_MessageLabel);
    f.Field("m_Logo", &C::m_Logo);
    f.Field("m_KeepPlayingLabel", &C::m_KeepPlayingLabel);
}

// The logo and the keep-playing label are not checked here, so code that starts using either must
// test it for null first.
void ViewInterrupterMessageContent::AssertEditorAssignments() {
    AssertAssigned(m_KeepPlayingBtn, "m_KeepPlayingBtn");
    AssertAssigned(m_CloseBtn, "m_CloseBtn");
    AssertAssigned(m_MessageLabel, "m_MessageLabel");
}

}  // namespace Vexlo::Lotto::UI

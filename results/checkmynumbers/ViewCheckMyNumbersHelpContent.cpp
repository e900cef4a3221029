/*
 * Fills a static help page with localized text and turns its back-button clicks into the page's
 * own OnExit event. InitView() writes the texts from the locale manager, while Enable() and
 * Disable() decide whether a click reaches DispatchOnExit(). The view doesn't close itself:
 * whoever subscribes to OnExit decides what follows. DisposeSelf() drops the subscribers and the
 * button handler before the base class tears down.
 */
#include "results/checkmynumbers/ViewCheckMyNumbersHelpContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "server/data/CopyConstants.h"

namespace Vexlo::Lotto::CheckMyNumbers {

using Data::CopyConstants;

namespace {
// Initializing this constant performs the registration, tying the quoted name to the class and its
// base.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewCheckMyNumbersHelpContent, UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.CheckMyNumbers.ViewCheckMyNumbersHelpContent");
}

void ViewCheckMyNumbersHelpContent::DescribeFields(Engine::FieldTable<ViewCheckMyNumbersHelpContent>& f) {
    using C = ViewCheckMyNumbersHelpContent;
    f.Field("m_BackButton", &C::m_BackButton);
    f.Field("m_TitleLabel", &C::m_TitleLabel);
    f.Field("m_SubHeaderLabel", &C::m_SubHeaderLabel);
    f.Field("m_BodyTextLabel", &C::m_BodyTextLabel);
}

void ViewCheckMyNumbersHelpContent::AssertEditorAssignments() {
    AssertAssigned(m_BackButton, "m_BackButton");
    AssertAssigned(m_TitleLabel, "m_TitleLabel");
    AssertAssigned(m_SubHeaderLabel, "m_SubHeaderLabel");
    AssertAssigned(m_BodyTextLabel, "m_BodyTextLabel");
}

// Without a locale manager the labels keep the text they already have. Each label is checked
// separately, so one missing label doesn't stop the others.
void ViewCheckMyNumbersHelpContent::InitView() {
    if (!m_LocaleManager) return;
    if (m_TitleLabel)
        m_TitleLabel->SetText(
            m_LocaleManager->GetCopy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_HELP_TITLE));
    if (m_SubHeaderLabel)
        m_SubHeaderLabel->SetText(
            m_LocaleManager->GetCopy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_HELP_SUBHEADER));
    if (m_BodyTextLabel)
        m_BodyTextLabel->SetText(
            m_LocaleManager->GetCopy(CopyConstants::CP_20_VIEW_CHECK_MY_NUMBERS_HELP_BODY));
}

// Removing the handler before adding it keeps repeated calls from stacking handlers, which would
// raise OnExit several times for one click.
void ViewCheckMyNumbersHelpContent::Enable() {
    if (m_BackButton) {
        m_BackButton->OnClick.Remove(this, &ViewCheckMyNumbersHelpContent::DispatchOnExit);
        m_BackButton->OnClick.Add(this, &ViewCheckMyNumbersHelpContent::DispatchOnExit);
    }
}

void ViewCheckMyNumbersHelpContent::Disable() {
    if (m_BackButton) m_BackButton->OnClick.Remove(this, &ViewCheckMyNumbersHelpContent::DispatchOnExit);
}

void ViewCheckMyNumbersHelpContent::DispatchOnExit() {
    ::Dispatch(OnExit, this);
}

void ViewCheckMyNumbersHelpContent::DisposeSelf() {
    // Subscribers go first, so nothing can be notified during the rest of the teardown.
    OnExit.Clear();
    Disable();
    UI::BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers

/*
 * Prepares a screen's layout component as it is created, in a fixed order: base set-up, locale
 * manager, reference check, first look.
 */
#include "shell/screens/BaseLottoUGUIContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<BaseLottoUGUIContent, Tarsil::Content::AbstractContent>(
        "Vexlo.Lotto.UI.BaseLottoUGUIContent");
}

void BaseLottoUGUIContent::OnCreate() {
    AbstractContent::OnCreate();
    // Stays null when there is no app instance, so the hooks below can't count on a locale
    // manager.
    if (AppContent::InstanceExists()) m_LocaleManager = AppContent::Instance()->LocaleManager;
    AssertEditorAssignments();
    InitView();
}

void BaseLottoUGUIContent::ReportUnassigned(const char* name) const {
    // typeid on the object gives its runtime type, so the error names the subclass.
    Engine::Log::Error("[" + Engine::Detail::TypeNameOf(typeid(*this)) + "] - " + name + " is not assigned");
}

void BaseLottoUGUIContent::DisposeSelf() {
    m_LocaleManager.reset();
    AbstractContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

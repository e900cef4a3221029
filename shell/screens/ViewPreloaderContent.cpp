/*
 * Registers the preloader's layout type, binds its parts by name and disposes its balls when the
 * screen goes.
 */
#include "shell/screens/ViewPreloaderContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/screens/PreloaderBallElement.h"

namespace Vexlo::Lotto::UI {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<ViewPreloaderContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.ViewPreloaderContent");
}

// The names are the keys that tie scene parts to members, so renaming a member need not change its
// string.
void ViewPreloaderContent::DescribeFields(Engine::FieldTable<ViewPreloaderContent>& f) {
    using C = ViewPreloaderContent;
    f.Field("Visuals", &C::Visuals);
    f.Field("BottomEffects", &C::BottomEffects);
    f.Field("AboveHeaderLbl", &C::AboveHeaderLbl);
    f.Field("HeaderLbl", &C::HeaderLbl);
    f.Field("BelowHeaderLbl", &C::BelowHeaderLbl);
    f.Field("LoadingLbl", &C::LoadingLbl);
    f.Field("BallElements", &C::BallElements);
}

// Empty slots and balls already disposed are skipped, so none is disposed twice.
void ViewPreloaderContent::DisposeSelf() {
    // The balls go with the screen, and with them any swing still running.
    for (const auto& ball : BallElements)
        if (ball && !ball->IsDisposed()) ball->Dispose();
    // Drops the references before the base finishes its own disposal.
    BallElements.clear();
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

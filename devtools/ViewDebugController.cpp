/*
 * Ties the debug view's two buttons to the app menu and the lobby. Once the prefab has loaded, the
 * controller takes its typed content, whose fields are described by name, and hooks a handler to
 * each button that is there; RemoveListeners undoes the same pairs.
 */
#include "devtools/ViewDebugController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Testbed {

namespace {
// The constant exists for its initialiser, which registers the content type with its base under
// this name during static initialisation.
const bool s_Registered = Engine::ComponentRegistry::Register<ViewDebugContent, UI::BaseLottoUGUIContent>(
    "Vexlo.Lotto.Testbed.ViewDebugContent");
}

void ViewDebugContent::DescribeFields(Engine::FieldTable<ViewDebugContent>& f) {
    f.Field("HamburgerMenuButton", &ViewDebugContent::HamburgerMenuButton);
    f.Field("AppLobbyButton", &ViewDebugContent::AppLobbyButton);
}

ViewDebugController::ViewDebugController()
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_VIEW, LAYOUT, {}) {}

void ViewDebugController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    // Must come before AddListeners, which returns without hooking anything while the content is
    // null.
    m_Content = GetContent<ViewDebugContent>();
    AddListeners();
}

void ViewDebugController::AddListeners() {
    if (!m_Content) return;
    // Each button is tested by itself, so a layout that lacks one still gets the other hooked.
    if (m_Content->HamburgerMenuButton)
        m_Content->HamburgerMenuButton->OnClick.Add(this, &ViewDebugController::HandleHamburgerOnClick);
    if (m_Content->AppLobbyButton)
        m_Content->AppLobbyButton->OnClick.Add(this, &ViewDebugController::HandleAppMenuOnClick);
}

void ViewDebugController::RemoveListeners() {
    if (!m_Content) return;
    if (m_Content->HamburgerMenuButton)
        m_Content->HamburgerMenuButton->OnClick.Remove(this, &ViewDebugController::HandleHamburgerOnClick);
    if (m_Content->AppLobbyButton)
        m_Content->AppLobbyButton->OnClick.Remove(this, &ViewDebugController::HandleAppMenuOnClick);
}

void ViewDebugController::HandleHamburgerOnClick() {
    AppContent::Instance()->ShowAppMenu();
}

void ViewDebugController::HandleAppMenuOnClick() {
    AppContent::Instance()->ShowAppLobby();
}

}  // namespace Vexlo::Lotto::Testbed

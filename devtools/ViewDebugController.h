#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::Testbed {

// The debug view's layout: two buttons.
class ViewDebugContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewDebugContent>& fields);

    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> HamburgerMenuButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> AppLobbyButton;
};

// A bare screen of the views group whose buttons open the app menu and the lobby.
class ViewDebugController : public UI::BaseLottoUGUIController {
public:
    static constexpr char LAYOUT[] = "ViewDebug_TProc.prefab";

    ViewDebugController();
    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<ViewDebugContent>& Content() const { return m_Content; }
    void AddListeners();
    void RemoveListeners();

private:
    void HandleHamburgerOnClick();
    void HandleAppMenuOnClick();

    std::shared_ptr<ViewDebugContent> m_Content;
};

}  // namespace Vexlo::Lotto::Testbed

#pragma once

#include <functional>
#include <memory>

namespace Vexlo::Lotto::UI::Lobby {

class IShowVIPModalCommand;

// What the navigation bar and its shelf call in parts of the app that bring them: the app menu,
// the lobby, the app's answer to a finished account sign-in, the VIP modal and the developer menu's
// fake spin wheel. The app menu, the lobby and the sign-in answer are the app context's own calls,
// and the VIP modal its own show command, unless a test registers others; the fake spin wheel waits
// for its part, and until registered reads as not selected. A factory that makes no command is
// logged, and the modal then shows nothing and completes at once. The engine's reset puts the
// defaults back.
class NavBarServices {
public:
    NavBarServices() = delete;

    struct AppMenu {
        std::function<bool()> isShowing;
        std::function<void()> show;
        std::function<void()> hide;
    };
    static void SetAppMenu(AppMenu menu);
    static bool IsAppMenuShowing();
    static void ShowAppMenu();
    static void HideAppMenu();

    static void SetShowAppLobby(std::function<void()> show);
    static void ShowAppLobby();

    // What the app does once the bar's account sign-in or registration has succeeded (it restarts).
    static void SetVexloLoginFlowSuccess(std::function<void()> handler);
    static void HandleOnVexloLoginFlowSuccess();

    using VIPModalFactory = std::function<std::shared_ptr<IShowVIPModalCommand>(bool handleAcknowledgement,
                                                                                bool force, bool autoClose)>;
    static void SetVIPModalFactory(VIPModalFactory factory);
    static std::shared_ptr<IShowVIPModalCommand> CreateShowVIPModalCommand(bool handleAcknowledgement,
                                                                           bool force, bool autoClose);

    static void SetCheatFakeSpinWheel(std::function<bool()> isSelected);
    static bool CheatFakeSpinWheel();
};

}  // namespace Vexlo::Lotto::UI::Lobby

/*
 * Lets the bar and the shelf reach app-level functions through replaceable hooks. For the menu,
 * lobby and login calls a registered function wins, then the app context if one exists; failing
 * both, the call is logged, or answered with false for the menu query. The VIP modal falls back to
 * a command that completes at once, and the cheat flag to false. The hooks share one static
 * record, which an engine reset returns to its defaults.
 */
#include "shell/navbar/NavBarServices.h"

#include <string>
#include <utility>

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "rewards/vip/ShowVIPModalCommand.h"
#include "shell/context/AppContent.h"
#include "shell/navbar/IShowVIPModalCommand.h"

namespace Vexlo::Lotto::UI::Lobby {

namespace {

std::shared_ptr<IShowVIPModalCommand> DefaultVIPModal(bool handleAcknowledgement, bool force,
                                                      bool autoClose) {
    return Make<Command::ShowVIPModalCommand>(handleAcknowledgement, force, autoClose);
}

// An empty function means that nothing is registered; of these, only the VIP modal starts out
// filled.
struct Registered {
    NavBarServices::AppMenu appMenu;
    std::function<void()> showAppLobby;
    std::function<void()> loginFlowSuccess;
    NavBarServices::VIPModalFactory vipModal = DefaultVIPModal;
    std::function<bool()> fakeSpinWheel;
};

Registered& Calls() {
    // As a local static the record is built on first use, so a hook may be set during static
    // initialisation, whatever order the files come in.
    static Registered calls;
    return calls;
}
// Assigning a new record also releases whatever the registered functions had captured, and brings
// DefaultVIPModal back after a replacement.
const Engine::OnEngineReset s_Reset{[] { Calls() = Registered{}; }};

void Missing(const std::string& what) {
    Engine::Log::Info("[NavBarServices] - " + what + " is not available yet");
}

// The app context's own call, when there is a context to make it.
std::shared_ptr<AppContent> Context() {
    // Existence is tested first, so Instance is not called while there is no context.
    return AppContent::InstanceExists() ? AppContent::Instance() : nullptr;
}

// The VIP modal while none is registered: it has nothing to show.
class NothingToShowVIPModalCommand : public IShowVIPModalCommand {
public:
    void CloseModal() override {
        // Closing before the command has started, or after it has completed, does nothing; the
        // check prevents a second completion.
        if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
    }

protected:
    void ExecuteActual() override { CompleteCommand(); }
};

}  // namespace

void NavBarServices::SetAppMenu(AppMenu menu) {
    Calls().appMenu = std::move(menu);
}

bool NavBarServices::IsAppMenuShowing() {
    // The functions of AppMenu are tested one by one, so a menu registered with show alone still
    // leaves isShowing and hide to the context.
    if (const auto& isShowing = Calls().appMenu.isShowing) return isShowing();
    auto app = Context();
    return app && app->IsAppMenuShowing();
}

void NavBarServices::ShowAppMenu() {
    if (const auto& show = Calls().appMenu.show)
        show();
    else if (auto app = Context())
        app->ShowAppMenu();
    else
        Missing("ShowAppMenu");
}

void NavBarServices::HideAppMenu() {
    if (const auto& hide = Calls().appMenu.hide)
        hide();
    else if (auto app = Context())
        app->HideAppMenu();
    else
        Missing("HideAppMenu");
}

void NavBarServices::SetShowAppLobby(std::function<void()> show) {
    Calls().showAppLobby = std::move(show);
}

void NavBarServices::ShowAppLobby() {
    if (const auto& show = Calls().showAppLobby)
        show();
    else if (auto app = Context())
        app->ShowAppLobby();
    else
        Missing("ShowAppLobby");
}

void NavBarServices::SetVexloLoginFlowSuccess(std::function<void()> handler) {
    Calls().loginFlowSuccess = std::move(handler);
}

void NavBarServices::HandleOnVexloLoginFlowSuccess() {
    if (const auto& handler = Calls().loginFlowSuccess)
        handler();
    else if (auto app = Context())
        app->HandleOnVexloLoginFlowSuccess();
    else
        Missing("HandleOnVexloLoginFlowSuccess");
}

void NavBarServices::SetVIPModalFactory(VIPModalFactory factory) {
    Calls().vipModal = std::move(factory);
}

std::shared_ptr<IShowVIPModalCommand> NavBarServices::CreateShowVIPModalCommand(bool handleAcknowledgement,
                                                                                bool force, bool autoClose) {
    // An empty factory and one that returns null are treated alike, and the caller gets a command
    // to run in both cases.
    if (const auto& factory = Calls().vipModal)
        if (auto command = factory(handleAcknowledgement, force, autoClose)) return command;
    Missing("ShowVIPModalCommand");
    return Make<NothingToShowVIPModalCommand>();
}

void NavBarServices::SetCheatFakeSpinWheel(std::function<bool()> isSelected) {
    Calls().fakeSpinWheel = std::move(isSelected);
}

bool NavBarServices::CheatFakeSpinWheel() {
    const auto& selected = Calls().fakeSpinWheel;
    // With no function set the cheat counts as not selected.
    return selected && selected();
}

}  // namespace Vexlo::Lotto::UI::Lobby

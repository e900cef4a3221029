/*
 * Runs the VIP modal as one step of a command chain. Execution checks whether there is something
 * to show, creates the controller, hooks its events and hands it to the content manager. From then
 * on the command stays executing until the modal plays out or is disposed, whichever comes first,
 * and the state check keeps the later event from completing it twice. Acknowledgement hangs on the
 * play-in event, so an alert is reported only after the modal has appeared.
 */
#include "rewards/vip/ShowVIPModalCommand.h"

#include "engine/core/Log.h"
#include "framework/content/ContentManager.h"
#include "rewards/vip/VIPStatusDataVO.h"
#include "rewards/vip/VipModalController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/services/SetAlertShownService.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

using AlertType = Common::VIP::Data::VIPStatusDataVO::AlertType;

ShowVIPModalCommand::ShowVIPModalCommand(bool handleAcknowledgement, bool force, bool autoClose)
    : m_HandleAcknowledgement(handleAcknowledgement), m_Force(force), m_AutoClose(autoClose) {}

bool ShowVIPModalCommand::ShouldShow() const {
    const auto app = AppContent::Instance();
    const auto& config = app->AppData ? app->AppData->Config : nullptr;
    const auto& user = app->UserData();
    if (!config || !config->IsNewVIPActive() || !user || !user->CanShowVIPMessages()) return false;
    const auto& status = user->VIPStatus();
    if (!status || !status->DoMessagesExist()) return false;
    // Force replaces only this alert test; the config, user permission and message checks above
    // still apply.
    return static_cast<int32_t>(status->Alert()) > 0 || m_Force;
}

void ShowVIPModalCommand::ExecuteActual() {
    const auto& manager = AppContent::Instance()->ContentManager;
    // Completes at once when nothing can be shown, so that the chain moves on.
    if (!ShouldShow() || !manager) {
        CompleteCommand();
        return;
    }
    m_ViewController = Make<UI::VipModalController>(m_AutoClose);
    // The handlers are attached before Show, so an event raised during that call is not missed.
    m_ViewController->OnPlayInComplete.Add(this, &ShowVIPModalCommand::HandlePlayInComplete);
    m_ViewController->OnPlayOutComplete.Add(this, &ShowVIPModalCommand::HandlePlayOutComplete);
    // A modal that goes without playing out (replaced while it loads, its library failed, a reset)
    // must not leave the chain waiting.
    m_ViewController->OnControllerDisposed.Add(this, [this] {
        if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
    });
    manager->Show(m_ViewController, false);
}

void ShowVIPModalCommand::HandlePlayInComplete() {
    Engine::Log::Info("PLAY IN COMPLETE");
    // One play-in is enough, so the handler takes itself off.
    if (m_ViewController)
        m_ViewController->OnPlayInComplete.Remove(this, &ShowVIPModalCommand::HandlePlayInComplete);
    if (!m_HandleAcknowledgement) return;
    const auto& user = AppContent::Instance()->UserData();
    const auto& status = user ? user->VIPStatus() : nullptr;
    // Other alert types are neither reported nor cleared here.
    if (!status || status->Alert() != AlertType::AckPopup) return;
    Make<Common::VIP::Net::SetAlertShownService>()->Call();
    // Cleared locally without looking at the call's result, so a later play-in on this status
    // finds no AckPopup and sends no second report.
    status->SetAlert(AlertType::None);
}

void ShowVIPModalCommand::HandlePlayOutComplete() {
    if (m_ViewController)
        m_ViewController->OnPlayOutComplete.Remove(this, &ShowVIPModalCommand::HandlePlayOutComplete);
    if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
}

void ShowVIPModalCommand::CloseModal() {
    // A live modal is asked to close, and the command completes through its events. One already
    // disposed or being cleared is left alone.
    if (m_ViewController && !m_ViewController->IsDisposed() && !m_ViewController->IsClearRequested()) {
        m_ViewController->Close();
        return;
    }
    // Reached with a modal on its way out, or with none at all; only the second case completes
    // here, as no modal event would do it.
    if (State() == Tarsil::Command::CommandStateEnum::EXECUTING && !m_ViewController) CompleteCommand();
}

void ShowVIPModalCommand::DisposeSelf() {
    if (m_ViewController) {
        m_ViewController->OnPlayInComplete.Remove(this, &ShowVIPModalCommand::HandlePlayInComplete);
        m_ViewController->OnPlayOutComplete.Remove(this, &ShowVIPModalCommand::HandlePlayOutComplete);
    }
    // Released after the handlers are removed, because the removal goes through this pointer.
    m_ViewController.reset();
    IShowVIPModalCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command

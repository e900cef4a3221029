/*
 * Shows an error record as a dialog and holds the command open until the dialog is gone. Two
 * routes lead to the end: the controller's events when a controller was created, or the record's
 * own closing buttons when there is none. Both meet in HandleDialogGone, which completes the
 * command at most once per execution.
 */
#include "assets/services/ShowErrorModalCommand.h"

#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "shell/context/AppContent.h"
#include "shell/screens/GenericErrorController.h"

namespace Vexlo::Lotto {

using Data::GenericErrorDataVOExtensions;

ShowErrorModalCommand::ShowErrorModalCommand() : m_ErrorVO(Data::GenericErrorDataVO::Create()) {
    GenericErrorDataVOExtensions::AddHeader(m_ErrorVO, "CP_GE_HEADER", true);
    GenericErrorDataVOExtensions::AddMessage(m_ErrorVO, "CP_GE_MESSAGE", true);
    GenericErrorDataVOExtensions::AddButton(m_ErrorVO, "CP_CLOSE_BTN", nullptr, true, true);
}

ShowErrorModalCommand::ShowErrorModalCommand(std::shared_ptr<Data::GenericErrorDataVO> vo)
    : m_ErrorVO(std::move(vo)) {}

void ShowErrorModalCommand::ExecuteActual() {
    // Nothing to show counts as done, so a sequence holding this command can move on.
    if (!m_ErrorVO) {
        CompleteCommand();
        return;
    }
    // Without content groups (a context that shows no screens) the record is the whole dialog:
    // it has gone once one of its closing buttons ran, after that button's own action.
    auto closeAfter = [this](std::function<void()> action) {
        return Engine::Bound(this, [this, action = std::move(action)] {
            // The button's own action runs first. With a controller present the command keeps
            // waiting for its events, so that it does not complete before the dialog has played
            // out.
            if (action) action();
            if (!m_Controller) HandleDialogGone();
        });
    };
    // Only closing buttons are wrapped; the others keep their callbacks and leave the command
    // running. The wrappers replace the callbacks in the record itself, before it is handed over
    // to be shown.
    if (m_ErrorVO->AutoCloseActionBtnOne)
        m_ErrorVO->ActionCallbackOne = closeAfter(m_ErrorVO->ActionCallbackOne);
    if (m_ErrorVO->AutoCloseActionBtnTwo)
        m_ErrorVO->ActionCallbackTwo = closeAfter(m_ErrorVO->ActionCallbackTwo);
    if (m_ErrorVO->AutoCloseActionBtnThree)
        m_ErrorVO->ActionCallbackThree = closeAfter(m_ErrorVO->ActionCallbackThree);
    if (m_ErrorVO->ShouldShowCloseBtn)
        m_ErrorVO->ActionCallbackClose = closeAfter(m_ErrorVO->ActionCallbackClose);
    m_Controller = AppContent::Instance()->ShowGenericError(m_ErrorVO, std::nullopt);
    // Without a controller, the wrapped buttons are what completes the command.
    if (!m_Controller) return;
    m_Controller->OnPlayOutComplete.Add(this, &ShowErrorModalCommand::HandleDialogGone);
    m_Controller->OnControllerDisposed.Add(this, &ShowErrorModalCommand::HandleDialogGone);
}

void ShowErrorModalCommand::HandleDialogGone() {
    Unhook();
    // Ignores a late call, such as a second closing button pressed after the command has completed
    // or been disposed.
    if (IsDisposed() || State() != Tarsil::Command::CommandStateEnum::EXECUTING) return;
    CompleteCommand();
}

void ShowErrorModalCommand::Unhook() {
    // Moving the pointer out empties the member first, so a repeated call does nothing, and the
    // local keeps the controller alive while both listeners are removed.
    if (auto controller = std::move(m_Controller)) {
        controller->OnPlayOutComplete.Remove(this, &ShowErrorModalCommand::HandleDialogGone);
        controller->OnControllerDisposed.Remove(this, &ShowErrorModalCommand::HandleDialogGone);
    }
}

void ShowErrorModalCommand::DisposeSelf() {
    Unhook();
    m_ErrorVO.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto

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
    m_Controller = AppContent::Instance()->ShowGenericError(m_ErrorVO, std::nullopt);
    if (!m_Controller) {
        CompleteCommand();
        return;
    }
    m_Controller->OnPlayOutComplete.Add(this, &ShowErrorModalCommand::HandleDialogGone);
    m_Controller->OnControllerDisposed.Add(this, &ShowErrorModalCommand::HandleDialogGone);
}

void ShowErrorModalCommand::HandleDialogGone() {
    Unhook();
    CompleteCommand();
}

void ShowErrorModalCommand::Unhook() {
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

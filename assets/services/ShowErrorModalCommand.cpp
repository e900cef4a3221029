#include "assets/services/ShowErrorModalCommand.h"

#include "server/data/GenericErrorDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

ShowErrorModalCommand::ShowErrorModalCommand(std::shared_ptr<Data::GenericErrorDataVO> record)
    : m_Record(std::move(record)) {}

void ShowErrorModalCommand::ExecuteActual() {
    if (!m_Record) return CompleteCommand();
    // A closing button runs its own action first; the dialog has gone once it returns.
    auto closeAfter = [this](std::function<void()> action) {
        return Engine::Bound(this, [this, action = std::move(action)] {
            if (action) action();
            HandleDialogClosed();
        });
    };
    if (m_Record->AutoCloseActionBtnOne)
        m_Record->ActionCallbackOne = closeAfter(m_Record->ActionCallbackOne);
    if (m_Record->AutoCloseActionBtnTwo)
        m_Record->ActionCallbackTwo = closeAfter(m_Record->ActionCallbackTwo);
    if (m_Record->AutoCloseActionBtnThree)
        m_Record->ActionCallbackThree = closeAfter(m_Record->ActionCallbackThree);
    if (m_Record->ShouldShowCloseBtn)
        m_Record->ActionCallbackClose = closeAfter(m_Record->ActionCallbackClose);
    AppContent::Instance()->ShowGenericError(m_Record, std::nullopt);
}

void ShowErrorModalCommand::HandleDialogClosed() {
    if (IsDisposed() || State() != Tarsil::Command::CommandStateEnum::EXECUTING) return;
    CompleteCommand();
}

void ShowErrorModalCommand::DisposeSelf() {
    m_Record.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto

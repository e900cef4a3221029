/*
 * Wraps the texts in init data at construction, then builds the modal's controller from them on
 * execution and shows it through a one-step sequence. Controller() is therefore null until the
 * command has executed.
 */
#include "lobby/giftpack/ShowGiftPackModalCommand.h"

#include "assets/services/ShowViewCommand.h"
#include "framework/command/SequentialCommand.h"
#include "lobby/giftpack/GiftPackModalInitData.h"
#include "lobby/giftpack/ViewGiftPackModalController.h"

namespace Vexlo::Lotto::GiftPack {

ShowGiftPackModalCommand::ShowGiftPackModalCommand(const std::string& headerCopy,
                                                   const std::string& subTextCopy,
                                                   const std::string& messageCopy,
                                                   bool shouldShowSocialWidget)
    : m_InitData(Make<GiftPackModalInitData>(headerCopy, subTextCopy, messageCopy, shouldShowSocialWidget)) {}

void ShowGiftPackModalCommand::ExecuteActual() {
    m_Controller = Make<ViewGiftPackModalController>(m_InitData);
    m_SequentialCommand = Make<Tarsil::Command::SequentialCommand>();
    // OnOpen ends the step once the modal is up, so the commands after this one run while it is
    // still on screen.
    m_SequentialCommand->AppendCommand(Make<ShowViewCommand>(m_Controller, CallComplete::OnOpen));
    m_SequentialCommand->OnComplete().Add(this, [this] {
        m_SequentialCommand.reset();
        CompleteCommand();
    });
    m_SequentialCommand->Execute();
}

void ShowGiftPackModalCommand::DisposeSelf() {
    if (auto sequence = std::exchange(m_SequentialCommand, nullptr)) sequence->Dispose();
    // Only the reference is released: the modal can outlive this command, so it is not disposed
    // here.
    m_Controller.reset();
    m_InitData.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::GiftPack

/*
 * Shows the dialog that PathScreens::CreatePasswordDialog builds and turns its play-out into the
 * completion of the command. ShowView subscribes before it shows, HandleDialogClosed carries the
 * answer over to the command, and DisposeSelf cuts the subscription when the command goes first.
 */
#include "path/engine/ShowCreatePasswordCommand.h"

#include "path/engine/PathDataVO.h"

namespace Vexlo::Lotto::Path {

ShowCreatePasswordCommand::ShowCreatePasswordCommand(CreatePasswordMode mode, uint64_t tokens,
                                                     bool isGiftPack)
    : m_Tokens(tokens), m_Mode(mode), m_IsGiftPack(isGiftPack) {}

ShowCreatePasswordCommand::ShowCreatePasswordCommand(CreatePasswordMode mode, uint64_t tokens,
                                                     std::string orientation)
    : m_Tokens(tokens), m_Mode(mode), m_Orientation(std::move(orientation)) {}

std::string ShowCreatePasswordCommand::Layout() const {
    // The gift pack wins over the orientation, and a string other than ORIENTATION_PORTRAIT gives
    // landscape.
    if (m_IsGiftPack) return LAYOUT_GIFT_PACK;
    if (m_Orientation == Data::PathDataVO::ORIENTATION_PORTRAIT) return LAYOUT_PORTRAIT;
    return LAYOUT_LANDSCAPE;
}

void ShowCreatePasswordCommand::ExecuteActual() {
    ShowView();
}

void ShowCreatePasswordCommand::ShowView() {
    m_Controller = PathScreens::CreatePasswordDialog(m_Mode, m_Tokens, Layout());
    if (!m_Controller) {
        CompleteCommand();
        return;
    }
    m_Controller->OnPlayOutComplete().Add(this, &ShowCreatePasswordCommand::HandleDialogClosed);
    m_Controller->Show();
}

void ShowCreatePasswordCommand::HandleDialogClosed() {
    if (!m_Controller) return;
    m_Controller->OnPlayOutComplete().Remove(this, &ShowCreatePasswordCommand::HandleDialogClosed);
    // The answer has to be read before the reset below drops the controller, and stored before
    // CompleteCommand so that completion listeners can read DidSetPassword.
    m_DidSetPassword = m_Controller->DidSetPassword();
    m_Controller.reset();
    CompleteCommand();
}

void ShowCreatePasswordCommand::DisposeSelf() {
    if (m_Controller)
        m_Controller->OnPlayOutComplete().Remove(this, &ShowCreatePasswordCommand::HandleDialogClosed);
    m_Controller.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Path

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"
#include "path/engine/PathScreens.h"

namespace Vexlo::Lotto::Path {

// Asks a player without a password to create one, in the gift-pack, portrait or landscape layout,
// and completes when the dialog has closed. DidSetPassword tells whether the game server took a
// new password; declining leaves it false and still completes.
class ShowCreatePasswordCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr char LAYOUT_GIFT_PACK[] = "ViewCreatePasswordGiftPack_TProc";
    static constexpr char LAYOUT_PORTRAIT[] = "ViewCreatePasswordPortrait_TProc";
    static constexpr char LAYOUT_LANDSCAPE[] = "ViewCreatePassword_TProc";

    // Before a game's submit: landscape.
    ShowCreatePasswordCommand(CreatePasswordMode mode, uint64_t tokens, bool isGiftPack);
    // The app's post-login check: not a gift pack.
    ShowCreatePasswordCommand(CreatePasswordMode mode, uint64_t tokens, std::string orientation);
    ShowCreatePasswordCommand(CreatePasswordMode mode, uint64_t tokens, const char* orientation)
        : ShowCreatePasswordCommand(mode, tokens, std::string(orientation)) {}

    bool DidSetPassword() const { return m_DidSetPassword; }
    // The layout the dialog is shown in.
    std::string Layout() const;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    // Shows the dialog in its layout; the command completes when it has closed.
    void ShowView();
    void HandleDialogClosed();

    uint64_t m_Tokens = 0;
    CreatePasswordMode m_Mode = CreatePasswordMode::LottoCard;
    std::shared_ptr<ICreatePasswordDialog> m_Controller;
    std::string m_Orientation = "landscape";
    bool m_IsGiftPack = false;
    bool m_DidSetPassword = false;
};

}  // namespace Vexlo::Lotto::Path

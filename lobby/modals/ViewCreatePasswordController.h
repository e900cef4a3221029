#pragma once

#include <memory>
#include <string>

#include "path/engine/IPathScreen.h"
#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::UI {

class ViewCreatePasswordContent;
class ViewCreatePasswordInitData;

// Asks a player without a password for one before a play is submitted: two masked fields checked
// on the device, then the set-password call and a reload of the player's record. DidSetPassword
// tells the caller, once the modal has played out, whether the game server took the password.
class ViewCreatePasswordController : public AbstractModalController, public Path::ICreatePasswordDialog {
public:
    static constexpr char GROUP[] = "UGUI MODAL";
    static constexpr char LAYOUT_GIFT_PACK[] = "ViewCreatePasswordGiftPack_TProc";
    static constexpr char LOG_SUBMIT[] = "Vexlo Create Password";
    static constexpr char LOG_SUCCESS[] = "the password was submitted successfully";
    static constexpr char LOG_FAILURE[] = "the password was NOT submitted successfully";

    // The layout id, with or without the layout-asset ending, as ShowCreatePasswordCommand chose it.
    ViewCreatePasswordController(std::shared_ptr<ViewCreatePasswordInitData> initData,
                                 const std::string& layout);

    const std::shared_ptr<ViewCreatePasswordContent>& Content() const { return m_Content; }
    const std::shared_ptr<ViewCreatePasswordInitData>& InitData() const { return m_InitData; }
    bool DidSetPassword() const override { return m_DidSetPassword; }
    // True while the set-password call or the reload runs.
    bool IsSubmitting() const { return m_Submitting; }

    void InitAfterPrefabLoadComplete() override;

    Engine::Event<>& OnPlayOutComplete() override { return AbstractContentController::OnPlayOutComplete; }
    void Show() override;

protected:
    void PlayInComplete() override;
    void DisposeSelf() override;

private:
    void AddListeners();
    void RemoveListeners();
    void HandleSubmit();
    void HandleForfeit();
    void HandleSetPasswordSuccess();
    void HandleSetPasswordFailure();
    void ReloadPlayer();
    void HandleReloadDone();

    std::shared_ptr<ViewCreatePasswordInitData> m_InitData;
    std::shared_ptr<ViewCreatePasswordContent> m_Content;
    bool m_DidSetPassword = false;
    bool m_Submitting = false;
};

}  // namespace Vexlo::Lotto::UI

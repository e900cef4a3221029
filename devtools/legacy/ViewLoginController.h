#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Tarsil::Command {
class ExecuteActionCommand;
}

namespace Vexlo::Lotto::UI {

class ViewLoginContent;

// The old sign-in choice: Facebook or an e-mail account of the central sign-in service (and a guest
// choice that no button offers). A press starts the matching flow of the sign-in machine; a failure
// wipes the saved sign-in and offers the choice again, a success raises OnLoginComplete. Nothing in
// the app opens it today.
class ViewLoginController : public BaseLottoUGUIController {
public:
    static constexpr char LAYOUT[] = "ViewLogin_TProc.prefab";
    static constexpr char REG_PATH[] = "api/1.0/lotto/";
    static constexpr char PLAY_IN_SOUND[] = "ZMWOOSH2.wav";
    static constexpr char PLAY_OUT_SOUND[] = "ZMWOOSH3.wav";

    ViewLoginController();

    Engine::Event<> OnLoginComplete;

    const std::shared_ptr<ViewLoginContent>& Content() const { return m_Content; }
    // The command the Facebook button put in the app's resume sequence, if any.
    const std::shared_ptr<Tarsil::Command::ExecuteActionCommand>& SafeAddListenersCommand() const {
        return m_SafeAddListenersCommand;
    }

    void InitAfterPrefabLoadComplete() override;
    // The guest choice: no button of the layout reaches it.
    void HandleGuestBtnOnClick();

protected:
    void DisposeSelf() override;
    void PreloadContentHook(const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
                            const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& library) override;
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;

private:
    void HandleVexloLoginBtnOnClick();
    void HandleFacebookBtnOnClick();
    void HandleGuestContinuePressed();
    void HandleGuestCancelPressed();
    void HandleOnLoginFlowSuccess();
    void HandleOnLoginFlowFailure();

    void AddListeners();
    void RemoveListeners();
    void SafeAddListeners();
    void HookFlow();
    void UnhookFlow();
    void DropSafeAddListenersCommand();
    void CompleteLoginFlow();

    std::shared_ptr<ViewLoginContent> m_Content;
    std::shared_ptr<Tarsil::Command::ExecuteActionCommand> m_SafeAddListenersCommand;
};

}  // namespace Vexlo::Lotto::UI

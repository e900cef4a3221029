#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Keno {

class KenoPathRegistrationModalContent;

// Asks a player who is not fully registered to register before playing keno. Continue starts the
// account flow with the app context's sign-in handler listening, which restarts the app once the
// flow succeeds; the modal stays open meanwhile. Close only closes it.
class KenoPathRegistrationModalController : public Lotto::UI::AbstractModalController {
public:
    static constexpr char PREFAB[] = "KenoPathRegistrationModal_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryKenoPathRegistrationModalAssets";
    static constexpr char BG_LIBRARY[] = "LibraryKenoPathRegistrationModalBGAssets";
    static constexpr char REGISTRATION_PATH[] = "api/1.0/lotto/";
    static constexpr char KENO_REGISTRATION_PATH[] = "api/1.0/keno/";

    KenoPathRegistrationModalController();

    // Starts the account flow that continue asks for: the sign-in util's AfterLoginViaVexlo. Tests
    // put a recorder here to end the flow themselves; the engine reset puts the util back.
    static std::function<void(int32_t context, const std::string& regPath)> StartAccountFlow;
    // Starts the registration page inside the running flow: the sign-in util's HandleVexloRegister.
    static std::function<void(const std::string& regPath)> StartRegistration;

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<KenoPathRegistrationModalContent>& Content() const { return m_Content; }
    // An account flow started by continue has not ended yet.
    bool IsFlowRunning() const { return m_IsFlowRunning; }

    // The modal's own answers to a sign-in flow, for a flow that hooks them to the sign-in util's
    // success and failure: a success closes the modal once the player is fully registered, else
    // registration goes on under the keno segment with the app context's handler listening; a
    // failure lets the buttons work again.
    void HandleOnVexloLoginFlowSuccess();
    void HandleOnVexloLoginFlowFailure();

protected:
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void HandleContinueClick();
    void HandleCloseClick();
    void HandleLoginFlowFailure();
    void StopWatchingLoginFlow();
    void AddButtonListeners();
    void RemoveButtonListeners();

    std::shared_ptr<KenoPathRegistrationModalContent> m_Content;
    bool m_IsFlowRunning = false;
};

}  // namespace Vexlo::Keno

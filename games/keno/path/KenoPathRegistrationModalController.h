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

    KenoPathRegistrationModalController();

    // Starts the account flow that continue asks for: the sign-in util's AfterLoginViaVexlo. Tests
    // put a recorder here to end the flow themselves; the engine reset puts the util back.
    static std::function<void(int32_t context, const std::string& regPath)> StartAccountFlow;

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<KenoPathRegistrationModalContent>& Content() const { return m_Content; }
    // An account flow started by continue has not ended yet.
    bool IsFlowRunning() const { return m_IsFlowRunning; }

protected:
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void HandleContinueClick();
    void HandleCloseClick();
    void HandleLoginFlowFailure();
    void AddButtonListeners();
    void RemoveButtonListeners();

    std::shared_ptr<KenoPathRegistrationModalContent> m_Content;
    bool m_IsFlowRunning = false;
};

}  // namespace Vexlo::Keno

#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "shell/screens/AbstractModalController.h"

namespace Vexlo::Lotto::UI {

class LottoPathRegistrationModalContent;
class LottoPathRegistrationTransitionManager;

// Shown to a guest who taps a path tile: invites him to register and runs the e-mail account flow
// when he agrees. Once he is fully registered it says so, closes and the app restarts; a success
// that leaves him short of that asks him to complete the registration.
class LottoPathRegistrationModalController : public AbstractModalController {
public:
    static constexpr char GROUP[] = "UGUI PROMPT";
    static constexpr char LAYOUT[] = "LottoPathRegistrationModal_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryLottoPathRegistrationModalAssets";
    static constexpr char GIFT_PACK_REG_PATH[] = "api/1.0/sgp/";
    static constexpr char LOTTO_REG_PATH[] = "api/1.0/lotto/";

    explicit LottoPathRegistrationModalController(bool isGiftPackTile);

    Engine::Event<> OnRegistrationComplete;

    const std::string& RegPath() const { return m_IsGiftPackTile ? s_GiftPack : s_Lotto; }
    const std::shared_ptr<LottoPathRegistrationModalContent>& Content() const { return m_Content; }
    const std::shared_ptr<LottoPathRegistrationTransitionManager>& TransitionManager() const {
        return m_TransitionManager;
    }

    void InitAfterPrefabLoadComplete() override;

protected:
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void AddListeners();
    void RemoveListeners();
    void HandleContinueClick();
    void HandleCloseClick();
    void HandleOnVexloLoginFlowSuccess();
    void HandleOnVexloLoginFlowFailure();
    void WatchLoginFlow();
    void StopWatchingLoginFlow();
    void StartLoginFlow();

    static const std::string s_GiftPack;
    static const std::string s_Lotto;

    std::shared_ptr<LottoPathRegistrationModalContent> m_Content;
    std::shared_ptr<LottoPathRegistrationTransitionManager> m_TransitionManager;
    bool m_IsGiftPackTile = false;
    bool m_Listening = false;
};

}  // namespace Vexlo::Lotto::UI

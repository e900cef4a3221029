#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "shell/navbar/UniNavEventArgs.h"
#include "shell/navigation/NavigationTrackingCalls.h"
#include "shell/screens/BaseLottoUGUIController.h"
#include "shell/screens/INavBarController.h"

class ViewNavBarContent;

// The strip across the top of the lobby. The app context makes it once, shows it in its group and
// keeps it; every request before its layout is ready is dropped, and its top part stays hidden until
// the app asks to show it.
class ViewNavBarController : public Vexlo::Lotto::UI::BaseLottoUGUIController,
                             public Vexlo::Lotto::UI::INavBarController {
public:
    static constexpr char PREFAB_ID[] = "ViewNavBar_TProc.prefab";
    static constexpr char REG_PATH[] = "api/1.0/lotto/";

    ViewNavBarController();

    // Makes the app context's InitNavBar make this bar.
    static void Register();

    void InitAfterPrefabLoadComplete() override;

    void ShowNavBar() override;
    void HideNavBar() override;
    void ShowVipBadges() override;
    void UpdateUniNav() override;
    void ShowVipModal();
    void EnableHamburger();
    void DisableHamburger();
    void Enable();

    const std::shared_ptr<ViewNavBarContent>& Content() const { return m_Content; }
    bool IsReady() const { return m_ShouldShow && m_Content != nullptr; }
    bool IsHamburgerAttached() const { return m_MenuToken != 0; }
    // How many sign-in flow listeners the bar holds now (its flows end by removing theirs).
    size_t LoginFlowListenerCount() const;

protected:
    void DisposeSelf() override;

private:
    void AddListeners();
    void RemoveListeners();
    void HandleMenuClick();
    void HandleRankClick();
    void HandleTokensClick();
    void HandleVIPClick();
    void HandleCompleteRegClick();
    void HandleSignInClick();
    void HandleRegisterClick();
    void HandleClosingShelf();
    void HandleUniNavClick(Engine::Object* sender, const Vexlo::Lotto::UI::Lobby::UniNavEventArgs& args);
    void ListenForCompleteRegistration();
    void ListenForAccountSignIn();
    void StopListeningForLoginFlow();

    std::shared_ptr<ViewNavBarContent> m_Content;
    NavigationTrackingCalls m_TrackingCalls;
    bool m_ShouldShow = false;
    bool m_ListenersAttached = false;

    Engine::ListenerToken m_MenuToken = 0;
    // The running sign-in flow's listeners: success, failure and main-view refresh.
    Engine::ListenerToken m_LoginSuccessToken = 0;
    Engine::ListenerToken m_LoginFailureToken = 0;
    Engine::ListenerToken m_LoginRefreshToken = 0;
    // From a press until the first end of its flow; a second end raised in the same round is not
    // the bar's any more.
    bool m_AwaitingLoginFlow = false;
};

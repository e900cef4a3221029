/*
 * Runs the VIP modal from loaded prefab to disposal, reading the app's config, user and VIP status
 * and passing them to the content that draws them. Once the prefab is in,
 * InitAfterPrefabLoadComplete fills the content; play-in, listeners and auto-close timer, then
 * play-out follow in that order. Content may be missing at each of these stages, so they check it
 * and still report completion. Help and Register act on the app context and the login flow rather
 * than on the content.
 */
#include "rewards/vip/VipModalController.h"

#include "accounts/signin/ZombluUserLoginUtil.h"
#include "engine/core/Log.h"
#include "engine/net/Uri.h"
#include "rewards/util/AspectRatioUtil.h"
#include "rewards/vip/VIPStatusDataVO.h"
#include "rewards/vip/VipModalContent.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace {
const char* const REGISTER_COPY = "CP_VIP_REGISTER_BTN";
}

VipModalController::VipModalController(bool autoClose)
    : AbstractModalController(CONTENT_GROUP, PREFAB_ID, {"LibraryVipUIAssets", "LibraryVipStatusAssets"}),
      m_autoClose(autoClose) {
    Engine::Log::Info("new VipModalController();");
}

void VipModalController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<VipModalContent>();
    // Without content m_Content stays null, and PlayIn and PlayOut then complete at once instead
    // of waiting for an animation that nobody runs.
    if (!m_Content) return;
    m_Content->InitContent();
    ContentVisuals = m_Content->ContentVisuals;

    const auto app = AppContent::Instance();
    const auto& config = app->AppData ? app->AppData->Config : nullptr;
    // A delay of -1 stands for no auto close; it is passed when the modal was made without auto
    // close or when no config has been loaded.
    m_Content->SetAutoCloseDelay(m_autoClose && config ? config->VIPModalAutoCloseDelay() : -1.0f);

    const auto& user = app->UserData();
    auto status = user ? user->VIPStatus() : nullptr;
    // A missing user or status becomes an empty record, so the calls below need no null checks.
    if (!status) status = Make<Common::VIP::Data::VIPStatusDataVO>();
    m_Content->SetMainText(status->HeaderMsg());
    m_Content->SetSubText(status->BodyMsg());
    m_Content->SetMsgType(status->MsgType());
    m_Content->SetRegisterButtonVisible(status->MsgType() ==
                                        Common::VIP::Data::VIPConstants::MessageType::Register);
    m_Content->SetRegisterText(app->LocaleManager ? app->LocaleManager->GetCopy(REGISTER_COPY) : "");
    // Without previous data the new tier and progress go in as both start and end, so the modal
    // shows its state with nothing to animate.
    if (status->DoesPrevDataExist())
        m_Content->SetVIPLevel(status->NewBadge(), status->NewProgress(), status->PrevBadge(),
                               status->PrevProgress());
    else
        m_Content->SetVIPLevel(status->NewBadge(), status->NewProgress(), status->NewBadge(),
                               status->NewProgress());
}

void VipModalController::PlayIn() {
    if (!m_Content) {
        PlayInComplete();
        return;
    }
    m_Content->PlayIn(Engine::Bound(this, [this] { PlayInComplete(); }));
}

void VipModalController::InitAfterPlayInComplete() {
    AbstractModalController::InitAfterPlayInComplete();
    if (!m_Content) return;
    m_Content->AddListeners();
    m_Content->StartAutoCloseTimer();
}

void VipModalController::PlayOut() {
    if (!m_Content) {
        PlayOutComplete();
        return;
    }
    m_Content->RemoveListeners();
    m_Content->PlayOut(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

void VipModalController::SetAspectRatio() {
    if (m_Content) m_Content->SetVisualsLocalScale(AspectRatioUtil::GetFullScale());
}

void VipModalController::Help() {
    const auto app = AppContent::Instance();
    const auto& config = app->AppData ? app->AppData->Config : nullptr;
    std::string url = config ? config->VIPBenefitPage() : std::string();
    const auto& user = app->UserData();
    // The values are escaped: an address such as "a+b@x.com" or one holding "&" must reach the
    // page as it is, not as another parameter.
    bool withId = false;
    if (user && !user->OAT().empty()) {
        url += "?e=" + Engine::Uri::EscapeDataString(user->OAT());
        withId = true;
    } else if (user && !user->GMT().empty()) {
        url += "?e=" + Engine::Uri::EscapeDataString(user->GMT());
        withId = true;
    }
    if (const auto& local = app->PendingLocalLoadUserData; local && !local->EmailAddress.empty())
        url += std::string(withId ? "&" : "?") + "em=" + Engine::Uri::EscapeDataString(local->EmailAddress);
    app->ShowNativeWebview(url, true);
}

void VipModalController::Register() {
    using Login::ZombluUserLoginUtil;
    // One answer for the registration started here, held by the app context that shows the lobby, so
    // it comes after the modal has gone; a second press replaces it rather than adding another.
    static std::pair<Engine::ListenerToken, Engine::ListenerToken> s_Answer{0, 0};
    const auto unhook = [] {
        ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(s_Answer.first);
        ZombluUserLoginUtil::OnLoginFlowFailure.Remove(s_Answer.second);
        s_Answer = {0, 0};
    };
    unhook();
    auto app = AppContent::Instance();
    // Whichever event comes first removes both listeners, so one registration shows the lobby
    // once. The context is fetched again through Instance(), so nothing captured is needed after
    // the listener has removed itself.
    const auto answer = [unhook] {
        unhook();
        AppContent::Instance()->ShowAppLobby();
    };
    // Both listeners are in place before the registration starts, so an answer raised during the
    // call below is caught too.
    s_Answer.first = ZombluUserLoginUtil::OnLoginFlowSuccess.Add(app.get(), answer);
    s_Answer.second = ZombluUserLoginUtil::OnLoginFlowFailure.Add(app.get(), answer);
    ZombluUserLoginUtil::HandleVexloRegister(REGISTRATION_PATH);
}

void VipModalController::DisposeSelf() {
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

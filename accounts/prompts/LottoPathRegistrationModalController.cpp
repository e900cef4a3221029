/*
 * Runs a modal that leads from an invitation through the login flow to an app restart. The prefab
 * load fills the labels and prepares the transition manager, the intro plays, and then the buttons
 * get their handlers. Continue takes those handlers off, subscribes to the shared login events and
 * starts the flow; a failure puts the handlers back, a success either finishes or starts the flow
 * again. m_Listening keeps the click handlers from being added twice. The login subscriptions have
 * to end with the modal, because those events do not belong to it.
 */
#include "accounts/prompts/LottoPathRegistrationModalController.h"

#include "accounts/prompts/LottoPathRegistrationModalContent.h"
#include "accounts/prompts/LottoPathRegistrationTransitionManager.h"
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppSounds.h"

namespace Vexlo::Lotto::UI {

using Login::ZombluUserLoginUtil;

// RegPath returns a reference, so it needs string objects that outlive the call; returning the
// char arrays directly would bind the reference to a temporary.
const std::string LottoPathRegistrationModalController::s_GiftPack = GIFT_PACK_REG_PATH;
const std::string LottoPathRegistrationModalController::s_Lotto = LOTTO_REG_PATH;

LottoPathRegistrationModalController::LottoPathRegistrationModalController(bool isGiftPackTile)
    : AbstractModalController(GROUP, LAYOUT, {LIBRARY}), m_IsGiftPackTile(isGiftPackTile) {}

void LottoPathRegistrationModalController::InitAfterPrefabLoadComplete() {
    m_Content = GetContent<LottoPathRegistrationModalContent>();
    const auto& c = *m_Content;
    const auto& locale = AppContent::Instance()->LocaleManager;
    // Without a locale manager the key itself is shown.
    const auto copy = [&locale](const char* key) { return locale ? locale->GetCopy(key) : std::string(key); };
    c.ContinueBtnLbl->SetText(copy("CP_LottoPathRegistrationPushModalBtn"));
    c.MessageLbl->SetText(copy("CP_LottoPathRegistrationPushModalBody"));
    c.FooterMessageLbl->SetText(copy("CP_LOTTO_PATH_REGISTRATION_PUSH_MODAL_FOOTER"));
    ContentVisuals = c.Visuals;
    c.ParticleGridAsset->SetActive(true);
    m_TransitionManager = Make<LottoPathRegistrationTransitionManager>();
    m_TransitionManager->TopVisuals = c.TopVisuals;
    m_TransitionManager->CloseBtn = c.CloseBtnRect;
    m_TransitionManager->Init();
    // Comes last so that the transition manager is ready for whatever follows: PlayIn uses it
    // without a null check.
    AbstractModalController::InitAfterPrefabLoadComplete();
}

void LottoPathRegistrationModalController::PlayIn() {
    m_TransitionManager->StartIntro()->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

void LottoPathRegistrationModalController::InitAfterPlayInComplete() {
    AddListeners();
}

void LottoPathRegistrationModalController::PlayOut() {
    RemoveListeners();
    // With no transition manager there is no outro whose end could report completion, so it is
    // reported at once.
    if (!m_TransitionManager) {
        PlayOutComplete();
        return;
    }
    m_TransitionManager->StartOutro()->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

void LottoPathRegistrationModalController::AddListeners() {
    // Reached after the intro and again after a failed login; the flag turns a repeated call into
    // a no-op.
    if (m_Listening || !m_Content) return;
    m_Listening = true;
    m_Content->ContinueBtn->OnClick.Add(this, &LottoPathRegistrationModalController::HandleContinueClick);
    m_Content->CloseBtn->OnClick.Add(this, &LottoPathRegistrationModalController::HandleCloseClick);
}

// Can run more than once on the way out, from a click, PlayOut and DisposeSelf, so it removes the
// handlers without asking m_Listening first.
void LottoPathRegistrationModalController::RemoveListeners() {
    m_Listening = false;
    if (!m_Content) return;
    m_Content->ContinueBtn->OnClick.Remove(this, &LottoPathRegistrationModalController::HandleContinueClick);
    m_Content->CloseBtn->OnClick.Remove(this, &LottoPathRegistrationModalController::HandleCloseClick);
}

void LottoPathRegistrationModalController::HandleContinueClick() {
    AppSounds::Play(AppSounds::BUTTON);
    // The buttons rest while the flow runs: a second press would start a second flow over the first.
    RemoveListeners();
    StartLoginFlow();
}

void LottoPathRegistrationModalController::StartLoginFlow() {
    // Subscribing comes before the start, so a result reported during the call below is not
    // missed.
    WatchLoginFlow();
    ZombluUserLoginUtil::AfterLoginViaVexlo(ZombluUserLoginUtil::VEXLO_LOGIN_CONTEXT_LOTTO_PATH, RegPath());
}

void LottoPathRegistrationModalController::HandleCloseClick() {
    AppSounds::Play(AppSounds::CLOSE);
    RemoveListeners();
    ClearSelf();
}

void LottoPathRegistrationModalController::WatchLoginFlow() {
    // Removing first leaves one subscription per event, however often the flow is started.
    StopWatchingLoginFlow();
    ZombluUserLoginUtil::OnLoginFlowFailure.Add(
        this, &LottoPathRegistrationModalController::HandleOnVexloLoginFlowFailure);
    ZombluUserLoginUtil::OnLoginFlowSuccess.Add(
        this, &LottoPathRegistrationModalController::HandleOnVexloLoginFlowSuccess);
}

void LottoPathRegistrationModalController::StopWatchingLoginFlow() {
    ZombluUserLoginUtil::OnLoginFlowFailure.Remove(
        this, &LottoPathRegistrationModalController::HandleOnVexloLoginFlowFailure);
    ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(
        this, &LottoPathRegistrationModalController::HandleOnVexloLoginFlowSuccess);
}

void LottoPathRegistrationModalController::HandleOnVexloLoginFlowSuccess() {
    StopWatchingLoginFlow();
    auto app = AppContent::Instance();
    const auto& user = app->UserData();
    // A missing user counts as not fully registered and leads to another flow.
    if (user && user->IsFullRegistered()) {
        // The event goes out before the modal closes, because DisposeSelf clears
        // OnRegistrationComplete. The restart comes last and uses the local app, not a member.
        Dispatch(OnRegistrationComplete, this);
        ClearSelf();
        app->HandleRestart();
        return;
    }
    // Signed in but not fully registered: the completion dialog comes next. A restart now would
    // take that dialog away again, so the app restarts only after the registration is complete.
    StartLoginFlow();
}

void LottoPathRegistrationModalController::HandleOnVexloLoginFlowFailure() {
    StopWatchingLoginFlow();
    // Gives the player back continue and close, which HandleContinueClick had taken off, so he can
    // try again or leave.
    AddListeners();
}

void LottoPathRegistrationModalController::DisposeSelf() {
    RemoveListeners();
    StopWatchingLoginFlow();
    OnRegistrationComplete.Clear();
    if (m_TransitionManager) m_TransitionManager->Dispose();
    m_TransitionManager.reset();
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

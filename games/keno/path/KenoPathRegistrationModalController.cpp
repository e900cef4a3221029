/*
 * Runs the keno registration prompt from prefab load to disposal. After the load it scales the
 * layout, fills in the copy and prepares the animator; the buttons start listening once the intro
 * has played. Continue subscribes to the sign-in util's static events and starts the account flow,
 * and a failure undoes those subscriptions so that continue works again. Because the events
 * outlive the modal, disposal must remove the modal's own handlers.
 */
#include "games/keno/path/KenoPathRegistrationModalController.h"

#include "accounts/prompts/LottoPathRegistrationTransitionManager.h"
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "engine/core/EngineReset.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/path/KenoPathRegistrationModalContent.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/UIConstants.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppSounds.h"

namespace Vexlo::Keno {

using Lotto::AppContent;
using Lotto::Data::CopyConstants;
using Lotto::Login::ZombluUserLoginUtil;

// Both hooks are static and shared by every instance, so a replacement stays until it is set again
// or the engine resets.
std::function<void(int32_t, const std::string&)> KenoPathRegistrationModalController::StartAccountFlow =
    &ZombluUserLoginUtil::AfterLoginViaVexlo;
// The cast selects the one-string signature, which an overloaded name needs before it can go into
// a std::function.
std::function<void(const std::string&)> KenoPathRegistrationModalController::StartRegistration =
    static_cast<void (*)(const std::string&)>(&ZombluUserLoginUtil::HandleVexloRegister);

namespace {
// Restores the same defaults as the definitions above; the two places must stay in step.
const Engine::OnEngineReset s_Reset{[] {
    KenoPathRegistrationModalController::StartAccountFlow = &ZombluUserLoginUtil::AfterLoginViaVexlo;
    KenoPathRegistrationModalController::StartRegistration =
        static_cast<void (*)(const std::string&)>(&ZombluUserLoginUtil::HandleVexloRegister);
}};
}  // namespace

KenoPathRegistrationModalController::KenoPathRegistrationModalController()
    : AbstractModalController(Lotto::Data::UIConstants::LAYER_UGUI_PROMPT, PREFAB,
                              {LIBRARY, LIBRARY, BG_LIBRARY}) {}

void KenoPathRegistrationModalController::InitAfterPrefabLoadComplete() {
    m_Content = GetContent<KenoPathRegistrationModalContent>();
    const auto& c = *m_Content;
    ContentVisuals = c.Visuals;
    const Engine::Vector3 scale = Lotto::AspectRatioUtil::GetFullScale();
    c.Visuals->SetLocalScale(scale);
    c.BottomVisuals->SetLocalScale(scale);
    auto close = std::dynamic_pointer_cast<Engine::UI::RectTransform>(c.CloseBtn->transform());
    close->SetParent(c.CloseBtnContainer, false);
    close->SetAnchoredPosition({0, 0});

    const auto& locale = AppContent::Instance()->LocaleManager;
    // Without a locale manager the key itself becomes the label's text.
    auto copy = [&locale](const char* key) { return locale ? locale->GetCopy(key) : std::string(key); };
    c.ContinueBtnLbl->SetText(copy(CopyConstants::CP_KENO_PATH_REGISTRATION_REGISTER_BTN));
    c.UpperMessageLbl->SetText(copy(CopyConstants::CP_KENO_PATH_REGISTRATION_UPPER_MESSAGE));
    c.MessageLbl->SetText(copy(CopyConstants::CP_KENO_PATH_REGISTRATION_MIDDLE_MESSAGE));
    c.LowerMessageLbl->SetText(copy(CopyConstants::CP_KENO_PATH_REGISTRATION_LOWER_MESSAGE));
    c.FooterMessageLbl->SetText(copy(CopyConstants::CP_KENO_PATH_REGISTRATION_FOOTER_MESSAGE));
    // Init comes after the scaling and re-parenting above and before PlayIn's StartIntro, so the
    // animator is prepared on the final layout.
    c.TransitionManager->Init();
    AbstractModalController::InitAfterPrefabLoadComplete();
}

void KenoPathRegistrationModalController::PlayIn() {
    m_Content->TransitionManager->StartIntro()->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

void KenoPathRegistrationModalController::PlayOut() {
    // With no content or animator there is no outro to wait for, so the close completes at once.
    if (!m_Content || !m_Content->TransitionManager) {
        AbstractModalController::PlayOutComplete();
        return;
    }
    m_Content->TransitionManager->StartOutro()->OnComplete(
        Engine::Bound(this, [this] { AbstractModalController::PlayOutComplete(); }));
}

void KenoPathRegistrationModalController::InitAfterPlayInComplete() {
    AbstractModalController::InitAfterPlayInComplete();
    // Listening starts here so that clicks during the intro do nothing.
    AddButtonListeners();
}

void KenoPathRegistrationModalController::HandleContinueClick() {
    // One flow at a time: the handler is subscribed once and the flow started once until it ends.
    if (m_IsFlowRunning) return;
    m_IsFlowRunning = true;
    Lotto::AppSounds::Play(Lotto::AppSounds::BUTTON);
    auto app = AppContent::Instance();
    // All three subscriptions precede the start, so a flow that ends immediately is still heard.
    // Success and view refresh go to the app context; only failure comes back to this modal.
    ZombluUserLoginUtil::OnLoginFlowSuccess.Add(app, &AppContent::HandleOnVexloLoginFlowSuccess);
    ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Add(app, &AppContent::HandleOnVexloLoginFlowSuccess);
    ZombluUserLoginUtil::OnLoginFlowFailure.Add(this,
                                                &KenoPathRegistrationModalController::HandleLoginFlowFailure);
    if (StartAccountFlow)
        StartAccountFlow(ZombluUserLoginUtil::VEXLO_LOGIN_CONTEXT_NORMAL, REGISTRATION_PATH);
}

void KenoPathRegistrationModalController::HandleLoginFlowFailure() {
    // The flow has ended without a sign-in: the app's handler no longer waits for it, and continue
    // may start another.
    m_IsFlowRunning = false;
    auto app = AppContent::Instance();
    // These are exactly the three subscriptions HandleContinueClick made. Left in place, they
    // would be added again by the next continue.
    ZombluUserLoginUtil::OnLoginFlowFailure.Remove(
        this, &KenoPathRegistrationModalController::HandleLoginFlowFailure);
    ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(app, &AppContent::HandleOnVexloLoginFlowSuccess);
    ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Remove(app, &AppContent::HandleOnVexloLoginFlowSuccess);
}

// Covers the public pair of answers only; HandleLoginFlowFailure is a separate subscription,
// removed on its own.
void KenoPathRegistrationModalController::StopWatchingLoginFlow() {
    ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(
        this, &KenoPathRegistrationModalController::HandleOnVexloLoginFlowSuccess);
    ZombluUserLoginUtil::OnLoginFlowFailure.Remove(
        this, &KenoPathRegistrationModalController::HandleOnVexloLoginFlowFailure);
}

// Unhooks its own pair first, so one flow gets one answer. A fully registered user closes the
// modal; a missing or partly registered one goes on to registration, with the app context taking
// the next success or refresh.
void KenoPathRegistrationModalController::HandleOnVexloLoginFlowSuccess() {
    StopWatchingLoginFlow();
    auto app = AppContent::Instance();
    const auto& user = app->UserData();
    if (user && user->IsFullRegistered()) {
        ClearSelf();
        return;
    }
    ZombluUserLoginUtil::OnLoginFlowSuccess.Add(app, &AppContent::HandleOnVexloLoginFlowSuccess);
    ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Add(app, &AppContent::HandleOnVexloLoginFlowSuccess);
    if (StartRegistration) StartRegistration(KENO_REGISTRATION_PATH);
}

void KenoPathRegistrationModalController::HandleOnVexloLoginFlowFailure() {
    StopWatchingLoginFlow();
    // Removing before adding leaves each button with one handler, whether or not it was listening.
    RemoveButtonListeners();
    AddButtonListeners();
}

void KenoPathRegistrationModalController::HandleCloseClick() {
    Lotto::AppSounds::Play(Lotto::AppSounds::CLOSE);
    // Unhooked before ClearSelf so that clicks during the outro start nothing.
    RemoveButtonListeners();
    ClearSelf();
}

// Before the content is loaded and after disposal m_Content is null, and both listener methods do
// nothing.
void KenoPathRegistrationModalController::AddButtonListeners() {
    if (!m_Content) return;
    m_Content->ContinueBtn->OnClick.Add(this, &KenoPathRegistrationModalController::HandleContinueClick);
    m_Content->CloseBtn->OnClick.Add(this, &KenoPathRegistrationModalController::HandleCloseClick);
}

void KenoPathRegistrationModalController::RemoveButtonListeners() {
    if (!m_Content) return;
    m_Content->ContinueBtn->OnClick.Remove(this, &KenoPathRegistrationModalController::HandleContinueClick);
    m_Content->CloseBtn->OnClick.Remove(this, &KenoPathRegistrationModalController::HandleCloseClick);
}

// The buttons are unhooked and the running sequence killed while m_Content is still held; only
// then is it released. The null checks let a modal be disposed before its content has loaded.
void KenoPathRegistrationModalController::DisposeSelf() {
    RemoveButtonListeners();
    ZombluUserLoginUtil::OnLoginFlowFailure.Remove(
        this, &KenoPathRegistrationModalController::HandleLoginFlowFailure);
    StopWatchingLoginFlow();
    if (m_Content && m_Content->TransitionManager) m_Content->TransitionManager->KillSequence();
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Keno

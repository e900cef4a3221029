/*
 * Runs the login view from preload to disposal. Once the layout is loaded it fills in the texts
 * and hides the moving elements, the intro plays, and only then do the buttons get their handlers.
 * A press takes the handlers off, hooks the sign-in utility's success and failure events and
 * starts a flow, whose outcome comes back through those events. A Facebook press also leaves a
 * command in the app's resume sequence that brings the buttons back. Closing the view takes off
 * hooks and handlers before the outro.
 */
#include "devtools/legacy/ViewLoginController.h"

#include "accounts/signin/ZombluUserLoginUtil.h"
#include "devtools/legacy/ViewLoginContent.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"
#include "shell/context/AppSounds.h"

namespace Vexlo::Lotto::UI {

using Login::ZombluUserLoginUtil;

ViewLoginController::ViewLoginController()
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_VIEW, LAYOUT,
                              {"LibraryAudioExternalCommon", "LibraryL22UserLoginAssets"}) {}

void ViewLoginController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    // Index 0 puts the loader ahead of the commands already in the preload sequence, so it shows
    // before they run.
    preload->InsertCommand(0, Command::ShowLoaderCommand::ForLoadOf(SharedAs<ViewLoginController>()));
}

// The base class goes first, and the content is fetched after it. TransitionManager.Init comes
// last, so the elements are already in their hidden places when PlayIn starts.
void ViewLoginController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewLoginContent>();
    const auto& c = *m_Content;
    c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    c.BottomEffectsContainer->SetLocalScale(AspectRatioUtil::GetFullScale());
    const auto& locale = AppContent::Instance()->LocaleManager;
    // Without a locale manager the label shows the key itself, for example CP_LOGIN_DESCRIPTION,
    // rather than staying empty.
    const auto copy = [&](const char* key) { return locale ? locale->GetCopy(key) : std::string(key); };
    c.FacebookLoginLbl->SetText(copy("CP_LOGIN_FACEBOOK_BTN"));
    c.VexloLoginLbl->SetText(copy("CP_LOGIN_VEXLOACC_BTN"));
    c.DescriptionLbl->SetText(copy("CP_LOGIN_DESCRIPTION"));
    m_Content->TransitionManager.Init();
}

void ViewLoginController::PlayIn() {
    AppContent::Instance()->HideViewLottoLoader();
    AppSounds::Play(PLAY_IN_SOUND);
    // With no content there is nothing to animate, so the step reports completion at once instead
    // of waiting for a sequence that would never run.
    if (!m_Content) return PlayInComplete();
    m_Content->TransitionManager.StartIntro()->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

// The handlers wait for the end of the intro, so presses on buttons still moving in do nothing.
void ViewLoginController::InitAfterPlayInComplete() {
    AddListeners();
}

// Hooks and handlers go before the outro starts, so neither a late sign-in result nor a press is
// handled while the view is leaving.
void ViewLoginController::PlayOut() {
    AppSounds::Play(PLAY_OUT_SOUND);
    UnhookFlow();
    RemoveListeners();
    if (!m_Content) return PlayOutComplete();
    m_Content->TransitionManager.StartOutro()->OnComplete(Engine::Bound(this, [this] { PlayOutComplete(); }));
}

// Listeners.

void ViewLoginController::AddListeners() {
    if (!m_Content) return;
    m_Content->VexloLoginBtn->OnClick.Add(this, &ViewLoginController::HandleVexloLoginBtnOnClick);
    m_Content->FacebookLoginBtn->OnClick.Add(this, &ViewLoginController::HandleFacebookBtnOnClick);
}

void ViewLoginController::RemoveListeners() {
    if (!m_Content) return;
    m_Content->VexloLoginBtn->OnClick.Remove(this, &ViewLoginController::HandleVexloLoginBtnOnClick);
    m_Content->FacebookLoginBtn->OnClick.Remove(this, &ViewLoginController::HandleFacebookBtnOnClick);
}

// Removing first means that a resume arriving while the buttons are already hooked doesn't stack a
// second handler on them.
void ViewLoginController::SafeAddListeners() {
    RemoveListeners();
    AddListeners();
}

// Each hook goes once, however many presses and resumes came before: one success, one completion.
void ViewLoginController::HookFlow() {
    UnhookFlow();
    ZombluUserLoginUtil::OnLoginFlowFailure.Add(this, &ViewLoginController::HandleOnLoginFlowFailure);
    ZombluUserLoginUtil::OnLoginFlowSuccess.Add(this, &ViewLoginController::HandleOnLoginFlowSuccess);
}

// The events belong to the utility class and not to this view, so a hook left behind would outlast
// the flow it was made for. HookFlow also calls this when nothing is hooked yet.
void ViewLoginController::UnhookFlow() {
    ZombluUserLoginUtil::OnLoginFlowFailure.Remove(this, &ViewLoginController::HandleOnLoginFlowFailure);
    ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(this, &ViewLoginController::HandleOnLoginFlowSuccess);
}

// Choices.

void ViewLoginController::HandleVexloLoginBtnOnClick() {
    AppSounds::Play(AppSounds::BUTTON);
    RemoveListeners();
    // The hooks go on before the flow starts, so a result raised during the call itself is still
    // received.
    HookFlow();
    ZombluUserLoginUtil::InitialLoginViaVexlo(REG_PATH);
}

void ViewLoginController::HandleFacebookBtnOnClick() {
    AppSounds::Play(AppSounds::BUTTON);
    RemoveListeners();
    // Takes out the command of an earlier Facebook press, so that the resume sequence holds at
    // most one from this controller.
    DropSafeAddListenersCommand();
    // The Facebook page may return the player to the foreground without an answer: the buttons come
    // back with that resume.
    m_SafeAddListenersCommand =
        Make<Tarsil::Command::ExecuteActionCommand>(Engine::Bound(this, [this] { SafeAddListeners(); }));
    AppContent::Instance()->AppResumeSequence()->AppendCommand(m_SafeAddListenersCommand);
    HookFlow();
    ZombluUserLoginUtil::InitialLoginViaFacebook(REG_PATH);
}

// Asks for confirmation before any flow starts. The buttons are off while the question is open:
// continue hooks the flow and starts it, cancel only turns the buttons back on.
void ViewLoginController::HandleGuestBtnOnClick() {
    AppSounds::Play(AppSounds::BUTTON);
    RemoveListeners();
    using Ext = Data::GenericErrorDataVOExtensions;
    auto vo = Data::GenericErrorDataVO::Create();
    Ext::AddHeader(vo, "CP_GE_GUESTMODE_HEADER", true);
    Ext::AddMessage(vo, "CP_GE_GUESTMODE_BODY", true);
    Ext::AddButton(vo, "CP_GE_CONTINUE", Engine::Bound(this, [this] { HandleGuestContinuePressed(); }), true,
                   true);
    Ext::AddButton(vo, "CP_GE_CANCEL", Engine::Bound(this, [this] { HandleGuestCancelPressed(); }), true,
                   true);
    AppContent::Instance()->ShowGenericError(vo, std::string(Data::UIConstants::LAYER_UGUI_USER_LOGIN));
}

void ViewLoginController::HandleGuestContinuePressed() {
    HookFlow();
    ZombluUserLoginUtil::InitialLoginViaGuest(REG_PATH);
}

void ViewLoginController::HandleGuestCancelPressed() {
    AddListeners();
}

// Outcomes.

void ViewLoginController::HandleOnLoginFlowFailure() {
    UnhookFlow();
    AppContent::Instance()->WipeLocalData();
    AddListeners();
}

// The buttons stay without handlers after a success; the listeners of OnLoginComplete decide what
// comes next.
void ViewLoginController::HandleOnLoginFlowSuccess() {
    UnhookFlow();
    CompleteLoginFlow();
}

void ViewLoginController::CompleteLoginFlow() {
    Engine::Log::Info("LOGIN COMPLETE");
    Dispatch(OnLoginComplete, this);
}

void ViewLoginController::DropSafeAddListenersCommand() {
    // The member is emptied before the command is removed and disposed, so a second call finds
    // null and returns.
    auto command = std::exchange(m_SafeAddListenersCommand, nullptr);
    if (!command) return;
    AppContent::Instance()->AppResumeSequence()->RemoveCommand(command);
    command->Dispose();
}

// RemoveListeners needs the content, so it runs before m_Content is released. The base class
// cleans up last.
void ViewLoginController::DisposeSelf() {
    RemoveListeners();
    // The app content may already be gone at shutdown, and then there is no resume sequence to
    // take the command from.
    if (m_SafeAddListenersCommand && AppContent::InstanceExists())
        AppContent::Instance()->AppResumeSequence()->RemoveCommand(m_SafeAddListenersCommand);
    m_SafeAddListenersCommand.reset();
    UnhookFlow();
    OnLoginComplete.Clear();
    m_Content.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

/*
 * Drives the two rewarded-video screens: the prompt that asks for a yes or no, and the result that
 * shows the tokens. Both take their values from init data in the constructor, fill their labels
 * once the prefab is loaded, and hook up their buttons when the play-in completes. Any answer
 * first unhooks the buttons, then runs the prompt's handler if there is one, then clears the
 * screen. The screens do not call each other; what follows an answer is up to the caller's
 * handlers.
 */
#include "lobby/modals/ViewRewardedVideoControllers.h"

#include "framework/content/ContentManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/RichTextEscape.h"
#include "lobby/modals/RewardedVideoInitData.h"
#include "lobby/modals/ViewRewardedVideoContent.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

namespace {

// Gives a layout name its file ending unless it already has it: "ViewRewardedVideo_TProc" becomes
// "ViewRewardedVideo_TProc.prefab", and a name that ends in ".prefab" comes back unchanged.
std::string LayoutAsset(const std::string& layout) {
    static const std::string ending = ".prefab";
    // The length test must come first. For a 3-character name, 3 - 7 would wrap to a huge unsigned
    // position and compare would throw.
    if (layout.size() >= ending.size() &&
        layout.compare(layout.size() - ending.size(), ending.size(), ending) == 0)
        return layout;
    return layout + ending;
}

// The greeting of the copy key, with the player's first name (or the generic name) made safe for
// the rich-text label.
std::string Greeting(const char* key) {
    auto app = AppContent::Instance();
    // Without a locale manager the copy key itself serves as the text, so the label shows the key
    // instead of staying blank.
    const std::string copy = app->LocaleManager ? app->LocaleManager->GetCopy(key) : std::string(key);
    return Tarsil::Util::StringContextualizer::ParseVars(
        copy, {{"cv_firstname", AppLobby::EscapeRichText(app->GetFirstUserName())}});
}

}  // namespace

// --- Prompt -------------------------------------------------------------------------------------

ViewRewardedVideoPromptController::ViewRewardedVideoPromptController(
    const std::shared_ptr<RewardedVideoPromptInitData>& initData)
    : AbstractModalController(
          GROUP,
          LayoutAsset(initData && !initData->ViewPrefab.empty() ? initData->ViewPrefab : std::string(LAYOUT)),
          {LIBRARY}) {
    // Null init data still gives a usable prompt: the default layout, zero tokens and no handlers,
    // so an answer just closes it.
    if (!initData) return;
    m_YesHandler = initData->YesHandler;
    m_NoHandler = initData->NoHandler;
    m_Tokens = initData->Tokens;
}

void ViewRewardedVideoPromptController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewRewardedVideoPromptContent>();
    // Without content the labels and ContentVisuals stay unset; the later methods test m_Content
    // again for the same reason.
    if (!m_Content) return;
    ContentVisuals = m_Content->Visuals;
    m_Content->TokenText->SetText(std::to_string(m_Tokens));
    m_Content->HeaderText->SetText(Greeting(Data::CopyConstants::CP_REWARD_PROMPT_MESSAGE));
}

void ViewRewardedVideoPromptController::PlayInComplete() {
    // Clearing old registrations first means a repeated play-in cannot make one press run a
    // handler twice.
    RemoveListeners();
    if (m_Content && !IsDisposed()) {
        m_Content->YesBtn->OnClick.Add(this, &ViewRewardedVideoPromptController::HandleYes);
        m_Content->NoBtn->OnClick.Add(this, &ViewRewardedVideoPromptController::HandleNo);
        // Closing the prompt counts as a no, so the caller's no handler runs for it too.
        m_Content->CloseBtn->OnClick.Add(this, &ViewRewardedVideoPromptController::HandleNo);
    }
    AbstractModalController::PlayInComplete();
}

void ViewRewardedVideoPromptController::RemoveListeners() {
    if (!m_Content) return;
    m_Content->YesBtn->OnClick.Remove(this, &ViewRewardedVideoPromptController::HandleYes);
    m_Content->NoBtn->OnClick.Remove(this, &ViewRewardedVideoPromptController::HandleNo);
    m_Content->CloseBtn->OnClick.Remove(this, &ViewRewardedVideoPromptController::HandleNo);
}

void ViewRewardedVideoPromptController::Show() {
    // The pointer passed on comes from shared_from_this, so the prompt must already be owned by a
    // shared_ptr when Show is called. Without a content manager the call does nothing.
    if (m_ContentManager)
        m_ContentManager->Show(
            std::static_pointer_cast<ViewRewardedVideoPromptController>(shared_from_this()));
}

void ViewRewardedVideoPromptController::HandleYes() {
    RemoveListeners();
    // The handler runs from a local copy, because DisposeSelf empties m_YesHandler and would
    // otherwise destroy the function while it is running. An empty handler is skipped and the
    // prompt still closes.
    if (auto handler = m_YesHandler) handler();
    ClearSelf();
}

void ViewRewardedVideoPromptController::HandleNo() {
    RemoveListeners();
    if (auto handler = m_NoHandler) handler();
    ClearSelf();
}

void ViewRewardedVideoPromptController::DisposeSelf() {
    // The buttons are unhooked while m_Content still points at them; the test also lets disposal
    // run when the content never loaded.
    if (m_Content) {
        RemoveListeners();
        m_Content.reset();
    }
    // Dropping the handlers releases whatever they captured, so a prompt that is still referenced
    // does not keep the caller's objects alive.
    m_YesHandler = nullptr;
    m_NoHandler = nullptr;
    AbstractModalController::DisposeSelf();
}

// --- Result -------------------------------------------------------------------------------------

ViewRewardedVideoResultController::ViewRewardedVideoResultController(
    const std::shared_ptr<RewardedVideoResultInitData>& initData)
    : AbstractModalController(
          GROUP,
          LayoutAsset(initData && !initData->ViewPrefab.empty() ? initData->ViewPrefab : std::string(LAYOUT)),
          {LIBRARY}),
      m_Tokens(initData ? initData->Tokens : 0) {}

void ViewRewardedVideoResultController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    // The cast type must match the result layout, which has no yes or no button and so differs
    // from the prompt's content class.
    m_Content = GetContent<ViewRewardedVideoResultContent>();
    if (!m_Content) return;
    ContentVisuals = m_Content->Visuals;
    m_Content->TokenText->SetText(std::to_string(m_Tokens));
    m_Content->HeaderText->SetText(Greeting(Data::CopyConstants::CP_REWARD_RESULT_MESSAGE));
}

void ViewRewardedVideoResultController::PlayInComplete() {
    RemoveListeners();
    // Buttons are hooked up only for live content, but the base class is told of the finished
    // play-in either way.
    if (m_Content && !IsDisposed()) {
        m_Content->CloseBtn->OnClick.Add(this, &ViewRewardedVideoResultController::HandleClose);
        m_Content->ContinueBtn->OnClick.Add(this, &ViewRewardedVideoResultController::HandleClose);
    }
    AbstractModalController::PlayInComplete();
}

void ViewRewardedVideoResultController::RemoveListeners() {
    if (!m_Content) return;
    m_Content->CloseBtn->OnClick.Remove(this, &ViewRewardedVideoResultController::HandleClose);
    m_Content->ContinueBtn->OnClick.Remove(this, &ViewRewardedVideoResultController::HandleClose);
}

void ViewRewardedVideoResultController::Show() {
    if (m_ContentManager)
        m_ContentManager->Show(
            std::static_pointer_cast<ViewRewardedVideoResultController>(shared_from_this()));
}

// Close and continue do the same thing here: no handler of the caller is run, and the screen just
// leaves.
void ViewRewardedVideoResultController::HandleClose() {
    RemoveListeners();
    ClearSelf();
}

void ViewRewardedVideoResultController::DisposeSelf() {
    // As in the prompt, listeners go before the content pointer. The token count is a plain number
    // and needs no release.
    if (m_Content) {
        RemoveListeners();
        m_Content.reset();
    }
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

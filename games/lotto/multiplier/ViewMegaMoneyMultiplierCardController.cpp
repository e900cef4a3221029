/*
 * Runs the multiplier card's screen: it wires the loaded content, plays the intro, and turns the
 * player's actions into events for the owner. Once the content is found,
 * InitAfterPrefabLoadComplete sets it up and hooks the buttons, and PlayIn later clears the intro
 * cover. From there the screen ends through SubmitNumbers, CompleteGame or Close, and each of them
 * unhooks the buttons before it dispatches. The buttons are live only between AddListeners and
 * RemoveListeners, so a path that unhooks them and stays on screen has to hook them again. Methods
 * tolerate a null m_Content, which is its state before loading and after disposal.
 */
#include "games/lotto/multiplier/ViewMegaMoneyMultiplierCardController.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/card/LottoCardNumberManager.h"
#include "games/lotto/card/LottoCardSounds.h"
#include "games/lotto/multiplier/ViewMegaMoneyMultiplierCardContent.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

using Data::CopyConstants;
using Engine::Tweening::Tweens;

namespace {
constexpr char TWEEN_ID[] = "ViewMegaMoneyMultiplierCardController";
}

// The base class is constructed before m_InitData, so it receives initData while the pointer is
// still set; the move into the member comes afterwards.
ViewMegaMoneyMultiplierCardController::ViewMegaMoneyMultiplierCardController(
    std::shared_ptr<MegaMoneyMultiplierCardInitData> initData)
    : ViewPathGameController(initData, "UGUI VIEW", LAYOUT,
                             {LIBRARY, "LibraryGenericErrorAssets", LottoCardSounds::LIBRARY}),
      m_InitData(std::move(initData)) {}

// The base step runs first, and Init comes before AddListeners so that no button can call back
// into content that is not set up. When the content is not found, nothing is hooked and PlayIn
// finishes at once. Without init data or its ConfigVO, the splash swap is skipped.
void ViewMegaMoneyMultiplierCardController::InitAfterPrefabLoadComplete() {
    ViewPathGameController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewMegaMoneyMultiplierCardContent>();
    if (!m_Content) return;
    m_Content->Init(m_InitData, SharedAs<ViewMegaMoneyMultiplierCardController>());
    AddListeners();
    if (m_InitData && m_InitData->ConfigVO)
        SwapSprite(m_InitData->ConfigVO->SplashImagePath, m_Content->Splash);
}

// Removing first makes repeated calls harmless: Continue and HandlePostRegistrationFailure both
// come here, and without it a button hooked twice would run its handler twice per click.
void ViewMegaMoneyMultiplierCardController::AddListeners() {
    RemoveListeners();
    if (!m_Content) return;
    if (m_Content->m_OfficialRules)
        m_Content->m_OfficialRules->OnClick.Add(this,
                                                &ViewMegaMoneyMultiplierCardController::HandleRulesClick);
    if (m_Content->m_SweepstakesFacts)
        m_Content->m_SweepstakesFacts->OnClick.Add(this,
                                                   &ViewMegaMoneyMultiplierCardController::HandleFactsClick);
    if (m_Content->m_CloseBtn)
        m_Content->m_CloseBtn->OnClick.Add(this,
                                           &ViewMegaMoneyMultiplierCardController::HandleCloseBtnOnClick);
}

void ViewMegaMoneyMultiplierCardController::RemoveListeners() {
    if (!m_Content) return;
    if (m_Content->m_OfficialRules)
        m_Content->m_OfficialRules->OnClick.Remove(this,
                                                   &ViewMegaMoneyMultiplierCardController::HandleRulesClick);
    if (m_Content->m_SweepstakesFacts)
        m_Content->m_SweepstakesFacts->OnClick.Remove(
            this, &ViewMegaMoneyMultiplierCardController::HandleFactsClick);
    if (m_Content->m_CloseBtn)
        m_Content->m_CloseBtn->OnClick.Remove(this,
                                              &ViewMegaMoneyMultiplierCardController::HandleCloseBtnOnClick);
}

// The argument is ignored; the numbers come from the manager's pending records, in their order, so
// records holding 4 and 17 go out as {4, 17}. With no content or manager the event still goes out,
// with an empty list. The buttons stay unhooked while the submission is pending, and
// HandlePostRegistrationFailure hooks them again.
void ViewMegaMoneyMultiplierCardController::SubmitNumbers(const std::vector<int32_t>&) {
    LottoCardSounds::Play(SUBMIT_SOUND);
    RemoveListeners();
    std::vector<int32_t> numbers;
    if (m_Content && m_Content->GetLottoCardNumberManager())
        for (const auto& record : m_Content->GetLottoCardNumberManager()->PendingSubmissionNumbers())
            numbers.push_back(record->Number);
    Dispatch(OnSubmit, this, MegaMultiplierSubmitGameEventArgs(std::move(numbers)));
}

void ViewMegaMoneyMultiplierCardController::Continue() {
    AddListeners();
}

void ViewMegaMoneyMultiplierCardController::Close() {
    RemoveListeners();
    DispatchOnPathGameExitToMainMenu();
}

void ViewMegaMoneyMultiplierCardController::CompleteGame() {
    // The results panel's continue unhooks itself; a second call finds the game already complete.
    if (m_IsComplete) return;
    // Set before the dispatch, so a listener that calls back into CompleteGame returns at the
    // check above and OnComplete is raised once.
    m_IsComplete = true;
    RemoveListeners();
    Dispatch(OnComplete, this);
}

// The buttons are unhooked while the confirmation is up, so a second click cannot stack another
// one. The Yes copy is wired to Continue, which stays on the card, and the No copy to Close, which
// leaves it.
void ViewMegaMoneyMultiplierCardController::HandleCloseBtnOnClick() {
    RemoveListeners();
    auto vo = Data::GenericErrorDataVO::Create();
    using Ext = Data::GenericErrorDataVOExtensions;
    Ext::AddHeader(vo, CopyConstants::CP_LottoCardsCloseConfirmationHeader, true);
    Ext::AddMessage(vo, CopyConstants::CP_LottoCardsCloseConfirmationBody, true);
    Ext::AddButton(vo, CopyConstants::CP_LottoCardsCloseConfirmationYesBtn,
                   Engine::Bound(this, [this] { Continue(); }), true, true);
    Ext::AddButton(vo, CopyConstants::CP_LottoCardsCloseConfirmationNoBtn,
                   Engine::Bound(this, [this] { Close(); }), true, true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

void ViewMegaMoneyMultiplierCardController::PlayIn() {
    if (!m_Content) {
        PlayInComplete();
        return;
    }
    if (m_Content->Splash && m_Content->Splash->material())
        m_Content->Splash->material()->SetColor("_Color", Engine::Color::white());
    auto sequence = Tweens::NewSequence();
    sequence->SetId(TWEEN_ID);
    if (const auto& cover = m_Content->IntroContainer) {
        // The cover stays opaque for 2 seconds and then fades to 0 over 1, so it is switched off
        // about 3 seconds in, and only then does PlayInComplete run.
        sequence->Append(Engine::Tweening::Fade(cover, 0, 1)->SetDelay(2));
        sequence->AppendCallback(Engine::Bound(this, [this] {
            if (m_Content && m_Content->IntroContainer)
                m_Content->IntroContainer->sceneObject()->SetActive(false);
        }));
    }
    sequence->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

// Reverses what PlayIn left behind: the splash tint goes from white to black, and the cover,
// switched off after its fade, is made active again. Alpha is zeroed first so the cover does not
// flash up when it is activated.
void ViewMegaMoneyMultiplierCardController::PlayOut() {
    if (m_Content) {
        if (m_Content->Splash && m_Content->Splash->material())
            m_Content->Splash->material()->SetColor("_Color", Engine::Color::black());
        if (const auto& cover = m_Content->IntroContainer) {
            cover->SetAlpha(0);
            cover->sceneObject()->SetActive(true);
        }
    }
    ViewPathGameController::PlayOut();
}

// The order matters: RemoveListeners reaches the buttons through m_Content, so it must run before
// the reset. Killing the sequence first stops an unfinished intro from calling PlayInComplete on a
// disposed screen.
void ViewMegaMoneyMultiplierCardController::DisposeSelf() {
    Tweens::Kill(TWEEN_ID);
    RemoveListeners();
    OnSubmit.Clear();
    OnComplete.Clear();
    m_Content.reset();
    ViewPathGameController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards

/*
 * Presents the result of an instant-win game and reports how the player leaves it. The logo is
 * requested during preload; once the layout is ready the texts are filled, the blocks without
 * winnings are hidden, and two tweens count the amounts up from zero. Each exit button records a
 * choice in the shared UserSelection, raises its event and closes the modal. Disposal ends the
 * tweens and gives back the logo, so it has to match what preload requested.
 */
#include "lobby/modals/ViewInstantWinGameOverController.h"

#include <cmath>
#include <limits>

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/RichTextEscape.h"
#include "lobby/modals/InstantWinGameOverInitDataVO.h"
#include "lobby/modals/ViewInstantWinGameOverContent.h"
#include "path/data/CachedImageVO.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Data::CopyConstants;
using Engine::Tweening::Tweens;

namespace {

// Whole dollars of a cash amount: the fraction dropped, nothing negative or undefined.
uint64_t WholeDollars(double cash) {
    // Written as a negated comparison so that NaN, which fails every comparison, also gives 0.
    if (!(cash > 0)) return 0;
    // As a double the maximum rounds up to 2 to the power 64, the first value that does not fit.
    // Anything from there on is capped, because converting it would be undefined behaviour.
    if (cash >= static_cast<double>(std::numeric_limits<uint64_t>::max()))
        return std::numeric_limits<uint64_t>::max();
    // For example, 12.99 gives 12.
    return static_cast<uint64_t>(std::floor(cash));
}

// Falls back to the key itself when there is no locale manager.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}

}  // namespace

// Null init data is replaced by a default object, so the other methods use m_InitData without a
// check.
ViewInstantWinGameOverController::ViewInstantWinGameOverController(
    std::shared_ptr<InstantWinGameOverInitDataVO> initData)
    : AbstractModalController(GROUP, LAYOUT, {LIBRARY_UI, LIBRARY_BG}),
      m_InitData(initData ? std::move(initData) : Make<InstantWinGameOverInitDataVO>()) {}

void ViewInstantWinGameOverController::Show() {
    if (m_ContentManager)
        m_ContentManager->Show(
            std::static_pointer_cast<ViewInstantWinGameOverController>(shared_from_this()));
}

// Adds the logo to the preload sequence. With no texture manager or no path, m_LogoRequested stays
// false, and both the lookup in FillContent and the release in DisposeSelf are skipped.
void ViewInstantWinGameOverController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    const auto& textures = AppContent::Instance()->TextureManager();
    if (!textures || m_InitData->LogoImagePath.empty()) return;
    m_LogoCommand = textures->LoadTexture(m_InitData->LogoImagePath, m_InitData->CacheGroup);
    m_LogoRequested = true;
    preload->AppendCommand(m_LogoCommand);
}

void ViewInstantWinGameOverController::InitAfterPrefabLoadComplete() {
    AbstractModalController::InitAfterPrefabLoadComplete();
    // The command has served its purpose once preload is over; m_LogoRequested, not this pointer,
    // remembers that a release is due.
    m_LogoCommand.reset();
    m_Content = GetContent<ViewInstantWinGameOverContent>();
    if (!m_Content) return;
    m_Content->m_Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    ContentVisuals = m_Content->m_Visuals;
    FillContent();

    // Counters and targets must be set before StartCountUp, which passes the targets to the
    // tweens.
    m_TokenCurrentTotal = 0;
    m_CashCurrentTotal = 0;
    m_TokenTargetTotal = m_InitData->TokenBalance;
    // The same rounding as in FillContent, so the count ends on the same whole amount: 25.80
    // counts up to 25.
    m_CashTargetTotal = WholeDollars(m_InitData->CashBalance);
    m_HasCash = m_InitData->CashBalance > 0;
    m_HasTokens = m_InitData->TokenBalance > 0;
    m_Content->m_ClaimCodeLbl->sceneObject()->SetActive(m_HasCash);
    m_Content->m_CashContainer->SetActive(m_HasCash);
    m_Content->m_TokensContainer->SetActive(m_HasTokens);
    if (m_HasCash) {
        // Narrows the visibility set above: the claim code needs both a cash win and a code that
        // is not empty.
        m_Content->m_ClaimCodeLbl->sceneObject()->SetActive(!m_InitData->ClaimCode.empty());
        // The code is put in place of the cv_number variable in the localized text.
        m_Content->m_ClaimCodeLbl->SetText(Tarsil::Util::StringContextualizer::ParseVars(
            Copy(CopyConstants::CP_INSTANT_WIN_CLAIM_CODE), {{"cv_number", m_InitData->ClaimCode}}));
    }
    StartCountUp();
}

void ViewInstantWinGameOverController::FillContent() {
    auto& c = *m_Content;
    // Tolerates unassigned labels, which matters for the captions that the content does not
    // assert.
    const auto setText = [](const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    setText(c.m_SubHeaderMessage, Copy(CopyConstants::CP_INSTANT_WIN_SUBHEADER_MESSAGE));
    setText(c.m_FooterMessageLbl, Copy(CopyConstants::CP_INSTANT_WIN_FOOTER_MESSAGE_));
    setText(c.m_TokensLbl, Copy(CopyConstants::CP_INSTANT_WIN_TOKENS_EARNED_MESSAGE));
    setText(c.m_CashLbl, Copy(CopyConstants::CP_INSTANT_WIN_CASH_EARNED_MESSAGE));
    const bool cash = m_InitData->CashBalance > 0;
    const bool tokens = m_InitData->TokenBalance > 0;
    // The combined case is tested first, since either single test would also match it. With no
    // winnings no branch runs and the header keeps its text.
    if (cash && tokens)
        setText(c.m_HeaderMessage, Copy(CopyConstants::CP_INSTANT_WIN_HEADER_MESSAGE_CASH_AND_TOKENS));
    else if (cash)
        setText(c.m_HeaderMessage, Copy(CopyConstants::CP_INSTANT_WIN_HEADER_MESSAGE_CASH));
    else if (tokens)
        setText(c.m_HeaderMessage, Copy(CopyConstants::CP_INSTANT_WIN_HEADER_MESSAGE_TOKENS));
    // May be null; then both captions are blank and all three buttons are hidden. A caption
    // without a value is blank too.
    const auto& selection = m_InitData->UserSelection;
    setText(c.m_BackHomeButtonLbl, selection ? selection->BackOptionLabel.value_or(std::string()) : "");
    setText(c.m_PlayAgainButtonLbl, selection ? selection->ContinueOptionLabel.value_or(std::string()) : "");
    // The stored first name as it is, made safe for the rich-text label.
    const auto& local = AppContent::Instance()->PendingLocalLoadUserData;
    setText(c.m_PlayerName, local ? AppLobby::EscapeRichText(AppContent::Instance()->UserFirstName()) : "");
    c.m_BackButton->SceneObject()->SetActive(selection && selection->ShowBackOption);
    c.m_ContinueButton->SceneObject()->SetActive(selection && selection->ShowContinueOption);
    c.m_CloseButton->SceneObject()->SetActive(selection && selection->ShowCloseOption);
    // The amount labels receive their totals here and are overwritten as the tweens update.
    setText(c.m_TokensAmount, Tarsil::System::Culture::FormatNumber(m_InitData->TokenBalance, "N0"));
    setText(c.m_CashAmount,
            Tarsil::System::Culture::FormatNumber(WholeDollars(m_InitData->CashBalance), "N0"));
    if (!m_LogoRequested) return;
    const auto& textures = AppContent::Instance()->TextureManager();
    const auto cached = textures ? textures->GetTexture(m_InitData->LogoImagePath) : nullptr;
    // A missing entry, a default image or an entry without a texture leaves the logo hidden, as
    // InitView set it.
    if (cached && !cached->IsDefaultImage() && cached->Image()) c.SetLogo(cached->Image());
}

// Both tweens write straight into this object's counters and redraw their label on each update.
// They share TWEEN_ID, so one Kill ends the pair.
void ViewInstantWinGameOverController::StartCountUp() {
    // Needs a shared_ptr that already owns the controller, so this cannot run from the
    // constructor.
    auto self = std::static_pointer_cast<ViewInstantWinGameOverController>(shared_from_this());
    Tweens::To(self, &m_TokenCurrentTotal, m_TokenTargetTotal, COUNT_UP_SECONDS)
        ->SetId(TWEEN_ID)
        ->OnUpdate(Engine::Bound(this, [this] { ShowTokens(); }));
    Tweens::To(self, &m_CashCurrentTotal, m_CashTargetTotal, COUNT_UP_SECONDS)
        ->SetId(TWEEN_ID)
        ->OnUpdate(Engine::Bound(this, [this] { ShowCash(); }));
}

void ViewInstantWinGameOverController::ShowTokens() {
    // The content is checked because it is released on disposal.
    if (m_Content && m_Content->m_TokensAmount)
        m_Content->m_TokensAmount->SetText(Tarsil::System::Culture::FormatNumber(m_TokenCurrentTotal, "N0"));
}

void ViewInstantWinGameOverController::ShowCash() {
    if (m_Content && m_Content->m_CashAmount)
        m_Content->m_CashAmount->SetText("$" +
                                         Tarsil::System::Culture::FormatNumber(m_CashCurrentTotal, "N0"));
}

void ViewInstantWinGameOverController::PlayInComplete() {
    AddListeners();
    AbstractModalController::PlayInComplete();
}

void ViewInstantWinGameOverController::AddListeners() {
    // Keeps a repeated call from hooking a button twice.
    RemoveListeners();
    if (!m_Content || IsDisposed()) return;
    m_Content->m_ContinueButton->OnClick.Add(this, &ViewInstantWinGameOverController::HandleContinueClick);
    m_Content->m_BackButton->OnClick.Add(this, &ViewInstantWinGameOverController::HandleBackClick);
    m_Content->m_CloseButton->OnClick.Add(this, &ViewInstantWinGameOverController::HandleCloseClick);
}

void ViewInstantWinGameOverController::RemoveListeners() {
    if (!m_Content) return;
    m_Content->m_ContinueButton->OnClick.Remove(this, &ViewInstantWinGameOverController::HandleContinueClick);
    m_Content->m_BackButton->OnClick.Remove(this, &ViewInstantWinGameOverController::HandleBackClick);
    m_Content->m_CloseButton->OnClick.Remove(this, &ViewInstantWinGameOverController::HandleCloseClick);
}

// The order matters: unhooking stops a second click, the choice is stored before the event so that
// handlers can read it, and closing comes last because disposal clears the events.
void ViewInstantWinGameOverController::HandleContinueClick() {
    RemoveListeners();
    if (m_InitData->UserSelection) m_InitData->UserSelection->UserSelection = Data::UserSelection::Continue;
    Dispatch(OnContinue, this);
    ClearSelf();
}

void ViewInstantWinGameOverController::HandleBackClick() {
    RemoveListeners();
    if (m_InitData->UserSelection) m_InitData->UserSelection->UserSelection = Data::UserSelection::Back;
    Dispatch(OnBack, this);
    ClearSelf();
}

void ViewInstantWinGameOverController::HandleCloseClick() {
    RemoveListeners();
    // Closing is stored as Back, so only the event raised tells the two exits apart.
    if (m_InitData->UserSelection) m_InitData->UserSelection->UserSelection = Data::UserSelection::Back;
    Dispatch(OnClose, this);
    ClearSelf();
}

void ViewInstantWinGameOverController::PlayOut() {
    // Stops clicks during a play-out that was not started by one of the buttons.
    RemoveListeners();
    AbstractModalController::PlayOut();
}

// Undoes what the controller set up, before the base class does its part. The listeners go before
// the content is reset, because they are reached through it.
void ViewInstantWinGameOverController::DisposeSelf() {
    OnContinue.Clear();
    OnBack.Clear();
    OnClose.Clear();
    RemoveListeners();
    // Ends the count-up if the modal closes before it is done, so no tween goes on writing to the
    // counters.
    Tweens::Kill(TWEEN_ID);
    // Releases only what preload requested, under the same path, so that path must not change
    // while the modal lives.
    if (m_LogoRequested)
        if (const auto& textures = AppContent::Instance()->TextureManager())
            textures->ReleaseTexture(m_InitData->LogoImagePath);
    // Keeps a repeated disposal from releasing the texture twice.
    m_LogoRequested = false;
    m_LogoCommand.reset();
    m_Content.reset();
    AbstractModalController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

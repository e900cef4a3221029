/*
 * Runs the shelf as a small state machine made of the current type, the pending type and the
 * m_CanToggle gate. Toggle shuts the gate, then opens a popup or hides the current one. The tween
 * sequence's completion callback opens the gate again; after a close, FinishClose first destroys
 * the popup, then opens the pending type or raises OnClosingShelf. VIP passes through the same
 * states, but its end comes from the modal command's completion event instead of a tween. Listener
 * tokens are kept in members, zero meaning not attached.
 */
#include "shell/navbar/ShelfController.h"

#include <algorithm>
#include <cctype>

#include "assets/management/AssetManager.h"
#include "assets/management/RuntimePathConstants.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/ColorUtility.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/Subscriber.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/records/DailyPrizeVO.h"
#include "platform/webview/IInAppBrowser.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/MidTierServiceUrlsVO.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"
#include "shell/navbar/AbstractShelfContent.h"
#include "shell/navbar/IShowVIPModalCommand.h"
#include "shell/navbar/NavBarServices.h"

namespace Vexlo::Lotto::UI::Lobby {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ShelfController>("Vexlo.Lotto.UI.Lobby.ShelfController");

void Log(const std::string& text) {
    Engine::Log::Info("[ShelfController] - " + text);
}
void LogUnsupported(ControlType type) {
    Log(std::string("UniNavController.ControlType: ") + ToString(type) + " unsupported.");
}
}  // namespace

void ShelfController::DescribeFields(Engine::FieldTable<ShelfController>& f) {
    f.Field("m_ContentContainer", &ShelfController::m_ContentContainer);
    f.Field("m_Highlight", &ShelfController::m_Highlight);
    f.Field("CloseShelfBlockerBtn", &ShelfController::CloseShelfBlockerBtn);
    f.Field("CloseShelfBlockerImg", &ShelfController::CloseShelfBlockerImg);
}

const char* ShelfController::LayoutAssetFor(ControlType type) {
    switch (type) {
        case ControlType::Rewards:
            return "RewardsShelfComponent_TProc";
        case ControlType::Tokens:
            return "TokensShelfComponent_TProc";
        case ControlType::Level:
            return "GemLevelShelfComponent_TProc";
        case ControlType::LevelUp:
            return "RewardsLevelUpShelfComponent_TProc";
        // VIP lands here too: it has no popup layout, since Toggle sends it to HandleVIP instead
        // of ShowShelf.
        default:
            return nullptr;
    }
}

ControlType ShelfController::ResolveLevelControlType(ControlType type) {
    if (type != ControlType::Level) return type;
    const auto& details = AppContent::Instance()->RewardsDetailsData();
    return details && details->HasRewardsSpin ? ControlType::LevelUp : type;
}

void ShelfController::OnCreate() {
    auto notices = Tarsil::Util::Subscriber::Instance();
    notices->Subscribe(MESSAGE_SHOW_LEVEL_UP, this, &ShelfController::HandleLevelUp);
    notices->Subscribe(DEBUG_AUTO_LEVEL, this, &ShelfController::HandleLevelUp);
    if (auto object = SceneObject()) m_CanvasGroup = object->GetComponent<Engine::UI::CanvasGroup>();
    // The panel starts invisible; ShowShelf fades it in.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
    m_AssetManager = Tarsil::AssetManagement::AssetManager::Instance();
    // The cast gives null if the transform is not a RectTransform, and the size tweens are then
    // left out.
    m_Rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(transform());
    SetCloseBlockerEnabled(false);
}

// Goes straight to ShowShelf, so the notice is not turned away by the m_CanToggle gate as a press
// would be. Missing configuration gives a delay of 0.
void ShelfController::HandleLevelUp() {
    auto app = AppContent::Instance();
    const float delay = app->AppData && app->AppData->Config
                            ? app->AppData->Config->RewardsLevelUpShelfAutoCloseDelay()
                            : 0.0f;
    ShowShelf(ControlType::LevelUp, delay);
}

bool ShelfController::Toggle(ControlType controlType) {
    if (!m_CanToggle) return false;
    // Shut before anything starts, so that a second press cannot cut into a transition. It is
    // opened again by the sequence callbacks, by the VIP completion, or at once where nothing
    // opens here.
    m_CanToggle = false;
    // The open type is stored resolved, so the pressed one must be resolved before comparing. With
    // a spin waiting, a Level press opens LevelUp; the next Level press resolves to LevelUp as
    // well, matches, and closes it.
    if (ResolveLevelControlType(controlType) == m_CurrentControlType) {
        Hide();
        return true;
    }
    if (m_CurrentControlType != ControlType::None) {
        // The type is kept as pressed, so Level is resolved when it opens, not now. Example: with
        // Tokens open, a Rewards press stores Rewards and hides Tokens; FinishClose then calls
        // ShowPending, and Toggle, now finding None as the current type, opens Rewards.
        m_PendingControlType = controlType;
        Hide();
        return true;
    }
    switch (controlType) {
        case ControlType::Rewards:
            HandleRewards();
            return true;
        case ControlType::VIP:
            HandleVIP();
            return true;
        case ControlType::Tokens:
            ShowShelf(ControlType::Tokens, 0);
            return true;
        case ControlType::Level:
            ShowShelf(ResolveLevelControlType(controlType), 0);
            return true;
        case ControlType::LevelUp:
            ShowShelf(ControlType::LevelUp, 0);
            return true;
        default:
            LogUnsupported(controlType);
            m_CanToggle = true;
            return false;
    }
}

// Callers must first set the current type to None and open the gate, or Toggle would refuse the
// pending type. A true result makes them skip OnClosingShelf.
bool ShelfController::ShowPending() {
    if (m_PendingControlType == ControlType::None) return false;
    const ControlType pending = m_PendingControlType;
    Toggle(pending);
    m_PendingControlType = ControlType::None;
    return true;
}

void ShelfController::SetUserLevelColor(const std::string& color) {
    Engine::Color parsed;
    // Text that does not parse as a colour leaves the highlight as it is.
    if (m_Highlight && Engine::ColorUtility::TryParseHtmlString(color, parsed)) m_Highlight->SetColor(parsed);
}

void ShelfController::HandleRewards() {
    auto app = AppContent::Instance();
    const auto& prize = app->AppData ? app->AppData->DailyPrize : nullptr;
    if (prize && prize->HasPrize()) {
        ShowShelf(ControlType::Rewards, 0);
        return;
    }
    const auto& urls = app->AppData ? app->AppData->MidTierServiceUrls() : nullptr;
    OpenBrowser(app->AppendCredentials(urls ? urls->GetURL("rewards_redeem_url") : std::string()));
    // The page is not a popup: no sequence will run to open the gate, and the current type stays
    // None.
    m_CanToggle = true;
}

void ShelfController::HandleVIP() {
    const auto& user = AppContent::Instance()->UserData();
    if (!user || !user->CanShowVIPMessages()) {
        m_CanToggle = true;
        return;
    }
    m_CurrentControlType = ControlType::VIP;
    m_ShowVIPModalCommand = NavBarServices::CreateShowVIPModalCommand(false, true, false);
    // The local copy keeps the command alive through Execute. A command can complete at once, and
    // HandleVIPModalComplete then empties the member while the call is still running. For the same
    // reason the type is set and the listener added before Execute.
    auto command = m_ShowVIPModalCommand;
    m_VIPCompleteToken = command->OnComplete().Add(this, [this] { HandleVIPModalComplete(); });
    command->Execute();
}

void ShelfController::HandleVIPModalComplete() {
    if (auto command = std::move(m_ShowVIPModalCommand))
        command->OnComplete().Remove(std::exchange(m_VIPCompleteToken, 0));
    // Both are reset before ShowPending, because the Toggle inside it depends on them.
    m_CurrentControlType = ControlType::None;
    m_CanToggle = true;
    if (!ShowPending()) Dispatch(OnClosingShelf, this);
}

void ShelfController::ShowShelf(ControlType controlType, float autoCloseDelay) {
    const char* layout = LayoutAssetFor(controlType);
    if (!layout) {
        LogUnsupported(controlType);
        return;
    }
    // A popup still shown (a level-up notice arriving over an open popup) goes first, so that only
    // one is ever up and none is left behind.
    KillSequence();
    DestroyShelfContent();
    m_CurrentControlType = controlType;
    SetCloseBlockerEnabled(true);
    m_AutoCloseDelay = autoCloseDelay;
    std::shared_ptr<AbstractShelfContent> content;
    if (m_AssetManager)
        content = m_AssetManager->CreateUnmanagedComponent<AbstractShelfContent>(
            std::string(layout) + Tarsil::AssetManagement::RuntimePathConstants::EXTENSION_Prefab);
    if (!content) {
        Engine::Log::Error(std::string("[ShelfController] - no popup layout ") + layout);
        // Undoes the steps above, so a layout that could not be created leaves the shelf idle and
        // ready for the next press.
        SetCloseBlockerEnabled(false);
        m_CurrentControlType = ControlType::None;
        m_CanToggle = true;
        return;
    }
    m_ShelfContent = content;
    content->SetParent(m_ContentContainer);
    m_ContentCloseToken = content->OnRequestClose.Add(this, [this] { Hide(); });

    using namespace Engine::Tweening;
    // The width is carried over unchanged; only the height is animated, to that of the content.
    const float width = m_Rect ? m_Rect->sizeDelta().x : 0.0f;
    // Timeline in seconds: the panel fades in from 0 to 0.2 and grows from 0 to 0.5, while the
    // content fades in from 0.2 to 0.45. With all parts present, the callback comes at 0.5.
    m_ShowHideSequence = Tweens::NewSequence();
    if (m_CanvasGroup) m_ShowHideSequence->Insert(0, Fade(m_CanvasGroup, 1, 0.2f));
    if (m_Rect)
        m_ShowHideSequence->Insert(
            0, ResizeDelta(m_Rect, {width, content->Height()}, TRANSITION_TIME)->SetEase(Ease::OutExpo));
    if (content->CanvasGroup()) m_ShowHideSequence->Insert(0.2f, Fade(content->CanvasGroup(), 1, 0.25f));
    m_ShowHideSequence->OnComplete(Engine::Bound(this, [this] {
        m_ShowHideSequence.reset();
        if (m_ShelfContent) m_ShelfContent->OnShowComplete(m_AutoCloseDelay);
        m_CanToggle = true;
    }));
}

void ShelfController::Hide() {
    switch (m_CurrentControlType) {
        case ControlType::None:
            m_CanToggle = true;
            break;
        case ControlType::Rewards:
        case ControlType::Tokens:
        case ControlType::Level:
        case ControlType::LevelUp:
            HideShelf();
            m_CurrentControlType = ControlType::None;
            break;
        case ControlType::VIP:
            // The gate stays shut until HandleVIPModalComplete opens it. The type is cleared
            // before CloseModal because the completion may arrive during that call, and the local
            // copy holds the command while the handler empties the member.
            m_CanToggle = false;
            m_CurrentControlType = ControlType::None;
            if (auto command = m_ShowVIPModalCommand) command->CloseModal();
            break;
        default:
            m_CanToggle = true;
            LogUnsupported(m_CurrentControlType);
            m_CurrentControlType = ControlType::None;
            break;
    }
}

void ShelfController::HideShelf() {
    // Needed here as well as in Toggle, since the blocker button and the popup's own close request
    // reach Hide directly.
    m_CanToggle = false;
    SetCloseBlockerEnabled(false);
    // A popup closed while still opening must not get its OnShowComplete afterwards, nor have two
    // sequences pulling at the same size and alpha.
    KillSequence();
    using namespace Engine::Tweening;
    const float width = m_Rect ? m_Rect->sizeDelta().x : 0.0f;
    // Timeline in seconds: the content fades out from 0 to 0.25, the panel shrinks from 0.2 to 0.7
    // and fades from 0.2 to 0.4. With all parts present, FinishClose runs at 0.7.
    m_ShowHideSequence = Tweens::NewSequence();
    if (m_ShelfContent && m_ShelfContent->CanvasGroup())
        m_ShowHideSequence->Insert(0, Fade(m_ShelfContent->CanvasGroup(), 0, 0.25f));
    if (m_Rect)
        m_ShowHideSequence->Insert(0.2f,
                                   ResizeDelta(m_Rect, {width, 0}, TRANSITION_TIME)->SetEase(Ease::OutExpo));
    if (m_CanvasGroup) m_ShowHideSequence->Insert(0.2f, Fade(m_CanvasGroup, 0, 0.2f));
    m_ShowHideSequence->OnComplete(Engine::Bound(this, [this] {
        m_ShowHideSequence.reset();
        FinishClose();
    }));
}

void ShelfController::FinishClose() {
    // The old popup goes before a pending one is created, and the gate opens before ShowPending,
    // whose Toggle would otherwise be refused.
    DestroyShelfContent();
    m_CanToggle = true;
    if (!ShowPending()) Dispatch(OnClosingShelf, this);
}

void ShelfController::DestroyShelfContent() {
    // The member is emptied first, so a nested call returns early. The close listener goes before
    // Dispose, so that a close request raised during disposal does not start another Hide.
    auto content = std::move(m_ShelfContent);
    if (!content) return;
    content->OnRequestClose.Remove(std::exchange(m_ContentCloseToken, 0));
    if (content->CanvasGroup()) Engine::Tweening::Tweens::Kill(content->CanvasGroup());
    if (!content->IsDisposed()) content->Dispose();
}

void ShelfController::KillSequence() {
    if (auto sequence = std::move(m_ShowHideSequence)) sequence->Kill(false);
}

void ShelfController::SetCloseBlockerEnabled(bool enabled) {
    if (CloseShelfBlockerImg) CloseShelfBlockerImg->SetRaycastTarget(enabled);
    if (!CloseShelfBlockerBtn) return;
    CloseShelfBlockerBtn->SetInteractable(enabled);
    // The old listener is dropped in either case. Enabling twice, as when a level-up notice
    // replaces an open popup, therefore still leaves one handler.
    CloseShelfBlockerBtn->OnClick.Remove(std::exchange(m_BlockerClickToken, 0));
    if (enabled) m_BlockerClickToken = CloseShelfBlockerBtn->OnClick.Add(this, [this] { Hide(); });
}

void ShelfController::OpenBrowser(const std::string& url) {
    auto browser = Platform::WebView::InAppBrowser::Current();
    if (!browser) return;
    // Ends an earlier page of this shelf before the tokens are overwritten; otherwise its
    // listeners could no longer be removed.
    CloseBrowser();
    m_BrowserMessageToken = browser->OnMessage.Add(
        this, [this](Engine::Object* sender, const auto& args) { HandleBrowserMessage(sender, args); });
    m_BrowserFailedToken = browser->OnPageFailed.Add(this, [this] { CloseBrowser(); });
    m_BrowserCancelledToken = browser->OnCancelled.Add(this, [this] { CloseBrowser(); });
    Log("url: " + url);
    browser->Open(url, true);
}

void ShelfController::HandleBrowserMessage(Engine::Object*,
                                           const Platform::WebView::BrowserMessageEventArgs& args) {
    // Compared in lower case, so "Close" and "CLOSE" also end the page. The unsigned char
    // parameter matters because tolower is undefined for negative values.
    std::string path = args.path;
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (path == "close") {
        CloseBrowser();
        return;
    }
    Log("path: " + args.path);
}

void ShelfController::CloseBrowser() {
    auto browser = Platform::WebView::InAppBrowser::Current();
    // The browser is shared, and the tokens show whether this shelf is listening to it. With none
    // set, a page opened elsewhere is left alone.
    if (!browser || (!m_BrowserMessageToken && !m_BrowserFailedToken && !m_BrowserCancelledToken)) return;
    // Listeners go before Close, so an event raised by closing does not lead back here.
    browser->OnMessage.Remove(std::exchange(m_BrowserMessageToken, 0));
    browser->OnPageFailed.Remove(std::exchange(m_BrowserFailedToken, 0));
    browser->OnCancelled.Remove(std::exchange(m_BrowserCancelledToken, 0));
    if (browser->IsOpen()) browser->Close();
}

void ShelfController::DisposeSelf() {
    auto notices = Tarsil::Util::Subscriber::Instance();
    notices->Unsubscribe(MESSAGE_SHOW_LEVEL_UP, this, &ShelfController::HandleLevelUp);
    notices->Unsubscribe(DEBUG_AUTO_LEVEL, this, &ShelfController::HandleLevelUp);
    // The sequence is stopped before its popup is destroyed, so its callback cannot run on a shelf
    // that is being torn down.
    KillSequence();
    DestroyShelfContent();
    if (auto command = std::move(m_ShowVIPModalCommand)) {
        // Detached before Dispose, so that ending the modal here does not run
        // HandleVIPModalComplete and open a pending type.
        command->OnComplete().Remove(std::exchange(m_VIPCompleteToken, 0));
        if (!command->IsDisposed()) command->Dispose();
    }
    if (auto browser = Platform::WebView::InAppBrowser::Current()) {
        // Unlike CloseBrowser, this only stops listening; a page that is open stays open.
        browser->OnMessage.Remove(std::exchange(m_BrowserMessageToken, 0));
        browser->OnPageFailed.Remove(std::exchange(m_BrowserFailedToken, 0));
        browser->OnCancelled.Remove(std::exchange(m_BrowserCancelledToken, 0));
    }
    m_AssetManager.reset();
    OnClosingShelf.Clear();
    if (CloseShelfBlockerBtn) CloseShelfBlockerBtn->OnClick.Remove(std::exchange(m_BlockerClickToken, 0));
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI::Lobby

/*
 * Drives the keno token leaderboard prompt from the fetch during its preload to its disposal. The
 * preload sequence runs the leaderboard request, whose reply is copied into member fields; the
 * layout step then reads those fields, with the tier tables of the init data, to fill labels,
 * prize cells and rows. Button and scroll listeners wait until the play-in has ended and come off
 * on close or disposal, with one flag keeping both steps from running twice. Scrolling decides
 * between the close button and the chevrons. A tween id taken during layout lets the back-to-top
 * scroll be stopped later.
 */
#include "rewards/prompts/TokenLeaderboardPromptController.h"

#include <algorithm>
#include <functional>

#include "assets/management/AssetManager.h"
#include "assets/services/BaseMediator.h"
#include "assets/services/MediatorConstants.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/command/SequentialCommand.h"
#include "framework/net/URLUtil.h"
#include "framework/system/Culture.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/commands/GetKenoLeaderboardCommand.h"
#include "games/keno/records/DailyTokenWinnerPrizeVO.h"
#include "games/keno/records/KenoLeaderboardUserRankVO.h"
#include "games/keno/records/KenoLeaderboardVO.h"
#include "games/keno/records/KenoLeaderboardWinnerVO.h"
#include "games/keno/records/KenoLiveDrawNotificationVO.h"
#include "lobby/RichTextEscape.h"
#include "results/keno/KenoPreDrawNotice.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/prompts/LeaderboardPrizeInfoCell.h"
#include "rewards/prompts/TokenLeaderboardElement.h"
#include "rewards/prompts/TokenLeaderboardPromptContent.h"
#include "rewards/prompts/TokenLeaderboardPromptInitData.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UIConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Data::CopyConstants;
using Tarsil::System::Culture;

namespace {

// Sent as the last step of the layout fill, so an open is tracked before the prompt plays in.
constexpr char TRACK_OPEN[] = "KENO_TOKEN_LEADERBOARD";

// Without a locale manager the key itself is returned, so a label shows the key instead of staying
// blank.
std::string Copy(const char* key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}

// Takes a null object, so parts that go through here may be absent from the layout; parts switched
// by a direct SetActive call must be there.
void Show(const std::shared_ptr<Engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// The label inside a button.
void SetButtonText(const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button,
                   const std::string& text) {
    // A missing button, or one with no label inside, keeps its laid-out text and raises no error.
    if (!button) return;
    if (auto label = button->SceneObject()->GetComponentInChildren<Engine::UI::Label>()) label->SetText(text);
}

}  // namespace

// initData must not be null: the layout step reads the tier tables through m_InitData without a
// check.
TokenLeaderboardPromptController::TokenLeaderboardPromptController(
    std::shared_ptr<TokenLeaderboardPromptInitData> initData)
    : AbstractPromptController(Data::UIConstants::LAYER_UGUI_PROMPT, LAYOUT,
                               {LIBRARY, LIBRARY_HUD, LIBRARY_MINI_PATH}),
      m_InitData(std::move(initData)) {}

// Puts the loader at index 0, ahead of the steps already queued, and the fetch at the end. The
// layout step counts on the reply having been copied into the fields by the time it runs.
void TokenLeaderboardPromptController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    preload->InsertCommand(
        0, Command::ShowLoaderCommand::ForLoadOf(SharedAs<TokenLeaderboardPromptController>()));
    // Kept as a member because the completion handler reads the reply from it and DisposeSelf may
    // have to drop it before it completes.
    m_GetLeaderboardCommand = Make<Keno::Command::GetKenoLeaderboardCommand>(m_InitData);
    // Added before the command joins the sequence, so its completion cannot be missed.
    m_GetLeaderboardCommand->OnComplete().Add(this,
                                              &TokenLeaderboardPromptController::HandleLeaderboardFetched);
    preload->AppendCommand(m_GetLeaderboardCommand);
}

void TokenLeaderboardPromptController::HandleLeaderboardFetched() {
    // DisposeSelf moves the command out of this member, so a null here means the prompt is already
    // being torn down.
    if (!m_GetLeaderboardCommand) return;
    m_GetLeaderboardCommand->OnComplete().Remove(this,
                                                 &TokenLeaderboardPromptController::HandleLeaderboardFetched);
    // Without a reply the fields keep their defaults, which the layout step shows as 0 tokens, no
    // winner yesterday and an empty chart.
    if (const auto& reply = m_GetLeaderboardCommand->ResponseVO) {
        m_MyDailyTokens = reply->UserRank;
        m_YesterdaysWinner = reply->YesterdaysWinner;
        m_DailyLeaderboard = reply->DailyLeaderboard;
    }
}

// Fills the loaded prefab in one pass from the fetched fields and the init data. No listener is
// attached here; that waits for InitAfterPlayInComplete, so taps do nothing while the prompt is
// still moving in.
void TokenLeaderboardPromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<TokenLeaderboardPromptContent>();
    const auto& c = *m_Content;
    auto app = AppContent::Instance();

    ContentVisuals = c.Visuals;
    // With another kind of transform the cast gives null and ScreenHeight keeps the value it had.
    if (auto own = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_Content->transform()))
        ScreenHeight = own->sizeDelta().y;
    c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    const float h = AspectRatioUtil::GetScaledScreenHeight(FULL_HEIGHT_MAX, FULL_HEIGHT_MIN);
    // The viewport keeps its width and takes height h; the scroll rect below then gets that same
    // width and height, so the two stay matched.
    c.ScrollViewPort->SetSizeDelta({c.ScrollViewPort->sizeDelta().x, h});
    if (auto list = std::dynamic_pointer_cast<Engine::UI::RectTransform>(c.ScrollRect->transform()))
        list->SetSizeDelta({c.ScrollViewPort->sizeDelta().x, h});
    // Taken once from the scroll position at layout time and not updated as the list moves, so
    // HandleBackToTop and DisposeSelf can stop the tween under the same id. The mask keeps the low
    // 32 bits of the hash to fit the field.
    m_ScrollTweenID =
        static_cast<uint32_t>(std::hash<float>{}(c.ScrollRect->verticalNormalizedPosition()) & 0xFFFFFFFFu);

    // A saved name goes through EscapeRichText before it reaches the label, as yesterday's
    // winner's does below; the default name is the app's own copy and goes in as it is.
    const auto& saved = app->PendingLocalLoadUserData;
    c.MyNameLbl->SetText(saved && saved->HasActualFullName() ? AppLobby::EscapeRichText(saved->FirstName())
                                                             : Copy(CopyConstants::CP_PLAYER_DEFAULT_NAME));
    // A player without a rank record shows 0; with one, a count of 12500 reads "12,500".
    c.MyTokenAmountLbl->SetText(
        Culture::FormatNumber(m_MyDailyTokens ? m_MyDailyTokens->TokenCount : 0, "N0"));

    // A winner record with an empty name counts as no winner. The winner block and the no-winner
    // label get opposite states from this one flag, which also guards the dereference further
    // down.
    const bool hasWinner = m_YesterdaysWinner && !m_YesterdaysWinner->Name.empty();
    Show(c.YesterdaysWinner, hasWinner);
    if (c.NoWinnersYesterdayLbl) c.NoWinnersYesterdayLbl->sceneObject()->SetActive(!hasWinner);

    const auto& status = m_InitData->VEXLO_LEADERBOARD_REWARDS_STATUS;
    const auto& rewards = m_InitData->VEXLO_LEADERBOARD_REWARDS;
    if (c.LeaderboardPrizeInfoCells.size() > status.size())
        Engine::Log::Error(
            "[TokenLeaderboardPromptController] - more prize cells than tiers; the rest stay as laid out");
    // Both bounds matter: the layout may hold fewer or more cells than the 7 tiers. The same index
    // is valid for rewards because both tables have TIER_COUNT entries.
    for (size_t i = 0; i < c.LeaderboardPrizeInfoCells.size() && i < status.size(); ++i) {
        const auto& cell = c.LeaderboardPrizeInfoCells[i];
        // Skipping a null cell still advances i, so the cells after it keep their own tier.
        if (!cell) continue;
        cell->SetLevel(status[i]);
        cell->SetPrize(rewards[i]);
    }
    c.LeaderboardInfoHDRLbl->SetText(Copy(CopyConstants::CP_TOKEN_LEADERBOARD_PRIZE_INFO_HEADER_LBL));
    c.LeaderboardInfoBodyLbl->SetText(Copy(CopyConstants::CP_TOKEN_LEADERBOARD_PRIZE_INFO_BODY_LBL));

    if (hasWinner) {
        const auto& w = *m_YesterdaysWinner;
        // This one flag picks the amount, the colour and the icon, so they cannot disagree: a cash
        // total of 500 gives "$500" with the cash icon, a token total of 12000 gives "12,000" with
        // the token icon.
        const bool cash = w.IsCashWinner();
        const Engine::Color color = cash ? c.CashTextColor : c.TokenTextColor;
        c.YesterdaysWinnerNameLbl->SetText(AppLobby::EscapeRichText(w.Name));
        // A token winner shows the tokens won, not "$0".
        c.YesterdaysWinnerTokenAmountLbl->SetText(cash ? "$" + Culture::FormatNumber(w.CashTotal, "N0")
                                                       : Culture::FormatNumber(w.TokenTotal, "N0"));
        c.YesterdaysWinnerTokenAmountLbl->SetColor(color);
        c.YesterdaysWinnerWonLbl->SetColor(color);
        Show(c.YesterdaysWinnerCashIcon, cash);
        Show(c.YesterdaysWinnerTokenIcon, !cash);
    }

    m_Rows.clear();
    if (m_HasWinners()) {
        auto assets = Tarsil::AssetManagement::AssetManager::Instance();
        // Rows follow the order of the reply; nothing is sorted here.
        for (size_t i = 0; i < m_DailyLeaderboard.size(); ++i) {
            auto row = assets->CreateUnmanagedComponent<TokenLeaderboardElement>(ELEMENT_LAYOUT);
            // One failed row ends the loop, since the later rows would ask for the same layout.
            // m_HasWinners still answers true then, because it looks at the fetched list and not
            // at m_Rows.
            if (!row) {
                Engine::Log::Error("[TokenLeaderboardPromptController] - no leaderboard row layout");
                break;
            }
            row->SceneObject()->SetActive(true);
            // The last argument is true for every second row: false for index 0, true for 1, false
            // for 2.
            row->Init(c.LeaderboardContainer, m_DailyLeaderboard[i], i % 2 == 1);
            m_Rows.push_back(row);
        }
    } else {
        c.NoWinnersLbl->SetText(Copy(CopyConstants::CP_TOKEN_LEADERBOARD_NO_WINNERS));
    }
    // The row that comes with the layout is switched off; the chart shows the rows created above.
    // The next two lines set the look of a list resting at its top, the same state HandleScroll
    // gives at position 1.
    c.TokenLeaderboardElementCopy->SceneObject()->SetActive(false);
    Show(c.HiddenChevron, false);
    c.CloseButton->SceneObject()->SetActive(true);

    SetButtonText(c.RewardDetailsBtn, Copy(CopyConstants::CP_TOKEN_LEADERBOARD_REWARD_DETAILS));
    SetButtonText(c.PrizeDetailsBtn, Copy(CopyConstants::CP_TOKEN_LEADERBOARD_PRIZE_DETAILS));
    c.DailyTokenHeaderLbl->SetText(Copy(CopyConstants::CP_TOKEN_LEADERBOARD_DAILY_HEADER));
    c.DailyTokenSubheaderLbl->SetText(Copy(CopyConstants::CP_TOKEN_LEADERBOARD_DAILY_SUBHEADER));
    c.TokenCopyLbl->SetText(Copy(CopyConstants::CP_TOKEN_LEADERBOARD_TOKENS));
    c.DailyTokenTotal2Lbl->SetText(Copy(CopyConstants::CP_TOKEN_LEADERBOARD_DAILY_TOKEN_TOTAL));
    c.RankLbl->SetText(Copy(CopyConstants::CP_TOKEN_LEADERBOARD_CHART_RANK_LBL));
    c.NameLbl->SetText(Copy(CopyConstants::CP_TOKEN_LEADERBOARD_CHART_NAME_LBL));
    c.StatusLbl->SetText(Copy(CopyConstants::CP_TOKEN_LEADERBOARD_CHART_STATUS_LBL));
    c.TotalTokensLbl->SetText(Copy(CopyConstants::CP_TOKEN_LEADERBOARD_CHART_TOKENS_LBL));

    // The chevron and the no-winners block are opposites, so an empty chart shows its message and
    // no hint to scroll.
    c.Chevron->sceneObject()->SetActive(m_HasWinners());
    Show(c.NoWinners, !m_HasWinners());
    if (app->TrackingManager) app->TrackingManager->TrackEvent(TRACK_OPEN);
}

// The loader comes down before the base starts the play-in, so it does not cover the movement.
void TokenLeaderboardPromptController::PlayIn() {
    AppContent::Instance()->HideViewLottoLoader();
    AbstractPromptController::PlayIn();
}

void TokenLeaderboardPromptController::InitAfterPlayInComplete() {
    AbstractPromptController::InitAfterPlayInComplete();
    // The flag keeps a repeated call from adding the handlers twice, which would run each tap's
    // handler twice.
    if (!m_Content || m_Listening) return;
    m_Listening = true;
    const auto& c = *m_Content;
    using T = TokenLeaderboardPromptController;
    c.InfoBtn->OnClick.Add(this, &T::HandleInfo);
    c.RewardDetailsBtn->OnClick.Add(this, &T::HandleRewardDetails);
    c.PrizeDetailsBtn->OnClick.Add(this, &T::HandlePrizeDetails);
    c.CloseButton->OnClick.Add(this, &T::HandleClose);
    c.BackToTopBtn->OnClick.Add(this, &T::HandleBackToTop);
    // A lambda cannot be found again by method pointer, so the token is kept for RemoveListeners.
    m_ScrollToken = c.ScrollRect->onValueChanged.Add(this, [this] { HandleScroll(); });
    // The handlers above are already attached at this point, so closing and the info buttons work
    // with an empty chart too; only the list loses its content.
    if (!m_HasWinners()) {
        // Nothing to scroll.
        c.ScrollRect->SetContent(nullptr);
        return;
    }
    // Run once by hand so that the chevron's alpha fits the current position before the first
    // scroll event.
    HandleScroll();
    // HandleScroll may have hidden the close button if the position was below 1; these two lines
    // put back the top-of-list look until the player scrolls.
    Show(c.HiddenChevron, false);
    c.CloseButton->SceneObject()->SetActive(true);
}

// Position 1 is the top of the list and 0 the bottom. At 1 the close button shows and
// HiddenChevron is off; at 0.4 they swap while Chevron stays visible; at 0 Chevron fades out as
// well, since nothing is left below.
void TokenLeaderboardPromptController::HandleScroll() {
    if (!m_Content) return;
    const auto& c = *m_Content;
    const float p = c.ScrollRect->verticalNormalizedPosition();
    Show(c.HiddenChevron, p < 1);
    c.CloseButton->SceneObject()->SetActive(p >= 1);
    const float target = p > 0 ? 1.0f : 0.0f;
    // During a fade the alpha lies between 0 and 1, so a new event passes this check and starts
    // the fade again from the alpha reached so far. The kill below keeps two fades from pulling at
    // the same alpha.
    if (c.Chevron->alpha() == target) return;
    Engine::Tweening::Tweens::Kill(c.Chevron);
    Engine::Tweening::Fade(c.Chevron, target, CHEVRON_FADE_SECONDS);
}

void TokenLeaderboardPromptController::HandleBackToTop() {
    if (!m_Content) return;
    // A second tap replaces the running scroll instead of adding another one on top of it.
    Engine::Tweening::Tweens::Kill(static_cast<int64_t>(m_ScrollTweenID));
    auto scroll = m_Content->ScrollRect;
    // The callback holds a weak pointer, so a waiting tween does not keep the scroll rect alive
    // through it.
    std::weak_ptr<Engine::UI::ScrollRect> weak = scroll;
    Engine::Tweening::ScrollVerticalTo(scroll, 1.0f, BACK_TO_TOP_SECONDS)
        ->SetEase(Engine::Tweening::Ease::Linear)
        ->SetId(static_cast<int64_t>(m_ScrollTweenID))
        ->OnComplete(Engine::Bound(this, [weak] {
            // Lands exactly on 1: a rest at 0.999 would still count as scrolled in HandleScroll
            // and keep the close button hidden.
            if (auto s = weak.lock()) s->SetVerticalNormalizedPosition(1.0f);
        }));
}

void TokenLeaderboardPromptController::HandleInfo() {
    if (m_Content) m_Content->ShowLeaderboardInfo();
}

void TokenLeaderboardPromptController::HandleRewardDetails() {
    if (m_Content) m_Content->ShowLeaderboardPrizeInfo();
}

void TokenLeaderboardPromptController::HandlePrizeDetails() {
    auto app = AppContent::Instance();
    // Missing app data or a missing config both end in an empty address, which opens nothing.
    const auto& config = app->AppData ? app->AppData->Config : nullptr;
    const std::string url = config ? config->KenoTokenLeaderboardRulesURL : std::string();
    // The address comes from the server: only a web page opens.
    if (!Tarsil::Util::URLUtil::IsWebAddress(url)) {
        // An empty address means no rules page is configured and passes quietly; the warning is
        // kept for one that has text but was turned down.
        if (!url.empty())
            Engine::Log::Warning("The leaderboard's rules link names no web page; nothing opens");
        return;
    }
    app->ShowNativeWebview(url, true);
}

// The listeners come off first, so a further tap cannot call ClearSelf again. DisposeSelf calls
// RemoveListeners once more, which then returns at its flag.
void TokenLeaderboardPromptController::HandleClose() {
    RemoveListeners();
    Engine::Log::Info("Close Button Clicked");
    ClearSelf();
}

// Mirrors InitAfterPlayInComplete: a listener added there needs its removal here. It reaches the
// buttons through m_Content, so it has to run before that is reset.
void TokenLeaderboardPromptController::RemoveListeners() {
    if (!m_Listening || !m_Content) return;
    m_Listening = false;
    const auto& c = *m_Content;
    using T = TokenLeaderboardPromptController;
    c.InfoBtn->OnClick.Remove(this, &T::HandleInfo);
    c.RewardDetailsBtn->OnClick.Remove(this, &T::HandleRewardDetails);
    c.PrizeDetailsBtn->OnClick.Remove(this, &T::HandlePrizeDetails);
    c.CloseButton->OnClick.Remove(this, &T::HandleClose);
    c.BackToTopBtn->OnClick.Remove(this, &T::HandleBackToTop);
    c.ScrollRect->onValueChanged.Remove(m_ScrollToken);
    m_ScrollToken = 0;
}

// Types other than cash take the token form. An amount of 1000 becomes "$1,000" or "1,000", then a
// space and the unit word from the copy.
std::string TokenLeaderboardPromptController::FormatPrizeText(const Data::DailyTokenWinnerPrizeVO& prize) {
    if (prize.Type == Data::PrizeType::Cash)
        return "$" + Culture::FormatNumber(prize.Amount, "N0") + " " +
               Copy(CopyConstants::CP_TOKEN_LEADERBOARD_CASHTOKENS);
    return Culture::FormatNumber(prize.Amount, "N0") + " " + Copy(CopyConstants::CP_TOKEN_LEADERBOARD_TOKENS);
}

void TokenLeaderboardPromptController::ShowGenericError(const std::string& subHeader) {
    using Ext = Data::GenericErrorDataVOExtensions;
    auto vo = Data::GenericErrorDataVO::Create();
    // Header and body are copy keys and are passed with true; the caller's sub-header is passed
    // with false.
    Ext::AddHeader(vo, CopyConstants::CP_GE_NEEDINFO_HEADER, true);
    Ext::AddSubHeader(vo, subHeader, false);
    Ext::AddMessage(vo, CopyConstants::CP_GE_NEEDINFO_BODY, true);
    Ext::AddButton(vo, CopyConstants::CP_GE_OK, nullptr, true, true);
    AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

void TokenLeaderboardPromptController::SendNotice(const char* message) {
    const auto& mediator = AppContent::Instance()->KenoPathMediator();
    // Without a keno path mediator the notice is dropped silently.
    if (!mediator) return;
    auto notice = Make<Data::KenoLiveDrawNotificationVO>();
    notice->Redirect = true;
    notice->Dismiss = true;
    // Following the notice closes this prompt through the same ClearSelf as the close button.
    notice->RedirectCallback = Engine::Bound(this, [this] { ClearSelf(); });
    SendMessage(*mediator, std::string(message), Mediator::MessageData(notice));
}

void TokenLeaderboardPromptController::HandleKenoLiveDraw() {
    SendNotice(Data::MediatorConstants::SHOW_KENO_LIVE_DRAW_NOTIFICATION);
}

// Handles the pre-draw message itself and returns true for it; other messages go to the base,
// whose answer is passed on.
bool TokenLeaderboardPromptController::ReceiveMessage(const std::string& message,
                                                      const Mediator::MessageData& data) {
    if (message != Data::MediatorConstants::NOTIFY_KENO_PRE_LIVE_DRAW_READY)
        return AbstractPromptController::ReceiveMessage(message, data);
    KenoPreDrawNotice::Send(*this, data, Engine::Bound(this, [this] { ClearSelf(); }));
    return true;
}

// The order matters: the listeners and the chevron's fade are reached through m_Content, so both
// are dealt with before it is reset, and the base comes last.
void TokenLeaderboardPromptController::DisposeSelf() {
    RemoveListeners();
    Engine::Tweening::Tweens::Kill(static_cast<int64_t>(m_ScrollTweenID));
    if (m_Content && m_Content->Chevron) Engine::Tweening::Tweens::Kill(m_Content->Chevron);
    // Moving the command out empties the member first, and the listener goes before Dispose, so a
    // completion raised by disposing cannot refill the fields cleared below.
    if (auto fetch = std::move(m_GetLeaderboardCommand)) {
        fetch->OnComplete().Remove(this, &TokenLeaderboardPromptController::HandleLeaderboardFetched);
        fetch->Dispose();
    }
    m_Rows.clear();
    m_DailyLeaderboard.clear();
    m_MyDailyTokens.reset();
    m_YesterdaysWinner.reset();
    m_Content.reset();
    m_InitData.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

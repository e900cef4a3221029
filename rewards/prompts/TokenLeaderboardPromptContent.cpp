/*
 * Binds the leaderboard layout's fields and runs its two sliding panels. Both panels share
 * ShowPanel and HidePanel, which take a Panel bundle and a reference to that panel's close token.
 * Showing raises the panel from a screen height below its rest and hooks up its close button;
 * hiding unhooks the button, lowers the panel, then deactivates it. A token of zero means no close
 * listener is attached, and DisposeSelf relies on that to remove just what is still there.
 */
#include "rewards/prompts/TokenLeaderboardPromptContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "rewards/prompts/LeaderboardPrizeInfoCell.h"
#include "rewards/prompts/TokenLeaderboardElement.h"

namespace Vexlo::Lotto::UI {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;
using C = TokenLeaderboardPromptContent;

namespace {
// The base content class is named as well as this one, and the work is done while the constant is
// initialised at start-up.
const bool s_Registered = Engine::ComponentRegistry::Register<C, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.TokenLeaderboardPromptContent");
}

// Each key is written by hand beside its member, so a field added to the class stays unbound until
// it gets a line here.
void TokenLeaderboardPromptContent::DescribeFields(Engine::FieldTable<C>& f) {
    f.Field("CashTextColor", &C::CashTextColor);
    f.Field("TokenTextColor", &C::TokenTextColor);
    f.Field("Visuals", &C::Visuals);
    f.Field("LeaderboardContainer", &C::LeaderboardContainer);
    f.Field("ScrollViewPort", &C::ScrollViewPort);
    f.Field("YesterdaysWinner", &C::YesterdaysWinner);
    f.Field("NoWinners", &C::NoWinners);
    f.Field("HiddenChevron", &C::HiddenChevron);
    f.Field("Header", &C::Header);
    f.Field("Gems", &C::Gems);
    f.Field("YesterdaysWinnerCashIcon", &C::YesterdaysWinnerCashIcon);
    f.Field("YesterdaysWinnerTokenIcon", &C::YesterdaysWinnerTokenIcon);
    f.Field("Chevron", &C::Chevron);
    f.Field("ScrollRect", &C::ScrollRect);
    f.Field("MyNameLbl", &C::MyNameLbl);
    f.Field("MyTokenAmountLbl", &C::MyTokenAmountLbl);
    f.Field("YesterdaysWinnerNameLbl", &C::YesterdaysWinnerNameLbl);
    f.Field("YesterdaysWinnerWonLbl", &C::YesterdaysWinnerWonLbl);
    f.Field("YesterdaysWinnerTokenAmountLbl", &C::YesterdaysWinnerTokenAmountLbl);
    f.Field("NoWinnersYesterdayLbl", &C::NoWinnersYesterdayLbl);
    f.Field("NoWinnersLbl", &C::NoWinnersLbl);
    f.Field("DailyTokenHeaderLbl", &C::DailyTokenHeaderLbl);
    f.Field("DailyTokenSubheaderLbl", &C::DailyTokenSubheaderLbl);
    f.Field("TokenCopyLbl", &C::TokenCopyLbl);
    f.Field("DailyTokenTotal2Lbl", &C::DailyTokenTotal2Lbl);
    f.Field("RankLbl", &C::RankLbl);
    f.Field("NameLbl", &C::NameLbl);
    f.Field("StatusLbl", &C::StatusLbl);
    f.Field("TotalTokensLbl", &C::TotalTokensLbl);
    f.Field("CloseButton", &C::CloseButton);
    f.Field("InfoBtn", &C::InfoBtn);
    f.Field("RewardDetailsBtn", &C::RewardDetailsBtn);
    f.Field("PrizeDetailsBtn", &C::PrizeDetailsBtn);
    f.Field("BackToTopBtn", &C::BackToTopBtn);
    f.Field("TokenLeaderboardElementCopy", &C::TokenLeaderboardElementCopy);
    f.Field("LeaderboardPrizeInfoCells", &C::LeaderboardPrizeInfoCells);
    f.Field("LeaderboardPrizeInfoHDRLbl", &C::LeaderboardPrizeInfoHDRLbl);
    f.Field("LeaderboardPrizeInfoVexloStatusLbl", &C::LeaderboardPrizeInfoVexloStatusLbl);
    f.Field("LeaderboardPrizeInfoDailyRewardLbl", &C::LeaderboardPrizeInfoDailyRewardLbl);
    f.Field("LeaderboardPrizeInfoCloseButton", &C::LeaderboardPrizeInfoCloseButton);
    f.Field("LeaderboardPrizeInfoRootGO", &C::LeaderboardPrizeInfoRootGO);
    f.Field("LeaderboardPrizeInfoRootRT", &C::LeaderboardPrizeInfoRootRT);
    f.Field("LeaderboardInfoRootGO", &C::LeaderboardInfoRootGO);
    f.Field("LeaderboardInfoRootRT", &C::LeaderboardInfoRootRT);
    f.Field("LeaderboardInfoHDRLbl", &C::LeaderboardInfoHDRLbl);
    f.Field("LeaderboardInfoBodyLbl", &C::LeaderboardInfoBodyLbl);
    f.Field("LeaderboardInfoCloseButton", &C::LeaderboardInfoCloseButton);
    // The rest positions are bound like other fields and not measured from the rects, so moving a
    // panel in the layout calls for changing these too.
    f.Field("m_initialLeaderboardPrizeInfoPosition", &C::m_initialLeaderboardPrizeInfoPosition);
    f.Field("m_initialLeaderboardInfoPosition", &C::m_initialLeaderboardInfoPosition);
}

// Names the fields this layout must have. The panels' root objects are not among them; ShowPanel
// and HidePanel check those for null.
void TokenLeaderboardPromptContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(LeaderboardContainer, "LeaderboardContainer");
    AssertAssigned(ScrollViewPort, "ScrollViewPort");
    AssertAssigned(ScrollRect, "ScrollRect");
    AssertAssigned(Chevron, "Chevron");
    AssertAssigned(HiddenChevron, "HiddenChevron");
    AssertAssigned(CloseButton, "CloseButton");
    AssertAssigned(BackToTopBtn, "BackToTopBtn");
    AssertAssigned(TokenLeaderboardElementCopy, "TokenLeaderboardElementCopy");
    AssertAssigned(LeaderboardPrizeInfoRootRT, "LeaderboardPrizeInfoRootRT");
    AssertAssigned(LeaderboardInfoRootRT, "LeaderboardInfoRootRT");
    AssertAssigned(LeaderboardPrizeInfoCloseButton, "LeaderboardPrizeInfoCloseButton");
    AssertAssigned(LeaderboardInfoCloseButton, "LeaderboardInfoCloseButton");
}

// Built afresh on each call from the current fields, so nothing cached can go stale. The bundle
// shares ownership of the objects and copies the rest position.
TokenLeaderboardPromptContent::Panel TokenLeaderboardPromptContent::PrizeInfoPanel() const {
    return {LeaderboardPrizeInfoRootGO, LeaderboardPrizeInfoRootRT, LeaderboardPrizeInfoCloseButton,
            m_initialLeaderboardPrizeInfoPosition};
}

TokenLeaderboardPromptContent::Panel TokenLeaderboardPromptContent::InfoPanel() const {
    return {LeaderboardInfoRootGO, LeaderboardInfoRootRT, LeaderboardInfoCloseButton,
            m_initialLeaderboardInfoPosition};
}

void TokenLeaderboardPromptContent::ShowLeaderboardPrizeInfo() {
    ShowPanel(PrizeInfoPanel(), m_PrizeInfoCloseToken, true);
}

// The click event's sender and arguments go unused; the signature is there so the method can be
// added to OnClick.
void TokenLeaderboardPromptContent::HideLeaderboardPrizeInfo(Engine::Object*,
                                                             const Tarsil::UGUI::UGUIInteractionEventArgs&) {
    HidePanel(PrizeInfoPanel(), m_PrizeInfoCloseToken);
}

void TokenLeaderboardPromptContent::ShowLeaderboardInfo() {
    ShowPanel(InfoPanel(), m_InfoCloseToken, false);
}

void TokenLeaderboardPromptContent::HideLeaderboardInfo(Engine::Object*,
                                                        const Tarsil::UGUI::UGUIInteractionEventArgs&) {
    HidePanel(InfoPanel(), m_InfoCloseToken);
}

// Places the panel below its rest, activates it and slides it up. prizeInfo picks which hide
// method the close button calls, and must match the panel and token passed in.
void TokenLeaderboardPromptContent::ShowPanel(const Panel& panel, Engine::ListenerToken& closeToken,
                                              bool prizeInfo) {
    // Without a rect there is nothing to slide, so the panel isn't activated and no listener is
    // added.
    if (!panel.rect) return;
    const float screen = static_cast<float>(Engine::Screen::height());
    // With a rest y of 40 and a screen 1000 high, the panel starts at -960 and rises to 40. It is
    // moved before it is activated, so it doesn't flash at its old place.
    panel.rect->SetAnchoredPosition({panel.rest.x, panel.rest.y - screen});
    if (panel.root) panel.root->SetActive(true);
    // One listener however often the panel is shown.
    if (panel.close && !closeToken)
        closeToken = prizeInfo ? panel.close->OnClick.Add(this, &C::HideLeaderboardPrizeInfo)
                               : panel.close->OnClick.Add(this, &C::HideLeaderboardInfo);
    // Stops a slide still under way on this rect, so two tweens don't drive its y at the same
    // time.
    Tweens::Kill(panel.rect);
    Engine::Tweening::MoveAnchoredY(panel.rect, panel.rest.y, PANEL_SLIDE_SECONDS)->SetEase(Ease::OutBack);
}

// Reverses ShowPanel. The close listener goes at once and not when the slide ends, so a second tap
// on the way down can't start another hide.
void TokenLeaderboardPromptContent::HidePanel(const Panel& panel, Engine::ListenerToken& closeToken) {
    if (panel.close && closeToken) panel.close->OnClick.Remove(closeToken);
    // Cleared even when there was nothing to remove, because ShowPanel adds a listener only while
    // the token is zero.
    closeToken = 0;
    if (!panel.rect) return;
    Tweens::Kill(panel.rect);
    const float screen = static_cast<float>(Engine::Screen::height());
    // Copied for the callback, which runs after this call has returned. The panel argument is a
    // temporary made by the caller and is gone by then, so capturing it by reference would dangle.
    auto root = panel.root;
    auto rect = panel.rect;
    const Engine::Vector2 rest = panel.rest;
    Engine::Tweening::MoveAnchoredY(panel.rect, rest.y - screen, PANEL_SLIDE_SECONDS)
        ->SetEase(Ease::InBack)
        ->OnComplete(Engine::Bound(this, [root, rect, rest] {
            // The root is switched off before the rect returns to its rest, so the jump back up
            // isn't seen.
            if (root) root->SetActive(false);
            rect->SetAnchoredPosition(rest);
        }));
}

// Covers a prompt closed while a panel is open or moving: listeners still attached are removed by
// token, and the slides are stopped before the base class disposes.
void TokenLeaderboardPromptContent::DisposeSelf() {
    if (LeaderboardPrizeInfoCloseButton && m_PrizeInfoCloseToken)
        LeaderboardPrizeInfoCloseButton->OnClick.Remove(m_PrizeInfoCloseToken);
    if (LeaderboardInfoCloseButton && m_InfoCloseToken)
        LeaderboardInfoCloseButton->OnClick.Remove(m_InfoCloseToken);
    // Zeroed so that a later hide or disposal doesn't try to remove the same listeners again.
    m_PrizeInfoCloseToken = m_InfoCloseToken = 0;
    if (LeaderboardPrizeInfoRootRT) Tweens::Kill(LeaderboardPrizeInfoRootRT);
    if (LeaderboardInfoRootRT) Tweens::Kill(LeaderboardInfoRootRT);
    BaseLottoUGUIContent::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI

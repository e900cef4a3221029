/*
 * Holds the bound fields of the token leaderboard's layout and the calls that open and close its
 * two panels. Outside code uses the fields directly and opens a panel with its Show method; the
 * matching Hide method is hooked to that panel's close button. Privately, both panels are
 * described by the same Panel struct, so one pair of methods animates them. Each panel has its own
 * listener token, which lets them open and close independently.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "framework/ui/UGUIInteractionEventArgs.h"
#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
}

namespace Vexlo::Lotto::UI {

class LeaderboardPrizeInfoCell;
class TokenLeaderboardElement;

// The token leaderboard's layout: the player's total, yesterday's winner, the ranking list with its
// chevrons, the buttons, and two panels (how the leaderboard works, the prize of each tier) that
// slide up over it and back down.
class TokenLeaderboardPromptContent : public BaseLottoUGUIContent {
public:
    // Used for both directions, up and down, of either panel.
    static constexpr float PANEL_SLIDE_SECONDS = 0.5f;

    // Ties the public fields below to their layout names; the private tokens are run-time state
    // and aren't bound.
    static void DescribeFields(Engine::FieldTable<TokenLeaderboardPromptContent>& fields);

    Engine::Color CashTextColor;
    Engine::Color TokenTextColor;
    std::shared_ptr<Engine::UI::RectTransform> Visuals;
    std::shared_ptr<Engine::UI::RectTransform> LeaderboardContainer;
    std::shared_ptr<Engine::UI::RectTransform> ScrollViewPort;
    std::shared_ptr<Engine::SceneObject> YesterdaysWinner;
    std::shared_ptr<Engine::SceneObject> NoWinners;
    std::shared_ptr<Engine::SceneObject> HiddenChevron;
    std::shared_ptr<Engine::SceneObject> Header;
    std::shared_ptr<Engine::SceneObject> Gems;
    std::shared_ptr<Engine::SceneObject> YesterdaysWinnerCashIcon;
    std::shared_ptr<Engine::SceneObject> YesterdaysWinnerTokenIcon;
    std::shared_ptr<Engine::UI::CanvasGroup> Chevron;
    // The member has the same name as its type, so within this class the type has to be written
    // with its namespace.
    std::shared_ptr<Engine::UI::ScrollRect> ScrollRect;
    std::shared_ptr<Engine::UI::Label> MyNameLbl;
    std::shared_ptr<Engine::UI::Label> MyTokenAmountLbl;
    std::shared_ptr<Engine::UI::Label> YesterdaysWinnerNameLbl;
    std::shared_ptr<Engine::UI::Label> YesterdaysWinnerWonLbl;
    std::shared_ptr<Engine::UI::Label> YesterdaysWinnerTokenAmountLbl;
    std::shared_ptr<Engine::UI::Label> NoWinnersYesterdayLbl;
    std::shared_ptr<Engine::UI::Label> NoWinnersLbl;
    std::shared_ptr<Engine::UI::Label> DailyTokenHeaderLbl;
    std::shared_ptr<Engine::UI::Label> DailyTokenSubheaderLbl;
    std::shared_ptr<Engine::UI::Label> TokenCopyLbl;
    std::shared_ptr<Engine::UI::Label> DailyTokenTotal2Lbl;
    std::shared_ptr<Engine::UI::Label> RankLbl;
    std::shared_ptr<Engine::UI::Label> NameLbl;
    std::shared_ptr<Engine::UI::Label> StatusLbl;
    std::shared_ptr<Engine::UI::Label> TotalTokensLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> CloseButton;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> InfoBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> RewardDetailsBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> PrizeDetailsBtn;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> BackToTopBtn;
    // Required by AssertEditorAssignments, unlike the prize cells below, which may be an empty
    // list.
    std::shared_ptr<TokenLeaderboardElement> TokenLeaderboardElementCopy;
    std::vector<std::shared_ptr<LeaderboardPrizeInfoCell>> LeaderboardPrizeInfoCells;
    std::shared_ptr<Engine::UI::Label> LeaderboardPrizeInfoHDRLbl;
    std::shared_ptr<Engine::UI::Label> LeaderboardPrizeInfoVexloStatusLbl;
    std::shared_ptr<Engine::UI::Label> LeaderboardPrizeInfoDailyRewardLbl;
    // The panel can't be closed by the player without this button, so it is a required field;
    // ShowPanel attaches the hide method to it.
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> LeaderboardPrizeInfoCloseButton;
    // The object that is switched on and off, while the rect below is what moves. If it is
    // missing, the panel still slides but isn't activated or deactivated.
    std::shared_ptr<Engine::SceneObject> LeaderboardPrizeInfoRootGO;
    // Needed for showing: ShowPanel returns at once when it is null.
    std::shared_ptr<Engine::UI::RectTransform> LeaderboardPrizeInfoRootRT;
    std::shared_ptr<Engine::SceneObject> LeaderboardInfoRootGO;
    std::shared_ptr<Engine::UI::RectTransform> LeaderboardInfoRootRT;
    std::shared_ptr<Engine::UI::Label> LeaderboardInfoHDRLbl;
    std::shared_ptr<Engine::UI::Label> LeaderboardInfoBodyLbl;
    std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> LeaderboardInfoCloseButton;
    // Where each panel rests while shown.
    Engine::Vector2 m_initialLeaderboardPrizeInfoPosition;
    // In the anchored coordinates of the panel's own rect. Only y is animated; x is set from here
    // when the panel is shown and again after it is hidden.
    Engine::Vector2 m_initialLeaderboardInfoPosition;

    // Calling this while the panel is already up replays the slide from below but doesn't add a
    // second close listener.
    void ShowLeaderboardPrizeInfo();
    // Takes the click event's arguments so it can serve as the close button's listener.
    void HideLeaderboardPrizeInfo(Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs& args);
    void ShowLeaderboardInfo();
    void HideLeaderboardInfo(Engine::Object* sender, const Tarsil::UGUI::UGUIInteractionEventArgs& args);

protected:
    void AssertEditorAssignments() override;
    void DisposeSelf() override;

private:
    // What the shared slide code needs to know about one panel. It holds shared pointers, so
    // copying it keeps the objects alive but doesn't duplicate them.
    struct Panel {
        std::shared_ptr<Engine::SceneObject> root;
        std::shared_ptr<Engine::UI::RectTransform> rect;
        std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton> close;
        // The position to slide up to, and the one restored once the panel is hidden.
        Engine::Vector2 rest;
    };
    Panel PrizeInfoPanel() const;
    Panel InfoPanel() const;
    // closeToken is taken by reference because the method stores the new listener's token in the
    // caller's member.
    void ShowPanel(const Panel& panel, Engine::ListenerToken& closeToken, bool prizeInfo);
    // Must be given the same token member that ShowPanel filled for this panel; otherwise the
    // wrong listener, or none, is removed.
    void HidePanel(const Panel& panel, Engine::ListenerToken& closeToken);

    // Zero means the panel's close button has no listener from this class. A nonzero token lasts
    // from showing the panel until it is hidden or the content is disposed.
    Engine::ListenerToken m_PrizeInfoCloseToken = 0;
    Engine::ListenerToken m_InfoCloseToken = 0;
};

}  // namespace Vexlo::Lotto::UI

/*
 * Raises clicks on lobby tiles and checks what each action type leads to: a path start, the
 * registration modal, a deep link, a "Coming Soon" dialog or the pop-out tile. The fixture
 * replaces the registration modal, and the base class records the paths started and the events
 * tracked, so the results are read from those lists. Whether the lobby's listeners are on is the
 * recurring check: they are off until the entrance chain ends, go off again when a click leaves
 * the lobby, and stay on when it does not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/screen/ViewAppLobbyContent.h"
#include "lobby/screen/tests/LobbyTestSupport.h"
#include "lobby/tiles/AppLobbyInteractive2x2Tile.h"
#include "server/data/GenericErrorDataVO.h"

namespace {

using namespace LobbyTesting;
using CompleteWhen = ShowAppLobbyCommand::CompleteCommandEvent;

class TileActionsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Keeps the callback that the lobby passes in, so a test can play the part of a finished
        // registration by calling it.
        ViewAppLobbyController::SetRegistrationModalFactory(
            [this](bool isGiftPack, std::function<void()> onRegistered) {
                registrationGiftPackFlags.push_back(isGiftPack);
                onRegistrationComplete = std::move(onRegistered);
                return Make<ScreenTesting::TestModal>(Engine::Vector2{0, 0});
            });
        SetUserType(1);
    }
    // The suffix is the tile's name in capitals with underscores for blanks: "Power Match" is
    // counted under MAINMENU_TILE_CLICK_POWER_MATCH.
    int TileClicks(const std::string& trackingSuffix) const {
        return static_cast<int>(
            std::count(events.begin(), events.end(), "MAINMENU_TILE_CLICK_" + trackingSuffix));
    }
    std::vector<bool> registrationGiftPackFlags;
    std::function<void()> onRegistrationComplete;
};

TEST_F(TileActionsTest, ClicksBeforeTheEntranceChainHasEndedDoNothing) {
    auto command = Make<ShowAppLobbyCommand>();
    command->CompleteCommandOn(CompleteWhen::OnShowLobby);
    auto lobby = ShowLobby(command);
    ASSERT_TRUE(lobby);
    ASSERT_FALSE(lobby->AreListenersOn());
    // Click invokes the tile's event directly, without any input handling, so nothing happens only
    // because the lobby has not subscribed yet.
    Click(TileNamed(*lobby, "Lucky Lines"));
    // Longer than the 0.8 s colour transition, so a path wrongly set off by the click would have
    // started by now.
    Advance(1.0);
    EXPECT_TRUE(startedPaths.empty());
    EXPECT_EQ(TileClicks("LUCKY_LINES"), 0);
    RunUntil([&] { return lobby->AreListenersOn(); }, 3.0);
    ASSERT_TRUE(lobby->AreListenersOn());
    Click(TileNamed(*lobby, "Lucky Lines"));
    EXPECT_EQ(TileClicks("LUCKY_LINES"), 1);
}

TEST_F(TileActionsTest, ADirectLinkPlaysTheColourTransitionForEightTenthsThenStartsThePath) {
    auto lobby = ShowLobby();
    ASSERT_TRUE(lobby);
    auto tile = TileNamed(*lobby, "Lotto Classic");
    Click(tile);
    // The listeners go off in the click itself, which keeps a second tap from starting another
    // path during the transition.
    EXPECT_FALSE(lobby->AreListenersOn());
    EXPECT_EQ(TileClicks("LOTTO_CLASSIC"), 1);
    const auto& content = *lobby->Content();
    Advance(0.75);
    EXPECT_TRUE(startedPaths.empty());
    // 0.75 s and 0.1 s bracket the 0.8 s transition: no path before it, exactly one after it.
    Advance(0.1);
    ASSERT_EQ(startedPaths.size(), 1u);
    EXPECT_EQ(startedPaths[0]->PathId, 2010);
    EXPECT_EQ(startedPaths[0]->PathName, std::optional<std::string>("Lotto Classic"));
    EXPECT_EQ(startedPaths[0]->Orientation, std::optional<std::string>("portrait"));
    EXPECT_FALSE(startedPaths[0]->IsGiftPack);
    // When the path starts, the colour still covers the whole screen, opaque and centred, and so
    // hides the change of screens.
    EXPECT_FLOAT_EQ(content.TileSelectPlayOutCanvasGroup->alpha(), 1);
    EXPECT_EQ(content.TileSelectPlayOutRectTransform->sizeDelta(), content.ScreenSize());
    EXPECT_EQ(content.TileSelectPlayOutRectTransform->anchoredPosition(), content.ScreenCenter());
}

TEST_F(TileActionsTest, AGuestGetsTheRegistrationModalAndThePathDoesNotStart) {
    // Overrides the fixture's type 1 before the lobby is shown; type 0 is the guest.
    SetUserType(0);
    auto lobby = ShowLobby();
    ASSERT_TRUE(lobby);
    Click(TileNamed(*lobby, "Lucky Lines"));
    RunUntilNetwork([&] { return Active("UGUI MODAL") != nullptr; });
    // Well past the transition, so this shows that the path was dropped and not merely delayed.
    Advance(2.0);
    EXPECT_TRUE(startedPaths.empty());
    EXPECT_EQ(registrationGiftPackFlags, std::vector<bool>{false});
    EXPECT_TRUE(std::dynamic_pointer_cast<ScreenTesting::TestModal>(Active("UGUI MODAL")));
    EXPECT_TRUE(lobby->AreListenersOn());
    EXPECT_TRUE(Engine::Log::Contains("HandleTileActionTypeDirectLink aborted: Registration required."));
    EXPECT_EQ(TileClicks("LUCKY_LINES"), 1);
    // Once registered, the lobby is shown again.
    ASSERT_TRUE(onRegistrationComplete);
    onRegistrationComplete();
    // The reload needs served network for its requests and engine time for its intro. Settle
    // alternates the two, where either wait alone would stall.
    Settle([&] { return Lobby() && Lobby() != lobby && Lobby()->AreListenersOn(); });
    EXPECT_EQ(server->Http().CountOn("api/2.0/lotto/load-lobby"), 2u);
}

// The click is tracked before the action is decided, so it counts even when nothing follows. The
// listeners stay on and the player can go on tapping.
TEST_F(TileActionsTest, CompletedOrLockedTilesAndUnknownDeepLinksOnlyTrackTheClick) {
    AppContent::SetKenoPathStarter([] {});
    struct Case {
        const char* tile;
        const char* tracked;
    };
    const Case cases[] = {
        {"Daily Scratch", "DAILY_SCRATCH"},  // completed direct link
        {"Power Match", "POWER_MATCH"},      // locked direct link, a blank in its name
        {"Nowhere Prize", "NOWHERE_PRIZE"},  // a deep link to a location nothing handles
    };
    ScriptLobby(LobbyAnswer(
        "[" + Tile(1, "Daily Scratch", "standard", "directLink", R"(, "completed": true, "played": true)") +
        "," + Tile(2, "Power Match", "powerMatch", "directLink", R"(, "locked": true, "unlocked": false)") +
        "," + Tile(3, "Nowhere Prize", "standard", "deeplink", R"(, "deeplinkLocation": "nowherePrize")") +
        "]"));
    auto lobby = ShowLobby();
    ASSERT_TRUE(lobby);
    for (const auto& c : cases) {
        // Clearing the log for each case leaves just the last one's lines for the check after the
        // loop, so the unknown deep link has to stay last in the table.
        Engine::Log::Clear();
        Click(TileNamed(*lobby, c.tile));
        Advance(1.0);
        EXPECT_TRUE(startedPaths.empty()) << c.tile;
        EXPECT_TRUE(lobby->AreListenersOn()) << c.tile;
        EXPECT_EQ(TileClicks(c.tracked), 1) << c.tile;
    }
    EXPECT_TRUE(Engine::Log::Contains("unknown deep-link location 'nowherePrize'"));
}

TEST_F(TileActionsTest, AKnownDeepLinkLeavesTheLobbyThroughTheDeepLinkHandling) {
    int kenoStarts = 0;
    AppContent::SetKenoPathStarter([&] { ++kenoStarts; });
    ScriptLobby(LobbyAnswer(
        "[" + Tile(1, "Keno Now", "standard", "deeplink", R"(, "deeplinkLocation": "keno_path")") + "," +
        Tile(2, "Done", "standard", "deeplink", R"(, "deeplinkLocation": "keno_path", "completed": true)") +
        "]"));
    auto lobby = ShowLobby();
    ASSERT_TRUE(lobby);
    // The completed tile goes first because the working link turns the listeners off, and a later
    // click would then do nothing for the wrong reason.
    Click(TileNamed(*lobby, "Done"));
    Frames(2);
    EXPECT_EQ(kenoStarts, 0);
    EXPECT_TRUE(lobby->AreListenersOn());
    Click(TileNamed(*lobby, "Keno Now"));
    RunUntil([&] { return kenoStarts > 0; }, 1.0);
    EXPECT_EQ(kenoStarts, 1);
    EXPECT_FALSE(lobby->AreListenersOn());
}

TEST_F(TileActionsTest, AnUnsupportedActionShowsComingSoon) {
    ScriptLobby(LobbyAnswer("[" + Tile(1, "Odd", "standard", "sparkle") + "]"));
    auto lobby = ShowLobby();
    ASSERT_TRUE(lobby);
    const size_t before = AppContent::Instance()->DialogRequests().size();
    Click(TileNamed(*lobby, "Odd"));
    // No frame runs between the click and this check, so the dialog has to be requested within the
    // click.
    ASSERT_EQ(AppContent::Instance()->DialogRequests().size(), before + 1);
    const auto& request = AppContent::Instance()->DialogRequests().back();
    EXPECT_EQ(request.kind, AppContent::DialogRequest::Kind::Generic);
    EXPECT_EQ(request.vo->HeaderKey, "Coming Soon");
    EXPECT_EQ(request.vo->MessageKey, "This feature is not yet supported.");
    EXPECT_EQ(request.vo->ActionKeyOne, "Close");
    EXPECT_TRUE(Engine::Log::Contains("actionType='sparkle' is unsupported."));
    EXPECT_TRUE(lobby->AreListenersOn());
}

TEST_F(TileActionsTest, APopoutClickScrollsThePopoutTileInOnceAndItsCloseScrollsItAway) {
    auto lobby = ShowLobby();
    ASSERT_TRUE(lobby);
    const auto& content = *lobby->Content();
    Click(TileNamed(*lobby, "Big Spin"));
    auto popout = content.InteractiveTile();
    ASSERT_TRUE(popout);
    EXPECT_EQ(popout->Data()->ActionType, std::optional<std::string>("directLink"));
    // The row starts scrolled away from its left end, where the pop-out sits, and glides to 0. It
    // is still on its way after 0.3 s and has arrived after 0.65 s.
    EXPECT_GT(content.CenterScrollRect->horizontalNormalizedPosition(), 0);
    Advance(0.3);
    EXPECT_GT(content.CenterScrollRect->horizontalNormalizedPosition(), 0);
    Advance(0.35);
    EXPECT_NEAR(content.CenterScrollRect->horizontalNormalizedPosition(), 0, 1e-4);
    // A second pop-out click keeps the one shown.
    Click(TileNamed(*lobby, "Big Spin"));
    // The same pointer means that the second click neither built a new tile nor replaced the
    // first.
    EXPECT_EQ(content.InteractiveTile(), popout);
    popout->OnClose.Invoke(popout.get(), Engine::EventArgs::Empty);
    // Scrolling by hand is locked while the pop-out glides out. After 0.65 s the tile is gone, its
    // container is inactive and the scroll works again.
    EXPECT_FALSE(content.CenterScrollRect->enabled());
    Advance(0.65);
    EXPECT_FALSE(content.InteractiveTile());
    EXPECT_TRUE(content.CenterScrollRect->enabled());
    EXPECT_FALSE(content.InteractiveTileContainer->sceneObject()->activeSelf());
}

}  // namespace

/*
 * Brings the player into the lobby: gets the tiles, then the layout, builds the screen from both
 * and shows it. Tiles are filtered by time and numbered as they arrive, and sorted just before the
 * screen is made. Stored cheat data can stand in for either load. From then on the screen's events
 * drive the flow, from the play-in through a chain of entrance popups to the tile clicks.
 * Depending on m_CompleteCommandWhen, the command completes when the screen has loaded or when the
 * chain ends; a failed load disposes it without completing.
 */
#include "lobby/ShowAppLobbyCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/command/SequentialCommand.h"
#include "framework/content/ContentManager.h"
#include "framework/data/FieldTableSerialization.h"
#include "framework/util/ColorUtil.h"
#include "lobby/AppLobbyLoadFailure.h"
#include "lobby/LoadAppLobbyDataCommand.h"
#include "lobby/LoadAppLobbyLayoutCommand.h"
#include "lobby/RichTextEscape.h"
#include "lobby/entrance/EntranceScreens.h"
#include "lobby/entrance/ShowLottoVictoryModalCommand.h"
#include "lobby/entrance/ShowPartialWinsCommand.h"
#include "lobby/entrance/ShowRewardsSpinWheelPopupCommand.h"
#include "lobby/entrance/ShowRewardsWelcomeTokensCommand.h"
#include "lobby/entrance/ShowTileCompletionModalCommand.h"
#include "lobby/entrance/ShowTokenBonusCommand.h"
#include "lobby/entrance/ShowUnlockedTilesCommand.h"
#include "lobby/records/AppLobbyLayoutSRVO.h"
#include "lobby/records/AppLobbySRVO.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/records/LobbyCompletionVO.h"
#include "lobby/records/UnlockProgressVO.h"
#include "lobby/records/WelcomeTokensVO.h"
#include "lobby/screen/AppLobbyInitDataVO.h"
#include "lobby/screen/ViewAppLobbyController.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "path/engine/PathCompletionBonusVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

using Tarsil::System::DateTime;

int32_t ShowAppLobbyCommand::LAUNCH_COUNT = 0;

// Shared by all commands: data stored once by the JSON constructor is also used by later commands
// made with the default constructor, until it is replaced or an engine reset clears it.
std::shared_ptr<Data::AppLobbySRVO> ShowAppLobbyCommand::m_CheatLobbyData;
std::shared_ptr<Data::AppLobbyLayoutSRVO> ShowAppLobbyCommand::m_CheatLobbyLayoutData;

const Engine::OnEngineReset ShowAppLobbyCommand::sz_Reset{[] {
    LAUNCH_COUNT = 0;
    m_CheatLobbyData.reset();
    m_CheatLobbyLayoutData.reset();
}};

ShowAppLobbyCommand::ShowAppLobbyCommand() {
    UseCheatData(*this);
}

// Cheat data is not applied here. The ids are matched against TileID in ShowLobby.
ShowAppLobbyCommand::ShowAppLobbyCommand(std::vector<int32_t> completedPathIds)
    : m_CompletedPathIds(std::move(completedPathIds)) {}

// An empty string leaves its half alone, so data stored earlier for that half stays and is still
// used.
ShowAppLobbyCommand::ShowAppLobbyCommand(const std::string& lobbyJson, const std::string& layoutJson) {
    if (!lobbyJson.empty()) {
        m_CheatLobbyData = Make<Data::AppLobbySRVO>();
        m_CheatLobbyData->Serialization()->DeserializeFromJSONString(lobbyJson);
        Engine::Log::Info("<color=#ff0000>Lobby Stored Cheat Tile Data</color>");
    }
    if (!layoutJson.empty()) {
        m_CheatLobbyLayoutData = Make<Data::AppLobbyLayoutSRVO>();
        m_CheatLobbyLayoutData->Serialization()->DeserializeFromJSONString(layoutJson);
        Engine::Log::Info("<color=#ff0000>Lobby Stored Cheat Layout Data</color>");
    }
    UseCheatData(*this);
}

// The two halves are independent: with only tiles stored, the layout is still loaded. Stored tiles
// go through the same two steps as a server answer.
void ShowAppLobbyCommand::UseCheatData(ShowAppLobbyCommand& command) {
    if (m_CheatLobbyData) {
        Engine::Log::Info("<color=#ff0000>Lobby Used Cheat Tile Data</color>");
        command.TakeTiles(*m_CheatLobbyData);
        command.RecordUnlockProgress();
        command.m_SkipLoadLobby = true;
    }
    if (m_CheatLobbyLayoutData) {
        Engine::Log::Info("<color=#ff0000>Lobby Used Cheat Layout Data</color>");
        command.m_MainTileLayout = m_CheatLobbyLayoutData->MainTileLayout;
        command.m_SkipLoadLobbyLayout = true;
    }
}

// Splits the day-parting tiles by the clock. With a 60 second buffer, a tile set for 10:00 to
// 11:00 goes to Timed at 09:59, to Kept at 10:30, and to neither list from 10:59 on. Other types
// are kept whatever their times, and both lists follow the input's order.
ShowAppLobbyCommand::Filtered ShowAppLobbyCommand::DayPartingFilter(const Tiles& mainTiles, DateTime now,
                                                                    int32_t bufferSeconds) {
    // The sign is ignored: -30 and 30 both close a tile 30 seconds before its end.
    const auto buffer = Tarsil::System::TimeSpan::FromSeconds(std::abs(static_cast<double>(bufferSeconds)));
    Filtered out;
    for (const auto& tile : mainTiles) {
        // Dropping null entries here is what lets the later loops over m_MainTiles use each tile
        // unchecked.
        if (!tile) continue;
        if (tile->Type != AppLobbyTileConstants::TILE_TYPE_DAY_PARTING) {
            out.Kept.push_back(tile);
        } else if (tile->StartTime > now) {
            out.Timed.push_back(tile);
        } else if (tile->StartTime < now && now < tile->EndTime - buffer) {
            out.Kept.push_back(tile);
        }
    }
    return out;
}

void ShowAppLobbyCommand::TakeTiles(const Data::AppLobbySRVO& response) {
    m_SidebarTiles = response.SidebarTiles;
    m_TimedMainTiles.clear();
    const auto& appData = AppContent::Instance()->AppData;
    // Without app data or config the buffer is 0 and a timed tile stays until its end time.
    const int32_t buffer = appData && appData->Config ? appData->Config->TimedTileBuffer() : 0;
    auto filtered = DayPartingFilter(response.MainTiles, DateTime::UtcNow(), buffer);
    m_MainTiles = std::move(filtered.Kept);
    m_TimedMainTiles = std::move(filtered.Timed);
    // Index is the place in the server's order after filtering. It must be set before ShowLobby
    // sorts the list, since the overlay of a completed tile is placed by it, over the slot the
    // tile held.
    for (size_t i = 0; i < m_MainTiles.size(); ++i)
        m_MainTiles[i]->Index = static_cast<int32_t>(i);
    m_PartialWins = response.PartialWins;
    m_LobbyCompletion = response.LobbyCompletion;
    m_WelcomeTokens = response.WelcomeTokens;
    m_IsLobbyComplete = response.IsLobbyComplete;
}

void ShowAppLobbyCommand::RecordUnlockProgress() const {
    const auto& store = AppContent::Instance()->AppLobbyTileProgressController;
    if (!store) return;
    for (const auto* list : {&m_MainTiles, &m_SidebarTiles})
        for (const auto& tile : *list)
            if (tile && tile->UnlockProgressMax != 0)
                store->SetPreviousProgress(Make<Data::UnlockProgressVO>(
                    tile->Name.value_or(""), tile->UnlockProgressValue, tile->UnlockProgressMax));
}

void ShowAppLobbyCommand::ExecuteActual() {
    if (m_SkipLoadLobby)
        LoadLayout();
    else
        LoadLobby();
}

void ShowAppLobbyCommand::Fail(int32_t errorCode) {
    // The fatal error (or, after the logout code, the logout prompt) leads on; the caller's
    // sequence does not.
    AppLobbyLoadFailure::Show(errorCode);
    Dispose();
}

void ShowAppLobbyCommand::LoadLobby() {
    auto load = Make<LoadAppLobbyDataCommand>();
    load->OnComplete().Add(this, [this, load] {
        auto response = load->Response;
        if (!response || response->ErrorCode != 0) {
            Fail(response ? response->ErrorCode : -1);
            return;
        }
        // Fills the lists that RecordUnlockProgress reads, so it has to come first.
        TakeTiles(*response);
        RecordUnlockProgress();
        LoadLayout();
    });
    load->Execute();
}

void ShowAppLobbyCommand::LoadLayout() {
    if (m_SkipLoadLobbyLayout) {
        ShowLobby();
        return;
    }
    auto load = Make<LoadAppLobbyLayoutCommand>();
    // The layout command shows the failure itself.
    load->OnLoadFailed.Add(this, [this] { Dispose(); });
    load->OnComplete().Add(this, [this, load] {
        // Response needs no check, because the layout command completes only after setting it from
        // an accepted answer.
        m_MainTileLayout = load->Response->MainTileLayout;
        ShowLobby();
    });
    load->Execute();
}

void ShowAppLobbyCommand::ShowLobby() {
    auto app = AppContent::Instance();
    Tiles completed;
    // Collected in the order of the ids, not of the tiles. An id without a kept main tile, for
    // instance one the time filter removed, adds nothing.
    for (int32_t id : m_CompletedPathIds)
        for (const auto& tile : m_MainTiles)
            if (tile->TileID == id) completed.push_back(tile);
    // Decides the slots, since the layout pairs the i-th tile with the i-th slot. Being stable, it
    // keeps tiles that compare equal in the server's order.
    std::stable_sort(m_MainTiles.begin(), m_MainTiles.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });

    bool firstDailyLaunch = false;
    if (const auto& user = app->UserData(); user && user->IsFirstDailyLaunch()) {
        // While the user's flag is set, the first lobby sees a count of 0 and gets true, the next
        // sees 1 and gets false.
        firstDailyLaunch = LAUNCH_COUNT == 0;
        ++LAUNCH_COUNT;
    }
    app->ShowNavbar();

    auto initData = Make<AppLobbyInitDataVO>(m_MainTiles, completed, m_SidebarTiles, m_MainTileLayout,
                                             m_TimedMainTiles, firstDailyLaunch);
    auto screen = Make<ViewAppLobbyController>(initData);
    m_AppLobbyController = screen;

    const bool completeOnShow = m_CompleteCommandWhen == CompleteCommandEvent::OnShowLobby;
    // Weak, because the chain can outlast this command; a strong reference in the screen's
    // listener would keep the command alive with it.
    std::weak_ptr<ShowAppLobbyCommand> weakSelf =
        std::static_pointer_cast<ShowAppLobbyCommand>(shared_from_this());
    if (completeOnShow) {
        // The token is known only once Add returns, after the lambda has been built, so the lambda
        // reads it through a shared holder.
        auto token = std::make_shared<Engine::ListenerToken>(0);
        *token = screen->OnLoadContentSuccess.Add(this, [this, token, screen = std::weak_ptr(screen)] {
            // Removed before completing, so a repeated load event does not complete the command
            // twice.
            if (auto s = screen.lock()) s->OnLoadContentSuccess.Remove(*token);
            CompleteCommand();
        });
    }

    // What follows the play-in belongs to the screen, so that it still runs after this command
    // completed on the screen's load: the entrance chain, then the tile clicks, then (waiting
    // callers) this command's completion.
    auto partialWins = m_PartialWins;
    // These are locals because DisposeSelf resets the members, possibly before the play-in ends. A
    // missing completion record becomes an empty one, so the popups below are handed a record
    // either way.
    auto completion = m_LobbyCompletion ? m_LobbyCompletion : Make<Data::LobbyCompletionVO>();
    auto welcome = m_WelcomeTokens;
    const bool lobbyComplete = m_IsLobbyComplete;
    // The screen stores the lambdas that use this; a strong pointer in them would make the screen
    // keep itself alive.
    std::weak_ptr<ViewAppLobbyController> weakScreen = screen;
    auto playInToken = std::make_shared<Engine::ListenerToken>(0);
    *playInToken = screen->OnPlayInComplete.Add(screen.get(), [=] {
        auto lobby = weakScreen.lock();
        if (!lobby) return;
        lobby->OnPlayInComplete.Remove(*playInToken);
        auto appContent = AppContent::Instance();
        // Commands run in the order they are appended. The completion listener is added before
        // Execute, so it is in place even if the steps finish at once.
        auto chain = Make<Tarsil::Command::SequentialCommand>();
        for (const auto& bonus : appContent->DumpTilePathCompletions())
            chain->AppendCommand(Make<ShowTileCompletionModalCommand>(bonus));
        chain->AppendCommand(Make<ShowPartialWinsCommand>(partialWins));
        chain->AppendCommand(Make<ShowTokenBonusCommand>(completion, std::string("landscape")));
        chain->AppendCommand(Make<ShowUnlockedTilesCommand>());
        if (lobbyComplete) chain->AppendCommand(Make<ShowLottoVictoryModalCommand>(completion, lobby));
        const auto& appData = appContent->AppData;
        const float delay = appData && appData->Config ? appData->Config->WelcomeTokensAutoHideDelay() : 0.0f;
        // Appended even without a welcome record, then with 0 tokens and an empty text.
        chain->AppendCommand(Make<ShowRewardsWelcomeTokensCommand>(
            welcome ? welcome->Tokens : 0, welcome ? welcome->Description.value_or("") : "", delay));
        // The VIP step is left out when no factory is set or when the factory returns no command.
        if (const auto& vip = EntranceScreens::VIPModalCommand())
            if (auto command = vip(true, false, true)) chain->AppendCommand(command);
        chain->AppendCommand(Make<ShowRewardsSpinWheelPopupCommand>());
        // Tile clicks are switched on here unless the lobby is complete. Screen and command are
        // each checked for being gone or disposed, since either may end while popups are still
        // showing.
        chain->OnComplete().Add([weakScreen, weakSelf, lobbyComplete, completeOnShow] {
            if (auto shown = weakScreen.lock(); shown && !lobbyComplete && !shown->IsDisposed())
                shown->AddListeners();
            if (auto self = weakSelf.lock(); self && !completeOnShow && !self->IsDisposed())
                self->CompleteCommand();
        });
        appContent->ShowNavbar();
        chain->Execute();
    });
    auto exitToken = std::make_shared<Engine::ListenerToken>(0);
    *exitToken = screen->OnExit.Add(screen.get(), [weakScreen, exitToken] {
        // Takes the listener off first, so the navbar is hidden here for the first exit only.
        if (auto lobby = weakScreen.lock()) lobby->OnExit.Remove(*exitToken);
        AppContent::Instance()->HideNavbar();
    });
    // A screen that goes before it has played in never starts the chain: a waiting caller goes on.
    if (!completeOnShow)
        screen->OnControllerDisposed.Add(this, [this] {
            // Once the play-in has set m_ChainStarted, completing is left to the end of the chain.
            if (State() == Tarsil::Command::CommandStateEnum::EXECUTING && !m_ChainStarted) CompleteCommand();
        });
    screen->OnPlayInComplete.Add(this, [this] { m_ChainStarted = true; });

    // Comes after the listeners are in place, so that events raised while the screen is being
    // shown reach them.
    if (const auto& manager = app->ContentManager) manager->Show(screen, true);
    app->TrackAppLobbyLoad();
    for (const auto& tile : m_MainTiles)
        app->SetColorForTileId(tile->TileID, tile->LoaderBackgroundColor);
}

namespace {
// The name is escaped because the line carries color tags of its own, which a "<" in the name
// could otherwise disturb.
std::string ColorLine(const char* lead, const Data::AppLobbyTileDataVO& tile, const Engine::Color& color) {
    const std::string hex = Tarsil::Util::ColorUtil::ColorToHex32(color).substr(2);  // without "0x"
    return fmt::format(
        "{}TileId='{}', Name='{}', Color='RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})', <color=#{}>COLOR "
        "SAMPLE</color>",
        lead, tile.TileID, EscapeRichText(tile.Name.value_or("")), color.r, color.g, color.b, color.a, hex);
}
}  // namespace

void ShowAppLobbyCommand::LogTileColor(const Data::AppLobbyTileDataVO& tile) {
    Engine::Log::Info(ColorLine("Color Extracted for ", tile, tile.LoaderBackgroundColor));
    // The color registered for the id may differ from the tile's own; only then is a second line
    // logged, with the color in effect.
    const Engine::Color effective = AppContent::Instance()->GetColorForTileId(tile.TileID);
    if (effective != tile.LoaderBackgroundColor)
        Engine::Log::Info(ColorLine("-> Color Override for ", tile, effective));
}

// Lets go of the tiles and records. The play-in listener is not affected, as it works on the
// copies made in ShowLobby.
void ShowAppLobbyCommand::DisposeSelf() {
    m_MainTiles.clear();
    m_SidebarTiles.clear();
    m_TimedMainTiles.clear();
    m_MainTileLayout.clear();
    m_PartialWins.reset();
    m_LobbyCompletion.reset();
    m_WelcomeTokens.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"
#include "framework/system/DateTime.h"

namespace Engine {
class OnEngineReset;
}
namespace Vexlo::Lotto::Data {
class AppLobbyLayoutDataVO;
class AppLobbyLayoutSRVO;
class AppLobbySRVO;
class AppLobbyTileDataVO;
class LobbyCompletionVO;
class PartialWinDataVO;
class WelcomeTokensVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::AppLobby {

class ViewAppLobbyController;

// Builds and shows the lobby every time the player enters it: loads the tiles and the layout,
// holds back or drops day-parted tiles by the clock, records each tile's unlock progress, shows a
// new lobby screen (forced) and, once it has played in, runs the entrance chain; tile clicks come on
// when the chain ends, unless the lobby is complete. A failed load shows the fatal error and ends
// the command without completing. The lobby is never updated in place: a refresh is a new run.
class ShowAppLobbyCommand : public Tarsil::Command::AbstractCommand {
public:
    enum class CompleteCommandEvent : int32_t { OnEverythingComplete = 0, OnShowLobby = 1 };
    using Tiles = std::vector<std::shared_ptr<Data::AppLobbyTileDataVO>>;
    using Layout = std::vector<std::shared_ptr<Data::AppLobbyLayoutDataVO>>;

    // Lobby shows on the first launch of a day in this run; never reset while the app runs.
    static int32_t LAUNCH_COUNT;

    ShowAppLobbyCommand();
    explicit ShowAppLobbyCommand(std::vector<int32_t> completedPathIds);
    // Developer tiles and layout (JSON texts; an empty text leaves that part to the server), kept
    // for every later plain show of the run.
    ShowAppLobbyCommand(const std::string& lobbyJson, const std::string& layoutJson);

    void CompleteCommandOn(CompleteCommandEvent when) { m_CompleteCommandWhen = when; }

    // The day-parting filter over the main tiles at one reading of the clock, with the buffer
    // taken as its absolute value: kept tiles, and the ones that start later.
    struct Filtered {
        Tiles Kept;
        Tiles Timed;
    };
    static Filtered DayPartingFilter(const Tiles& mainTiles, Tarsil::System::DateTime now,
                                     int32_t bufferSeconds);

    // Diagnostics: logs the tile's colour from the server and, when the app context's colour for the
    // tile differs (a configured override), that one too.
    static void LogTileColor(const Data::AppLobbyTileDataVO& tile);

    // The screen this run made; none before the layout has loaded.
    std::shared_ptr<ViewAppLobbyController> AppLobbyController() const { return m_AppLobbyController.lock(); }
    const Tiles& MainTiles() const { return m_MainTiles; }
    const Tiles& TimedMainTiles() const { return m_TimedMainTiles; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void TakeTiles(const Data::AppLobbySRVO& response);
    void RecordUnlockProgress() const;
    void LoadLobby();
    void LoadLayout();
    void ShowLobby();
    void Fail(int32_t errorCode);
    static void UseCheatData(ShowAppLobbyCommand& command);

    // The developer's tiles and layout, kept for the run once given.
    static std::shared_ptr<Data::AppLobbySRVO> m_CheatLobbyData;
    static std::shared_ptr<Data::AppLobbyLayoutSRVO> m_CheatLobbyLayoutData;
    static const Engine::OnEngineReset sz_Reset;

    std::vector<int32_t> m_CompletedPathIds;
    std::weak_ptr<ViewAppLobbyController> m_AppLobbyController;
    Tiles m_SidebarTiles;
    Tiles m_MainTiles;
    Layout m_MainTileLayout;
    Tiles m_TimedMainTiles;
    std::shared_ptr<Data::PartialWinDataVO> m_PartialWins;
    std::shared_ptr<Data::LobbyCompletionVO> m_LobbyCompletion;
    std::shared_ptr<Data::WelcomeTokensVO> m_WelcomeTokens;
    bool m_IsLobbyComplete = false;
    bool m_SkipLoadLobby = false;
    bool m_SkipLoadLobbyLayout = false;
    bool m_ChainStarted = false;
    CompleteCommandEvent m_CompleteCommandWhen = CompleteCommandEvent::OnEverythingComplete;
};

}  // namespace Vexlo::Lotto::AppLobby

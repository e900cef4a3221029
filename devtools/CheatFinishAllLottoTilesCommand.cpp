/*
 * Drives the lobby's tiles to their end through nested commands: the outer one runs loader, lobby
 * load, play-through and lobby display in sequence, the middle one builds a second sequence from
 * the tile list, and the innermost alternates a load call and a play call for one tile. The outer
 * command creates the tile list empty and shares it by pointer with the load and play steps, so
 * the load has to come first. Control returns by completion: a tile completes on success and on
 * error alike, so one failing tile doesn't stop those behind it.
 */
#include "devtools/CheatFinishAllLottoTilesCommand.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/command/SequentialCommand.h"
#include "framework/net/RESTServiceEventArgs.h"
#include "lobby/LoadAppLobbyDataCommand.h"
#include "lobby/ShowAppLobbyCommand.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/records/PlayTileServiceResponseVO.h"
#include "path/data/GameDataVO.h"
#include "path/data/LottoCardGameDataVO.h"
#include "path/engine/PathDataVO.h"
#include "path/load/AppLobbyTileLoadPathService.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "server/net/services/PlayTileService.h"
#include "shell/postlogin/HideLoaderCommand.h"

namespace Vexlo::Lotto::AppLobby {

using Data::PlayTileServiceResponseVO;
using Tarsil::Command::SequentialCommand;

void CheatFinishAllLottoTilesCommand::ExecuteActual() {
    m_StartTime = static_cast<float>(Engine::Time::realtimeSinceStartup());
    auto tiles = std::make_shared<CheatPlayAllTilesCommand::TileList>();
    m_Sequence = Make<SequentialCommand>();
    // The loader covers both the load and the play-through, so hiding it has to stay behind them.
    m_Sequence->AppendCommand(Make<Command::ShowLoaderCommand>(LOADER_MESSAGE, nullptr));
    m_Sequence->AppendCommand(Make<LoadAppLobbyDataCommand>(tiles));
    m_Sequence->AppendCommand(Make<CheatPlayAllTilesCommand>(tiles));
    m_Sequence->AppendCommand(Make<Command::HideLoaderCommand>());
    m_Sequence->AppendCommand(Make<ShowAppLobbyCommand>());
    // Attached before Execute, so a sequence that finishes within that call is still noticed.
    m_Sequence->OnComplete().Add(this, &CheatFinishAllLottoTilesCommand::HandleSequenceOnComplete);
    m_Sequence->Execute();
}

void CheatFinishAllLottoTilesCommand::HandleSequenceOnComplete() {
    // Dropped before completing, so a later DisposeSelf finds no sequence and leaves the finished
    // one alone.
    m_Sequence.reset();
    const double elapsed = Engine::Time::realtimeSinceStartup() - m_StartTime;
    Engine::Log::Error(fmt::format("Finish All Lotto Tiles cheat completed in {0} seconds", elapsed));
    CompleteCommand();
}

void CheatFinishAllLottoTilesCommand::DisposeSelf() {
    // The exchange empties the member before Dispose runs, so a nested or repeated call finds
    // nothing left to dispose.
    if (auto sequence = std::exchange(m_Sequence, nullptr)) sequence->Dispose();
    AbstractCommand::DisposeSelf();
}

void CheatPlayAllTilesCommand::ExecuteActual() {
    m_Sequence = Make<SequentialCommand>();
    // A null list or null entries add no command; the sequence may then be empty but is still
    // executed, since only its completion handler completes this command.
    if (m_MainTilesList)
        for (const auto& tile : *m_MainTilesList)
            if (tile)
                m_Sequence->AppendCommand(Make<CheatPlayPathTileCommand>(Make<Data::PathDataVO>(
                    tile->TileID, tile->Name, tile->LogoImagePath, tile->Orientation, false)));
    m_Sequence->OnComplete().Add(this, &CheatPlayAllTilesCommand::HandleSequenceOnComplete);
    m_Sequence->Execute();
}

void CheatPlayAllTilesCommand::HandleSequenceOnComplete() {
    m_Sequence.reset();
    CompleteCommand();
}

void CheatPlayAllTilesCommand::DisposeSelf() {
    if (auto sequence = std::exchange(m_Sequence, nullptr)) sequence->Dispose();
    AbstractCommand::DisposeSelf();
}

// GetPicks(3) gives 1, 2, 3, so the numbers within one list are distinct by construction.
std::vector<int32_t> CheatPlayPathTileCommand::GetPicks(int32_t n) {
    std::vector<int32_t> picks;
    for (int32_t i = 1; i <= n; ++i)
        picks.push_back(i);
    return picks;
}

void CheatPlayPathTileCommand::ExecuteActual() {
    LoadTile();
}

void CheatPlayPathTileCommand::LoadTile() {
    using Args = Tarsil::Net::RESTServiceEventArgs;
    auto service = Make<Net::AppLobbyTileLoadPathService>(m_PathData);
    service->Call(
        Engine::Bound(this, [this](Engine::Object* sender,
                                   const Args& args) { HandleLoadTileServiceOnSuccess(sender, args); }),
        Engine::Bound(this, [this](Engine::Object* sender,
                                   const Args& args) { HandleLoadTileServiceOnFailure(sender, args); }),
        nullptr, true);
}

void CheatPlayPathTileCommand::HandleLoadTileServiceOnSuccess(Engine::Object*,
                                                              const Tarsil::Net::RESTServiceEventArgs& args) {
    auto done = args.CastService<Net::AppLobbyTileLoadPathService>();
    if (!done) return HandleErrorTilePath();
    // Kept in members because PlayTile takes no arguments; each turn of the loop overwrites them
    // with the newly loaded game.
    m_TileType = done->Type;
    m_GameData = done->GameData;
    PlayTile();
}

void CheatPlayPathTileCommand::HandleLoadTileServiceOnFailure(Engine::Object*,
                                                              const Tarsil::Net::RESTServiceEventArgs&) {
    HandleErrorTilePath();
}

void CheatPlayPathTileCommand::PlayTile() {
    using Args = Tarsil::Net::RESTServiceEventArgs;
    if (!m_GameData) return HandleErrorTilePath();
    // LoadDate is optional: a game without one is still played, with empty text sent in its place.
    const std::string loadDate = m_GameData->LoadDate.value_or("");
    std::shared_ptr<Net::PlayTileService> service;
    // An unset tile type compares unequal and takes the branch without picks.
    if (m_TileType == "lottoCard") {
        auto card = std::dynamic_pointer_cast<LottoCardGameDataVO>(m_GameData);
        // With NumbersToPick 5 and SecondaryNumbersToPick 1, the call carries 1 to 5 and 1. If the
        // game data is no lotto card, both lists are empty and the call still goes out.
        service = Make<Net::PlayTileService>(m_PathData, m_GameData->GameID(), loadDate,
                                             GetPicks(card ? card->NumbersToPick : 0),
                                             GetPicks(card ? card->SecondaryNumbersToPick : 0));
    } else {
        service = Make<Net::PlayTileService>(m_PathData, m_GameData->GameID(), loadDate);
    }
    service->Call(
        Engine::Bound(this, [this](Engine::Object* sender,
                                   const Args& args) { HandlePlayTileServiceOnSuccess(sender, args); }),
        Engine::Bound(this, [this](Engine::Object* sender,
                                   const Args& args) { HandlePlayTileServiceOnFailure(sender, args); }),
        nullptr, true);
}

void CheatPlayPathTileCommand::HandlePlayTileServiceOnSuccess(Engine::Object*,
                                                              const Tarsil::Net::RESTServiceEventArgs& args) {
    auto done = args.CastService<Net::PlayTileService>();
    if (!done || !done->Response) return HandleErrorTilePath();
    using Status = PlayTileServiceResponseVO::PathStatus;
    switch (done->Response->Status) {
        // Only the game or the loop is over, so the tile goes back to loading; the number of turns
        // depends on the server's answers, not on a count kept here.
        case Status::GameComplete:
        case Status::LoopComplete:
            return HandleContinueTilePath();
        // These end the tile quietly: an unspecified status or an invalid game completes it
        // without the error line.
        case Status::Unspecified:
        case Status::TileComplete:
        case Status::InvalidGame:
            return HandleCompleteTilePath();
        default:
            // Stale, invalid-time and unsupported answers would leave the tile hanging with the
            // loader up: they end it as a failure does.
            return HandleErrorTilePath();
    }
}

void CheatPlayPathTileCommand::HandlePlayTileServiceOnFailure(Engine::Object*,
                                                              const Tarsil::Net::RESTServiceEventArgs&) {
    HandleErrorTilePath();
}

void CheatPlayPathTileCommand::HandleContinueTilePath() {
    // Loads afresh instead of replaying m_GameData, which belongs to the game just played.
    LoadTile();
}

void CheatPlayPathTileCommand::HandleCompleteTilePath() {
    CompleteCommand();
}

void CheatPlayPathTileCommand::HandleErrorTilePath() {
    Engine::Log::Error(ERROR_LINE);
    CompleteCommand();
}

}  // namespace Vexlo::Lotto::AppLobby

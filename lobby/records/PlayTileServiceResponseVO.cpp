/*
 * Turns the server's answer to a play-tile call into a record whose parts are in place whatever
 * the outcome. The envelope is read first, because its ErrorCode decides whether the field table
 * is applied at all. The table hands the status text to StoreStatus, which maps it through
 * ParseStatus. SetDefaults runs last on both routes and fills only the records that are still
 * missing.
 */
#include "lobby/records/PlayTileServiceResponseVO.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

bool PlayTileServiceResponseVO::IsSuccessStatus() const {
    return Status == PathStatus::GameComplete || Status == PathStatus::LoopComplete ||
           Status == PathStatus::TileComplete;
}

// The comparison is case-sensitive: "Played" falls through to Unsupported, which IsSuccessStatus
// does not count as a success.
PlayTileServiceResponseVO::PathStatus PlayTileServiceResponseVO::ParseStatus(std::string_view text) {
    if (text == "played") return PathStatus::GameComplete;
    if (text == "loopFinished") return PathStatus::LoopComplete;
    if (text == "tileFinished") return PathStatus::TileComplete;
    if (text == "staleGame") return PathStatus::StaleGame;
    if (text == "invalidGame") return PathStatus::InvalidGame;
    if (text == "invalidTime") return PathStatus::InvalidTime;
    return PathStatus::Unsupported;
}

const char* PlayTileServiceResponseVO::StatusName(PathStatus status) {
    switch (status) {
        case PathStatus::Unspecified:
            return "Unspecified";
        case PathStatus::GameComplete:
            return "GameComplete";
        case PathStatus::LoopComplete:
            return "LoopComplete";
        case PathStatus::TileComplete:
            return "TileComplete";
        case PathStatus::StaleGame:
            return "StaleGame";
        case PathStatus::InvalidGame:
            return "InvalidGame";
        case PathStatus::InvalidTime:
            return "InvalidTime";
        case PathStatus::Unsupported:
            return "Unsupported";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

void PlayTileServiceResponseVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    if (ErrorCode == 0) {
        Tarsil::Data::ReadFields(*this, Fields());
        // An entry that is no object stands in the list as a null pointer. std::erase returns how
        // many it removed, so one object followed by two such entries keeps the object and logs 2.
        if (const auto dropped = std::erase(UnlockProgress, nullptr); dropped > 0)
            Engine::Log::Warning("[PlayTileServiceResponseVO] - left out " + std::to_string(dropped) +
                                 " entries of unlockProgress that are no object");
    }
    SetDefaults();
}

void PlayTileServiceResponseVO::SetDefaults() {
    if (!Contest) Contest = Make<AppLobby::ContestVO>();
    if (!TokenBonus) TokenBonus = Make<TokenBonusVO>();
}

}  // namespace Vexlo::Lotto::Data

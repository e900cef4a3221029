#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/records/TokenBonusVO.h"
#include "lobby/records/UnlockProgressVO.h"
#include "path/data/ContestVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the play-tile call that every game of a tile path submits through: the outcome for
// the path, the completion tokens, the contest and token bonus to show, and the tiles' new unlock
// progress. After reading, Contest, TokenBonus and UnlockProgress are never none, also after an
// error code (which leaves Status Unspecified).
class PlayTileServiceResponseVO : public BaseServer20DataVO {
public:
    enum class PathStatus : int32_t {
        Unspecified = 0,
        GameComplete = 1,
        LoopComplete = 2,
        TileComplete = 3,
        StaleGame = 4,
        InvalidGame = 5,
        InvalidTime = 6,
        Unsupported = 7,
    };

    PathStatus Status = PathStatus::Unspecified;
    // Tokens for completing the tile.
    uint64_t CompletionTokens = 0;
    std::shared_ptr<AppLobby::ContestVO> Contest;
    std::shared_ptr<TokenBonusVO> TokenBonus;
    std::vector<std::shared_ptr<UnlockProgressVO>> UnlockProgress;
    // The completion tokens are doubled.
    bool DoubleTokens = false;

    // GameComplete, LoopComplete or TileComplete.
    bool IsSuccessStatus() const;

    // The server's text, exactly: "played", "loopFinished", "tileFinished", "staleGame", "invalidGame",
    // "invalidTime"; anything else (or none) is Unsupported.
    static PathStatus ParseStatus(std::string_view text);
    // The enumerator's name, as the path's log lines give it.
    static const char* StatusName(PathStatus status);

    // The envelope; the fields only when it reports no error; then SetDefaults. An unlock progress
    // entry that is no object is left out (with a warning): the progress store keeps records by name.
    void DeserializeProperties() override;
    // Empty records and list in place of none.
    void SetDefaults();

private:
    void StoreStatus(const std::optional<std::string>& text) {
        Status = text ? ParseStatus(*text) : PathStatus::Unsupported;
    }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("status", &PlayTileServiceResponseVO::StoreStatus),
                          ReadOnly("completionTokens", &PlayTileServiceResponseVO::CompletionTokens),
                          ReadOnly("contestData", &PlayTileServiceResponseVO::Contest),
                          ReadOnly("tokenData", &PlayTileServiceResponseVO::TokenBonus),
                          ReadOnly("unlockProgress", &PlayTileServiceResponseVO::UnlockProgress),
                          ReadOnly("doubleTokens", &PlayTileServiceResponseVO::DoubleTokens));
    }
};

}  // namespace Vexlo::Lotto::Data

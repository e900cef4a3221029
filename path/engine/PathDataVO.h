#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// A path to play: the lobby tile, launch link or gift pack it comes from and how it is shown. The
// path controller carries it from node to node; the load-tile answer's "tileData" is one too.
class PathDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr char ORIENTATION_LANDSCAPE[] = "landscape";
    static constexpr char ORIENTATION_PORTRAIT[] = "portrait";

    PathDataVO() = default;
    // Lobby tiles, launch links and shortcuts; the defaults are applied.
    PathDataVO(int32_t pathId, std::optional<std::string> pathName, std::optional<std::string> logoImagePath,
               std::optional<std::string> orientation, bool isGiftPack);
    // A game of a gift pack; no defaults are applied, so the texts stay none.
    PathDataVO(int32_t pathId, int32_t gameId, bool isGiftPack, bool isLastItem);

    // The game to open inside a gift pack; 0 when none is chosen.
    int32_t GameId = 0;
    int32_t PathId = 0;
    std::optional<std::string> PathName;
    std::optional<std::string> LogoImagePath;
    // A canned load-tile answer; when not empty the load commands read it instead of calling the server.
    std::string MockLoadTileResponse;
    // "landscape" or "portrait".
    std::optional<std::string> Orientation;
    // The token of a shared gift pack, from a launch link.
    std::string SharedToken;
    bool IsGiftPack = false;
    bool IsLastItem = false;
    bool IsDeepLink = false;

    void SetGameId(int32_t gameId) { GameId = gameId; }

    // Takes the name and orientation of the server's tile record where they are not empty.
    void Update(const PathDataVO& tileData);
    // An empty name or logo becomes the empty text, an empty orientation "landscape".
    void SetDefaults();

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("id", &PathDataVO::PathId), ReadOnly("name", &PathDataVO::PathName),
                          ReadOnly("orientation", &PathDataVO::Orientation));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data

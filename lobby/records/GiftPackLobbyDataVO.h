#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lobby/records/GiftPackGameTileVO.h"
#include "path/data/GameDataVO.h"

namespace Vexlo::Lotto::AppLobby {

// The game data of a gift pack's landing page: the pack's cards, its share token and the server's
// word on a shared link's token. The common game keys are read first.
class GiftPackLobbyDataVO : public GameDataVO {
public:
    std::vector<std::shared_ptr<GiftPackGameTileVO>> TileDefinitions;
    // The base record reads the same key as its last-game flag, which is the one the app uses.
    bool LastItem = false;
    // Never none after reading: the empty text when missing.
    std::string Token;
    // Empty while the shared link's token is valid.
    std::string Message;

    // A pack of five cards, for trying the lobby without a server.
    static const char SAMPLE_PACK_JSON[];
    // Reads the sample pack into this record.
    void DeserializeFromTestData();

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("games", &GiftPackLobbyDataVO::TileDefinitions),
                          ReadOnly("lastItem", &GiftPackLobbyDataVO::LastItem),
                          ReadOnly("token", &GiftPackLobbyDataVO::Token),
                          ReadOnly("message", &GiftPackLobbyDataVO::Message));
    }
};

}  // namespace Vexlo::Lotto::AppLobby

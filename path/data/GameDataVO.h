#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "path/data/ContestVO.h"
#include "path/data/NodeDataVO.h"

namespace Vexlo::Lotto::AppLobby {

// The common game record under every kind of a load-tile answer's game data. Name, HasContest and
// LoadDate are its own values, beside the node values of those names (which it leaves empty). A
// record created without reading (an unknown kind) keeps none, 0 and false everywhere.
class GameDataVO : public NodeDataVO {
public:
    std::optional<std::string> Name;
    std::optional<std::string> SplashImagePath;
    // "contestData" held an object.
    bool HasContest = false;
    std::shared_ptr<ContestVO> Contest;
    int32_t GamePlayCount = 0;
    int32_t TotalGamePlayCount = 0;
    // The screen variant.
    std::optional<std::string> Template;
    // Opaque text that the play sends back; set by the load-tile answer.
    std::optional<std::string> LoadDate;
    int32_t LottoGameId = 0;
    // The load-tile answer's node type.
    std::optional<std::string> Type;

    // Fills what reading left missing.
    void SetDefaults();

    void DeserializeProperties() override;

private:
    void StoreGameId(int32_t gameId) {
        SetGameID(gameId);
        SetItemID(gameId);
    }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("gameId", &GameDataVO::StoreGameId),
                          ReadOnly("lottoGameId", &GameDataVO::LottoGameId),
                          ReadOnly("name", &GameDataVO::Name), ReadOnly("contestData", &GameDataVO::Contest),
                          ReadOnly("logoImagePath", &GameDataVO::SetLogoImagePath),
                          ReadOnly("splashImagePath", &GameDataVO::SplashImagePath),
                          ReadOnly("template", &GameDataVO::Template));
    }
    static constexpr auto LateFields() {
        return FieldTable(ReadOnly("lastItem", &GameDataVO::SetIsLastGame),
                          ReadOnly("parentName", &GameDataVO::SetGiftSenderName));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
